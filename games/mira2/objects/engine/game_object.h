// A game object: one 132-byte slot of the object pools, and the 36-byte
// descriptor an object kind is made from. Everything that moves or animates
// but the three players is one of these: enemies, bullets, explosions, items,
// vehicles, stage pieces, bosses.
//
// The routines an object runs and the animation script it plays are named by
// ids into the routine tables (routines.h), never by code or data addresses:
// a damaged id is refused, it is never jumped to.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/framework/state/flow_words.h"
#include "games/mira2/framework/state/object_head.h"

namespace mira2 {

// Object states: 0 free, 128 active (runs the active handler); every other
// non-zero value runs the other handler.
constexpr uint8_t kObjFree = 0;
constexpr uint8_t kObjActive = 128;
constexpr uint8_t kObjHit = 64;         // hit by a player shot this frame
constexpr uint8_t kObjDestroyed = 32;

// flags bits.
constexpr uint8_t kObjFollowsMap = 0x01;       // moves with the scroll (keeps its map position)
constexpr uint8_t kObjKeptOffscreen = 0x02;    // not freed when it leaves the visible area
constexpr uint8_t kObjNoContact = 0x04;        // never touches players
constexpr uint8_t kObjNoShotTest = 0x08;       // not tested against normal shots
constexpr uint8_t kObjNoCrashTest = 0x10;      // not tested against the mega crash
constexpr uint8_t kObjCountedBullet = 0x20;    // counted in bullet class A or B
constexpr uint8_t kObjUncountedBullet = 0x40;  // a bullet outside the counts
constexpr uint8_t kObjCountedEnemy = 0x80;     // counted in enemy_count

constexpr uint8_t kClassBBullet = 2;  // class_b of a counted bullet of class B
constexpr uint8_t kLayerHidden = 0x80;  // layer bit: never entered in a draw list

// A position in an animation script: the script block (routines.h) in the
// upper 16 bits, the byte offset inside it in the lower 16.
using ScriptPos = uint32_t;
constexpr ScriptPos script_pos(uint32_t block, uint32_t byte_offset) {
    return block << 16 | (byte_offset & 0xFFFF);
}

struct GameObject {
    ObjectHead head;        // state, saved_state, param, x, y
    uint16_t frame_attr;    // bits 8-11 width class, 12-15 height class; 0-7 the drawer's
    int16_t sprite;         // the drawer's sprite number
    int16_t vx, vy;         // 1/256 pixel a frame
    int16_t touch_dx, touch_dy;  // contact-box centre from the position
    int16_t touch_w, touch_h;    // contact box half sizes; 0 none
    int16_t probe_dx, probe_dy;  // probe point of the map and blocking tests
    int16_t shot_w, shot_h;      // box player shots hit; shot_w 0 none
    uint8_t direction;      // 0-31
    uint8_t anim_timer;     // frames left on the current frame record
    uint8_t attack;         // contact damage; 0 harmless
    uint8_t flag39;         // family flag byte, 0x88 from obj_init
    uint8_t hit_timer;      // frames that further shots are absorbed
    uint8_t flash_timer;    // frames of hit flash
    uint8_t layer;          // draw list 0-5; kLayerHidden never drawn
    uint8_t flags;          // the kObj* bits
    uint8_t score_kind;     // award kind 0-26 when a shot destroys it
    uint8_t speed_class;    // four times the speed class of obj_dir_velocity
    uint8_t is_item;        // 0, or the contact kind 1-23
    uint8_t class_b;        // 2: a class B bullet
    uint8_t killer;         // the mode byte of what destroyed it
    uint8_t spawn_tag;      // the spawn-table entry that made it; 0 none
    int16_t hit_x, hit_y;   // where the last shot hit
    uint16_t hp;
    int16_t block_w, block_h;  // blocking box half sizes
    uint8_t work[12];       // family work bytes
    uint32_t handler_active;  // handler id, run in state 128
    uint32_t handler_other;   // handler id, run in every other non-zero state
    ScriptPos script;         // the next script command to read
    uint8_t area[48];       // family work area; a map-bound object's home x, y in the last four
};
static_assert(sizeof(GameObject) == 132);
static_assert(offsetof(GameObject, frame_attr) == 12);
static_assert(offsetof(GameObject, direction) == 36);
static_assert(offsetof(GameObject, flash_timer) == 41);
static_assert(offsetof(GameObject, hp) == 54);
static_assert(offsetof(GameObject, work) == 60);
static_assert(offsetof(GameObject, handler_active) == 72);
static_assert(offsetof(GameObject, area) == 84);

// An object kind (36 bytes, little-endian as the game's tables hold them).
struct ObjectDescriptor {
    uint8_t state;
    uint8_t anim_timer;
    uint8_t attack;
    uint8_t layer;
    uint8_t score_kind;
    uint8_t speed_class;
    uint8_t is_item;
    uint8_t unused;
    uint16_t hp;
    int16_t touch_w;   // also the blocking box
    int16_t touch_h;
    int16_t touch_dx;
    int16_t touch_dy;
    int16_t shot_w;
    int16_t shot_h;
    uint8_t flags;
    uint8_t class_b;
    uint32_t handler_active;
    uint32_t handler_other;
    ScriptPos script;
};
static_assert(sizeof(ObjectDescriptor) == 36);
static_assert(offsetof(ObjectDescriptor, handler_active) == 24);

// The width and height classes of a frame attribute word.
constexpr int attr_width_class(uint16_t frame_attr) { return frame_attr >> 8 & 15; }
constexpr int attr_height_class(uint16_t frame_attr) { return frame_attr >> 12; }

}  // namespace mira2
