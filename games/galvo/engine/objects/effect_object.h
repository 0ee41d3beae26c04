// The common record of everything that moves or is drawn, and the fighter
// record that begins with it. Records keep the sizes of the data the engine
// shares with the character modules (232, 104 and 128 bytes); every address
// in them is stored in 32 bits. Bytes marked "battle engine" are that code's.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

struct CellMap;
struct FighterRecord;
struct EffectObject;

// One entry of a motion table: 8.8 fixed-point pixels.
struct MotionStep {
    int16_t dx;
    int16_t dy;
};

// The leading fields, up to and including `owner`: all that the 104-byte and
// 128-byte records have.
struct ObjectHead {
    uint16_t image;     // cell number in the sprite bank (low 12 bits)
    int8_t new_image;   // 1 after a frame load, until the drawer uploads the cell
    uint8_t bank;       // sprite bank; bit 7 marks a composite object
    uint32_t body_box[6];  // fighters: the first six words of the body-box table
    uint8_t ot_slot;    // 0 = the slot of the object's layer, else a fixed slot
    uint8_t push_dir;   // battle engine: 0 none, 1 pushed right, 2 pushed left
    uint8_t touching;   // battle engine: overlaps a solid object
    uint8_t standing;   // battle engine: stands on a solid object
    console::Ref32<ObjectHead> parts[4];  // part objects of a composite object
    int16_t zoom;       // scale of a rotated cell grid (0 = none)
    uint16_t angle;     // rotation step of a rotated cell grid (0 = none)
    uint8_t in_use;
    uint8_t visible;
    uint8_t state, sub_state, step, step2;
    int16_t row;        // floor row on a per-line scrolled floor (0 = layer scroll)
    int32_t x;          // 16.16, the pixel in the high half
    int32_t y;          // 16.16 height above the bottom of the scene
    uint8_t layer;      // draw list within the draw class
    uint8_t index;      // motion-table entry (spawn lists: an animation index)
    uint8_t facing;     // 1 = mirrored (faces right)
    uint8_t own_palette;
    int16_t attr;       // attribute of the current animation frame
    int16_t palette;
    uint16_t timer;     // frames left of the current animation frame
    int16_t half_width;  // battle engine: body half width against solid objects
    console::Ref32<const uint8_t> anim;  // current (table) or next (linked) frame
    uint8_t type;       // index into the effect type table
    uint8_t sub_type;
    uint8_t param;
    uint8_t draw_class;  // 4, 6, 8, 10, 12 or 16, fixed by the pool
    uint8_t mark;        // battle engine
    uint8_t scroll_layer;  // 0, 1, 2, or 0xff = fixed to the screen
    uint8_t layer_kind;    // layer objects: non-zero = the 32-pixel cell layer
    uint8_t reserved_head;
    console::Ref32<FighterRecord> owner;
};
static_assert(sizeof(ObjectHead) == 96);

struct EffectObject : ObjectHead {
    int16_t projectile_count;  // battle engine: -1 for both projectiles of a clash
    uint8_t reserved_a[2];
    console::Ref32<const MotionStep> motion;
    int16_t vx, vy;  // 8.8 pixels per frame
    int16_t ax, ay;  // per-step decrements of vx and vy (ay is the gravity)
    uint8_t edition;  // rules edition: 0 QZ3, 1 WEXA, 2 GALVO
    uint8_t reserved_b;
    int16_t shake_x;  // subtracted from the screen x when drawn
    uint8_t quake;    // follows the scene's vertical quake offset
    uint8_t flag;     // battle engine, cleared by obj_free
    uint8_t freeze;   // battle engine: countdown of a clash
    uint8_t reserved_c;
    console::Ref32<const uint8_t> patch;       // current tile-patch data
    console::Ref32<const CellMap> cell_map;    // layer objects: the cell map
    console::Ref32<EffectObject> link;         // battle engine: next object of a chain
    uint8_t battle[100];
};
static_assert(sizeof(EffectObject) == 232);

// Character parts (104 bytes) and the 128-byte records.
struct SmallRecord : ObjectHead {
    uint8_t rest[8];
};
struct Record128 : ObjectHead {
    uint8_t rest[32];
};
static_assert(sizeof(SmallRecord) == 104);
static_assert(sizeof(Record128) == 128);

// The part of a fighter record that every pool reset clears.
struct FighterRound : EffectObject {
    int16_t vitality;        // 144 = full
    int16_t vitality_shown;  // trails `vitality` while damage is pending
    int16_t throw_box[4];    // dx, dy, half width, half height
    int16_t body_half_width, body_height;
    int8_t holding;          // 1 holds the opponent, -1 is held
    uint8_t edge;            // 0 inside, 1 left edge, 2 right edge
    int16_t struggle, struggle_reload;
    uint8_t facing_target;
    uint8_t attack_kick, attack_strength;
    uint8_t land_hold, landed;
    uint8_t reserved_r;
    uint16_t throw_count;
    int32_t stage_points;  // points of a special stage's round
    uint8_t finished;      // 1 once the knock-out or round-end sequence is done
};

// The characters a fighter can be: 0 to 11.
constexpr int kCharacters = 12;

// A fighter: the round part, then what survives a round.
struct FighterRecord : FighterRound {
    uint8_t side;       // 0 or 1
    uint8_t character;  // 0 to 11
    uint8_t pad_driven;  // 1 = played from a pad
    uint8_t reserved_s;
    uint16_t level;     // 0 to 31
    uint16_t pad_held, pad_second, pad_new;
    uint16_t rel_held, rel_second;  // facing-relative copies
    console::Ref32<FighterRecord> opponent;
    uint8_t panel_active;    // nonzero while the side is in play
    uint8_t select_done;     // the side confirmed its choice on a select screen
    uint8_t rounds_won;      // rounds won in the current match
    uint8_t last_character;  // character the side last played (255 none)
    uint8_t joined;          // the side has joined the game
    uint8_t colour;          // 0 normal, 1 alternate
    uint16_t select_locked;  // countdown from a confirmation to select_done
    uint32_t score;          // at most 9999999
};

}  // namespace galvo
