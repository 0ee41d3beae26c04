// The data of the projectile types and of character 11's item: start offsets,
// speeds, colours and spark kinds as the types give them, and our own motion
// tables, box sets, attack records, type 2's attachment table and the item
// table.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

struct ProjectileKind {
    int16_t forward;  // start offset in pixels toward the facing (type 2: away from it)
    int16_t up;
    uint8_t speed[3];  // pixels a frame by strength
    uint8_t array;     // animation array of the owner's side table (0 first, 1 second)
    int8_t spark;      // clash-spark sub-type, -1 none
};
const ProjectileKind& projectile_kind(uint8_t type);

// Two (dx, dy) entries in 256ths of a pixel a frame: entry 0 toward larger x.
const MotionStep* projectile_motion(uint8_t type, uint8_t strength);
const BoxSet* projectile_box_set(uint8_t type, uint8_t strength);
const uint8_t* projectile_attack_record(uint8_t type);
constexpr int kProjectileAttackBytes = 24;

// Type 2's attachment: where it sits on its owner by the event code of the
// owner's frame (x away from the owner's facing, y up), pixels.
struct AttachPoint {
    int32_t dx;
    int32_t dy;
};
static_assert(sizeof(AttachPoint) == 8);
const AttachPoint& projectile2_attach_point(uint8_t event_code);

// Character 11's item by the item index of the fighter's frame (frame byte
// 23; 0 and 255 name no item, nor does an index past the table).
constexpr int kItemIndexByte = 23;
struct ItemPoint {
    int16_t dx;
    int16_t dy;
    int16_t image;
};
static_assert(sizeof(ItemPoint) == 6);
constexpr int kItemPoints = 8;
const ItemPoint* item_point(uint8_t index);

// The linked animation of the knocked-off item.
const AnimFrameLinked* knocked_item_anim();

}  // namespace galvo
