/*
 * Holds the object records in fixed arrays and hands them out and takes them back. A record is
 * free while its in_use is 0, and each pool's free count is kept beside that mark: taking lowers
 * it, releasing raises it. obj_pools_reset brings the pools, the fighters' round parts and the
 * draw lists back to empty together.
 */
#include "games/galvo/engine/objects/pools.h"

#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

EffectObject effect_pool[kEffectCount];
EffectObject screen_pool[kScreenCount];
EffectObject projectile_pool[kProjectileCount];
EffectObject single_records[kSingleCount];
SmallRecord part_pool[kPartCount];
Record128 pool128[kRecord128Count];
FighterRecord fighters[2];

namespace {
// A record belongs to its side for the whole run: from the start each holds
// its side and the other side's record.
const bool fighters_linked = [] {
    // These links are made once, before the game runs. They lie outside FighterRound, so
    // fighters_round_clear leaves them standing.
    for (int s = 0; s < 2; ++s) {
        fighters[s].side = uint8_t(s);
        fighters[s].opponent = &fighters[1 - s];
    }
    return true;
}();
}  // namespace

uint8_t effect_free, screen_free, projectile_free, part_free, free128;

console::Ref32<EffectObject> draw_list8[8][86];
uint8_t draw_count8[8];
console::Ref32<EffectObject> draw_list6[2][16];
uint8_t draw_count6[2];
console::Ref32<EffectObject> draw_list4[1][8];
uint8_t draw_count4[1];

namespace {

// The one allocator: from the highest slot down, the first record not in use.
template <typename Record, int N>
Record* pool_take(Record (&pool)[N], uint8_t& free_count) {
    for (int i = N - 1; i >= 0; --i) {
        if (pool[i].in_use == 0) {
            // The count drops here although in_use is still 0. Until the caller sets it, a second
            // call would return the same slot and lower the count again.
            --free_count;
            return &pool[i];
        }
    }
    return nullptr;
}

// Record 0 zeroed with the pool's draw class, then copied over the others.
template <typename Record, int N>
void pool_fill(Record (&pool)[N], uint8_t& free_count, uint8_t draw_class) {
    free_count = N;
    pool[0] = Record{};
    pool[0].draw_class = draw_class;
    // Copying record 0 gives every slot the draw class, which the releases never touch, so it
    // holds until the next fill.
    for (int i = 1; i < N; ++i) pool[i] = pool[0];
}

// What obj_clear zeroes among the leading fields (all but shake_x).
void head_clear(ObjectHead* o) {
    // Position, owner, animation and timer are not among these fields; a reused record still
    // carries the old values until its new holder sets them.
    o->bank = 0;
    o->step2 = 0;
    o->palette = 0;
    o->ot_slot = 0;
    o->in_use = 0;
    o->visible = 0;
    o->state = 0;
    o->sub_state = 0;
    o->step = 0;
    o->row = 0;
    o->layer = 0;
    o->index = 0;
    o->facing = 0;
    o->own_palette = 0;
    o->type = 0;
    o->sub_type = 0;
    o->mark = 0;
    o->scroll_layer = 0;
}

void release_common(EffectObject* obj) {
    obj_clear(obj);
    obj->quake = 0;
    obj->edition = 0;
    obj->param = 0;
}

}  // namespace

EffectObject* obj_alloc() { return pool_take(effect_pool, effect_free); }
EffectObject* obj_alloc16() { return pool_take(screen_pool, screen_free); }
EffectObject* obj_alloc_pool8() { return pool_take(projectile_pool, projectile_free); }
SmallRecord* obj_alloc_small() { return pool_take(part_pool, part_free); }
Record128* obj_alloc128() { return pool_take(pool128, free128); }

void obj_clear(EffectObject* obj) {
    head_clear(obj);
    obj->shake_x = 0;
}

void obj_free(EffectObject* obj) {
    // Each release must go with the allocator the record came from, and run once per record,
    // because the counter is raised without a check.
    release_common(obj);
    obj->flag = 0;
    ++effect_free;
}

void obj_free16(EffectObject* obj) {
    release_common(obj);
    ++screen_free;
}

void obj_free_pool8(EffectObject* obj) {
    release_common(obj);
    ++projectile_free;
}

void obj_free128(Record128* obj) {
    // A Record128 has just the leading fields, so release_common, which also writes quake and
    // edition, cannot serve it.
    head_clear(obj);
    obj->param = 0;
    ++free128;
}

void fighters_round_clear() {
    // Assigning through the base type replaces the round part alone; score, character, pad state
    // and rounds won survive.
    for (FighterRecord& f : fighters) static_cast<FighterRound&>(f) = FighterRound{};
}

void pool128_reset() { pool_fill(pool128, free128, 10); }

void obj_pools_reset() {
    fighters_round_clear();
    pool128_reset();
    pool_fill(screen_pool, screen_free, 6);
    pool_fill(projectile_pool, projectile_free, 4);
    for (EffectObject& r : single_records) {
        r = EffectObject{};
        r.draw_class = 12;
    }
    pool_fill(effect_pool, effect_free, 8);
    tile_patch_list_clear();
    pool_fill(part_pool, part_free, 16);
    // The lists refer to records that were just wiped, so the entries are nulled along with their
    // counts.
    for (int l = 0; l < 8; ++l) {
        for (auto& w : draw_list8[l]) w = nullptr;
        draw_count8[l] = 0;
    }
    for (int l = 0; l < 2; ++l) {
        for (auto& w : draw_list6[l]) w = nullptr;
        draw_count6[l] = 0;
    }
    for (auto& w : draw_list4[0]) w = nullptr;
    draw_count4[0] = 0;
}

}  // namespace galvo
