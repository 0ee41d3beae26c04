// What every family uses of the object slots: moves with the playfield's
// edge rules, the off-playfield test, freeing objects and sprite entries,
// writing sprites, the per-row random bytes and the heading's sprite code.
#include <algorithm>

#include "games/vantrel/data/enemy_looks.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/items.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"

namespace vantrel {

namespace {

// The pool byte each object row draws from in a real game.
constexpr uint8_t kRowPool[kEnemyObjects] = {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 0, 2, 3, 5, 6};

// The demonstration's single counter, so that every demonstration repeats.
uint8_t g_demo_random = 0;

int remove_object(EnemyObject& o) {
    object_leave_count(o);
    object_free(o);
    return 1;
}

void counter_add_one(uint8_t* counter) {
    for (int i = 0; i < 3; ++i)
        if (++counter[i] != 0) break;
}

}  // namespace

uint16_t object_y9(const EnemyObject& o) { return static_cast<uint16_t>((below_bottom(o) ? 256 : 0) + o.sprite.y); }

void object_set_y9(EnemyObject& o, unsigned value) {
    o.sprite.y = static_cast<uint8_t>(value);
    if ((value & 0x100) != 0)
        o.sprite.attr |= kAttrY8;
    else
        o.sprite.attr &= static_cast<uint8_t>(~kAttrY8);
}

int object_y_signed(const EnemyObject& o) { return below_bottom(o) ? o.sprite.y - 256 : o.sprite.y; }

int object_move(EnemyObject& o, int8_t dx, int8_t dy) {
    if (dx != 0) {
        const int x = o.sprite.x + dx;
        if (x < 0 || x > 255) return remove_object(o);
        o.sprite.x = static_cast<uint8_t>(x);
    }
    if (dy == 0) return 0;
    const bool low = below_bottom(o);
    const int y = o.sprite.y + dy;
    o.sprite.y = static_cast<uint8_t>(y);
    if (dy < 0) {
        if (y < 0) {  // crossed the bottom line
            if (low) return remove_object(o);
            o.sprite.attr |= kAttrY8;
            return o.sprite.y <= 240 ? remove_object(o) : 0;
        }
        return low && o.sprite.y <= 240 ? remove_object(o) : 0;
    }
    if (y <= 255) return 0;
    if (!low) return remove_object(o);  // left at the top
    // Came up from below onto the playfield: kept, but not drawn this frame.
    o.sprite.attr &= static_cast<uint8_t>(~kAttrY8);
    return 1;
}

void object_move_xy(EnemyObject& o, int8_t dx, int8_t dy) {
    o.sprite.x = static_cast<uint8_t>(o.sprite.x + dx);
    object_move_y(o, dy);
}

void object_move_y(EnemyObject& o, int8_t dy) { object_set_y9(o, (object_y9(o) + dy) & 0x1FF); }

void object_move_row(int row, const int8_t* dy_dx) { object_move_xy(enemy_objects[row], dy_dx[1], dy_dx[0]); }

void object_leave_count(EnemyObject& o) {
    if (object_kind(o) == kKindPlane && o.group < 32 && live_enemy_count > 0) --live_enemy_count;
}

int object_offscreen(EnemyObject& o) {
    if (o.sprite.x > 241 || (below_bottom(o) && o.sprite.y <= 240)) {
        object_leave_count(o);
        return 1;
    }
    return 0;
}

int object_remove_if_offscreen(EnemyObject& o) {
    if (object_offscreen(o) == 0) return 0;
    object_free(o);
    return 1;
}

int object_draw_or_remove(EnemyObject& o) {
    if (object_remove_if_offscreen(o) != 0) return 1;
    sprite_put(o.sprite);
    return 0;
}

void object_scroll_drift(EnemyObject& o) {
    if ((scroll_control & 2) != 0) object_set_y9(o, (object_y9(o) - 1) & 0x1FF);
    sprite_put(o.sprite);
}

void sprite_put(const SpriteSlot& s) {
    if (s.slot >= 4 * kSpriteEntries) return;  // no entry yet
    sprite_table[s.slot / 4] = SpriteEntry{s.code, s.attr, s.x, s.y};
}

void sprite_slot_free(uint8_t slot) {
    if (slot < 4 * kSpriteEntries) sprite_slot_used[slot / 4] &= 0x7F;
}

void sprite_hide(SpriteSlot& s) {
    s.attr = 0;
    s.x = 0;
    sprite_put(s);
}

void sprite_clear_and_free(SpriteSlot& s) {
    sprite_hide(s);
    sprite_slot_free(s.slot);
    s.slot = kNoSprite;  // so that a second free cannot free another owner's entry
}

void object_free(EnemyObject& o) {
    sprite_clear_and_free(o.sprite);
    o.status = 0;
}

void object_free_second_sprite(EnemyObject& o) { sprite_clear_and_free(o.sprite2); }

void object_slot_clear(int row) {
    object_free(enemy_objects[row]);
    enemy_objects[row] = EnemyObject{};
    enemy_objects[row].sprite.slot = kNoSprite;
    enemy_objects[row].sprite2.slot = kNoSprite;
}

uint8_t object_random(int row) {
    if (!in_real_game()) return ++g_demo_random;
    return ++random_pool[kRowPool[row & 15]];
}

uint8_t sprite_code_from(const EnemyObject& o, const uint8_t* table) { return table[o.heading]; }

uint8_t heading_sprite_code(const EnemyObject& o) {
    if (o.family < 64) return kPathPlaneCodes[std::min<int>(o.heading, kPathPlaneCodeCount - 1)];
    if (o.family < 128) return kSwoopPlaneCodes[std::min<int>(o.heading, kSwoopPlaneCodeCount - 1)];
    return kFlankPlaneCodes[std::min<int>(o.heading, kFlankPlaneCodeCount - 1)];
}

void count_appeared() {
    counter_add_one(counted_game);
    counter_add_one(counted_stage);
}

void count_kill() {
    counter_add_one(kills_game);
    counter_add_one(kills_stage);
}

void enemy_tables_clear() {
    for (EnemyObject& o : enemy_objects) {
        o = EnemyObject{};
        o.sprite.slot = kNoSprite;
        o.sprite2.slot = kNoSprite;
    }
    for (EnemyShot& s : enemy_shots) s = EnemyShot{};
    live_shot_count = 0;
    live_enemy_count = 0;
    retreat = 0;
    for (uint8_t& u : sprite_slot_used) u = 0;
    g_demo_random = 0;
    // The item that kept the fire stop's timer is gone: without this the
    // enemies would hold their fire for the rest of the game.
    enemy_fire_flags &= static_cast<uint8_t>(~kFireStop);
    fire_stop_seconds = 0;
    fire_stop_frames = 0;
}

}  // namespace vantrel
