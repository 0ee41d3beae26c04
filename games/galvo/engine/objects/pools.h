// The fixed pools of object records, their allocation and release, and the
// draw lists that `obj_draw_register` fills. All of it lives in the program's
// uninitialised data; nothing comes from a heap.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kEffectCount = 86;
constexpr int kScreenCount = 16;
constexpr int kProjectileCount = 8;
constexpr int kSingleCount = 2;
constexpr int kPartCount = 16;
constexpr int kRecord128Count = 20;

extern EffectObject effect_pool[kEffectCount];          // draw class 8
extern EffectObject screen_pool[kScreenCount];          // draw class 6
extern EffectObject projectile_pool[kProjectileCount];  // draw class 4
extern EffectObject single_records[kSingleCount];       // draw class 12, the battle engine's
extern SmallRecord part_pool[kPartCount];               // draw class 16
extern Record128 pool128[kRecord128Count];              // draw class 10
extern FighterRecord fighters[2];                       // side 0, side 1, each the other's opponent
// An object's owner link as a fighter: the link names one of the two fighters
// or another object (the ending's and the roll call's links), which has no
// fighter's fields past its own record.
inline const FighterRecord* fighter_or_null(const FighterRecord* owner) {
    return owner == &fighters[0] || owner == &fighters[1] ? owner : nullptr;
}

extern uint8_t effect_free, screen_free, projectile_free, part_free, free128;

// Draw lists: class 8 has 8 lists (85 used of 86 words), class 6 two (15 of
// 16), class 4 one (7 of 8), each with its count byte.
extern console::Ref32<EffectObject> draw_list8[8][86];
extern uint8_t draw_count8[8];
extern console::Ref32<EffectObject> draw_list6[2][16];
extern uint8_t draw_count6[2];
extern console::Ref32<EffectObject> draw_list4[1][8];
extern uint8_t draw_count4[1];

// Highest free slot first, or null when the pool is full. The record is not
// marked: the caller sets `in_use` at once.
EffectObject* obj_alloc();
EffectObject* obj_alloc16();
EffectObject* obj_alloc_pool8();
SmallRecord* obj_alloc_small();
Record128* obj_alloc128();

// The clearing step shared by all releases.
void obj_clear(EffectObject* obj);
// Releases do not check the record's pool: callers release what they hold.
void obj_free(EffectObject* obj);
void obj_free16(EffectObject* obj);
void obj_free_pool8(EffectObject* obj);
void obj_free128(Record128* obj);

void obj_pools_reset();
void fighters_round_clear();
void pool128_reset();

}  // namespace galvo
