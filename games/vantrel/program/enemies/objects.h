// The enemy objects: the 16 object slots (every enemy aircraft, power-up item
// and bonus plane of a stage), the 15 enemy shot slots, the task that runs
// them once a frame, and the movement, removal and sprite helpers the
// families share.
//
// Positions are bytes: x 0-255 from the left (an x of 0 is not drawn), y up
// the playfield with a ninth bit kept in bit 4 of the sprite attribute; 9-bit
// values 256-511 are the band below the bottom edge (-256..-1), where objects
// enter from.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/vantrel/program/core/main.h"

namespace vantrel {

// status bits of an object.
constexpr uint8_t kObjActive = 0x01;
constexpr uint8_t kObjHit = 0x02;         // its destruction runs from the next frame
constexpr uint8_t kObjDestroying = 0x04;  // the destruction is under way
constexpr uint8_t kObjFlag3 = 0x08;
constexpr uint8_t kObjFlag4 = 0x10;
constexpr uint8_t kObjReserved = 0x20;  // taken by the spawner's allocator
// Kinds (status bits 6-7).
constexpr int kKindPlane = 0;
constexpr int kKindLargeBomber = 1;
constexpr int kKindItem = 2;
constexpr int kKindBonusPlane = 3;
// Families of kind 0 (family bits 6-7), and the formation-flyer bit.
constexpr int kFamilyPath = 0;
constexpr int kFamilySwoop = 1;
constexpr int kFamilyFlank = 2;
constexpr int kFamilyBomber = 3;
constexpr uint8_t kFormationFlyer = 0x20;
// Kind 1: the giant bomber.
constexpr uint8_t kGiantBomber = 0x40;

// Attribute bit 4: bit 8 of y.
constexpr uint8_t kAttrY8 = 0x10;

// A sprite owned by a record: its entry of sprite_table times 4 (0x80 and up:
// none), then the four bytes written into the entry.
struct SpriteSlot {
    uint8_t slot;
    uint8_t code;
    uint8_t attr;
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(SpriteSlot) == 5);
constexpr uint8_t kNoSprite = 0x80;

// One object slot. The counters at 21-25, 29 and 30 and the bytes from 36 on
// are each family's own (the families' files name them).
struct EnemyObject {
    uint8_t status;       // 0: bits above; bits 6-7 the kind
    uint8_t family;       // 1: kind 0 family bits 6-7, formation flyer bit 5; kind 1 bit 6 giant
    uint8_t motion;       // 2: heading quadrant 0-1, turn running 2, mirrored 3; an item's effect
    uint8_t state;        // 3: index into the family's handlers
    uint8_t fire_timer;   // 4: frames to the next shot
    uint8_t path_id;      // 5: the entry script chosen by the spawner
    uint8_t shot_x;       // 6: muzzle point while a shot is made
    uint8_t shot_y;       // 7
    uint8_t group;        // 8: below 32 counted in live_enemy_count; 32 and up a group member
    uint8_t speed;        // 9: pixels a step
    uint8_t hits;         // 10: hits taken
    SpriteSlot sprite;    // 11-15: slot, code, attribute, x, y
    console::Ref32<const uint8_t> path;  // 16: the movement script's current entry
    uint8_t path_type;    // 20: the entry script's type
    uint8_t c21;          // 21-25: counters
    uint8_t c22;
    uint8_t c23;
    uint8_t c24;
    uint8_t c25;
    uint8_t blink;        // 26: bit 0 frame parity, bit 1 hit flash, bits 5-7 flash timer
    uint8_t heading;      // 27: direction or animation frame
    uint8_t colour;       // 28: colour variant
    uint8_t c29;          // 29
    uint8_t c30;          // 30: the explosion frame
    uint8_t score_class;  // 31: bits 0-1 pick the score and hit points
    console::Ref32<const uint8_t> script;  // 32: turns or fire patterns; a group member's record
    uint8_t b36;          // 36-52: family fields
    uint8_t b37;
    uint8_t b38[6];
    uint16_t timer16;     // 44
    uint8_t y_frac;       // 46: 8.8 fractions of the y and x motion
    uint8_t x_frac;       // 47
    uint8_t burst;        // 48: bit 1 burst running, bit 0 sweep down, bits 5-7 shots
    uint8_t burst_gap;    // 49
    uint8_t muzzle;       // 50: 0, 2, 4 or 6
    uint8_t aim_index;    // 51: position in the direction ring
    uint8_t b52;
    SpriteSlot sprite2;   // 53-57: the second sprite of two-sprite aircraft
    uint8_t spare[2];
};
static_assert(sizeof(EnemyObject) == 60);
static_assert(offsetof(EnemyObject, sprite) == 11 && offsetof(EnemyObject, path) == 16);
static_assert(offsetof(EnemyObject, script) == 32 && offsetof(EnemyObject, timer16) == 44);
static_assert(offsetof(EnemyObject, burst) == 48 && offsetof(EnemyObject, sprite2) == 53);

// status bits of an enemy shot.
constexpr uint8_t kShotActive = 0x01;
constexpr uint8_t kShotReserved = 0x02;   // skipped by the task, not free
constexpr uint8_t kShotCancelled = 0x04;  // removed on the next frame
constexpr uint8_t kShotBurst = 0x08;      // an explosion starts on the next frame
constexpr uint8_t kShotExploding = 0x10;

struct EnemyShot {
    uint8_t status;
    uint8_t unused1[2];
    uint8_t x_frac;
    uint8_t y_frac;
    uint8_t unused5;
    uint16_t x_speed;  // 8.8 pixels a frame
    uint16_t y_speed;
    uint8_t dir;          // bit 0 x decreases, bit 1 y decreases
    uint8_t burst_frame;  // frames of the explosion
    SpriteSlot sprite;
    uint8_t unused17;
};
static_assert(sizeof(EnemyShot) == 18);

constexpr int kEnemyObjects = 16;
constexpr int kEnemyShots = 15;

extern EnemyObject enemy_objects[kEnemyObjects];
extern EnemyShot enemy_shots[kEnemyShots];
// Shot slots in use.
extern uint8_t live_shot_count;
// Bit 7 of an entry: the sprite entry is taken.
extern uint8_t sprite_slot_used[32];
// Enemies on the playfield that count against the stage's limit.
extern uint8_t live_enemy_count;
// Set by the stage script: enemies stop turning and firing and fly off.
extern uint8_t retreat;
// The object whose handler runs, and its row.
extern EnemyObject* current_object;
extern int current_row;

inline int object_kind(const EnemyObject& o) { return o.status >> 6; }
inline int object_family(const EnemyObject& o) { return o.family >> 6; }
inline bool below_bottom(const EnemyObject& o) { return (o.sprite.attr & kAttrY8) != 0; }
// A real game is played (not the demonstration): scores and sounds count.
inline bool in_real_game() { return (play_flags & 0x80) != 0; }

// Task entry, slot 1: the objects, then the shots, a frame at a time.
[[noreturn]] void enemy_object_task();
// One frame of the object in `row`.
void enemy_object_step(int row);
// The enemy shots' frame: explosions, moves and hit tests.
void enemy_shots_step();

// Moves by the edge rules of the playfield (x 0-255, y -15..255): 1 when the
// object was removed, or when it came up onto the playfield from below and
// must not be drawn this frame; else 0.
int object_move(EnemyObject& o, int8_t dx, int8_t dy);
// Moves without edge checks.
void object_move_xy(EnemyObject& o, int8_t dx, int8_t dy);
void object_move_y(EnemyObject& o, int8_t dy);
void object_move_row(int row, const int8_t* dy_dx);
// 1 when outside the playfield (x above 241, or more than 15 lines below the
// bottom edge); a counted enemy then leaves live_enemy_count.
int object_offscreen(EnemyObject& o);
int object_remove_if_offscreen(EnemyObject& o);
// Draws the object, or frees it when it is outside the playfield; 1 when freed.
int object_draw_or_remove(EnemyObject& o);
void object_leave_count(EnemyObject& o);
// The 9-bit y (0-511), and its signed reading (-256..255).
uint16_t object_y9(const EnemyObject& o);
void object_set_y9(EnemyObject& o, unsigned value);
int object_y_signed(const EnemyObject& o);
// Every second frame while the stage scrolls the object goes down a line with
// the ground; then it is drawn.
void object_scroll_drift(EnemyObject& o);

void object_free(EnemyObject& o);
void object_free_second_sprite(EnemyObject& o);
void object_slot_clear(int row);
// Hides the sprite (attribute and x 0) and writes it.
void sprite_hide(SpriteSlot& s);
// Hides the sprite, frees its entry and marks the record as holding none.
void sprite_clear_and_free(SpriteSlot& s);
void sprite_slot_free(uint8_t slot);
// Copies the sprite's four bytes into its entry of sprite_table.
void sprite_put(const SpriteSlot& s);

// A random byte for the object in `row` (the same sequence in every
// demonstration).
uint8_t object_random(int row);
// The random pool's byte the spawner picks its requests with; some enemies
// read it, or raise it, as a random part of their own.
constexpr int kRequestPickByte = 15;
uint8_t heading_sprite_code(const EnemyObject& o);
uint8_t sprite_code_from(const EnemyObject& o, const uint8_t* table);

// The first shot slot that is neither active nor reserved; -1 when none is.
int enemy_shot_find_free();
void enemy_shot_burst(EnemyShot& s);

// The appeared-enemy and shot-down counters of the game and the stage.
void count_appeared();
void count_kill();

// Slots and shots back to free (a stage start). A fire stop still running
// ends with them: its timer was kept by an item slot cleared here.
void enemy_tables_clear();

}  // namespace vantrel
