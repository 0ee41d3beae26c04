/*
 * Runs a shot that trails a chain of sprites and reels it in when destroyed. xr_chain_shot_entry()
 * first slows the shot, then calls xr_chain_shot_anchor(), which stores the anchor's position, the
 * mask, the segment step and the head tile in the slot. xr_chain_shot_draw() reads those fields,
 * so it must not run earlier. The second flight loop moves the head, pulls the anchor along and
 * draws once a frame. xr_chain_shot_retract() works on the same fields but moves only the anchor.
 */
#include "games/morevant/program/shots/chain_shot.h"

#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/shots/shot_steps.h"
#include "games/morevant/program/shots/straight_shots.h"
#include "games/morevant/program/sprites/sprite_builder.h"

namespace morevant {

using namespace shots;

namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint8_t kChainViewBox = 8;

uint32_t row() { return 2u * (obj::f(obj::kDirection) & 0x7F); }
uint16_t row_word(uint32_t table) { return cells::rom_w(0, table + row()); }
// The signed 16-bit difference keeps the gap right across a wrap of the coordinates: 0x0002 and
// 0xFFFE are 4 apart, not 65532.
uint16_t distance(uint16_t a, uint16_t b) {
    const auto d = static_cast<int16_t>(a - b);
    return static_cast<uint16_t>(d < 0 ? -d : d);
}

// One entry of the sprite table at byte offset x.
void put_sprite(uint32_t x, uint16_t screen_x, uint16_t screen_y, uint16_t word) {
    cells::b(kSpriteTable + x) = static_cast<uint8_t>(screen_x);
    *reg_a.w = screen_x;
    xr_sprite_high_bits_add();
    cells::b(kSpriteTable + x + 1) = static_cast<uint8_t>(screen_y);
    cells::set_w(kSpriteTable + x + 2, word);
}

void lower_free_count(uint32_t n) { cells::set_w(kSpriteBudget, cells::w(kSpriteBudget) - n); }

}  // namespace

void xr_chain_shot_init() {
    obj::f(obj::kRunFlags) |= 0x42;
    obj::f(kHitId) = 0;
    sound_command(0x29);
    script(0x20, 0x5E);
    cells::b(kShotStaggerTimer) = 0x18;
    ++cells::b(kShotStagger);
    obj::f(obj::kBoxClass) = kChainViewBox;
    motion(0x41);
    // Cleared because xr_chain_shot_retract() reads it: zero there means no anchor exists to pull
    // in, and the slot is freed without drawing.
    obj::f(kChainAnchored) = 0;
}

void xr_chain_shot_anchor() {
    ++obj::f(kChainAnchored);
    obj::set_w(kChainMask, row_word(kChainMasks));
    obj::set_w(kChainSegmentStep, row_word(kChainSegmentSteps));
    obj::set_w(kChainAnchor, obj::w(obj::kX));
    obj::set_w(kChainHeadTile, kChainHeadFlying);
}

void xr_chain_shot_entry() {
    xr_chain_shot_init();
    do {
        next_frame();
        xr_obj_decel_x_then_move();
    } while ((obj::f(obj::kVelX + 2) & 0x80) == 0);
    xr_chain_shot_anchor();
    xr_alloc_group_a_slot();
    if (!n_set()) xr_chain_spark_spawn();
    next_frame();
    obj::f(obj::kDrawFlags) &= static_cast<uint8_t>(~0x08);
    // Loads the start motion again, since the first loop ended with a negative x speed and the
    // shot would otherwise fly on with it.
    motion(0x41);
    do {
        next_frame();
        xr_obj_move_x_signed();
        // With the head at 300, an anchor at 237 is 63 pixels away and stays put; at 236 the gap
        // is 64 and the anchor is set from the head's x plus the row's offset.
        if (distance(obj::w(obj::kX), obj::w(kChainAnchor)) >= 64)
            obj::set_w(kChainAnchor, obj::w(obj::kX) + row_word(kChainAnchorOffsets));
        xr_chain_shot_draw();
    } while ((obj::f(obj::kRunFlags) & 0x40) != 0);
    xr_obj_free_and_exit();
}

void xr_chain_spark_spawn() {
    const uint32_t spark = *reg_x.w;
    *reg_a.w = static_cast<uint16_t>(spark);
    xr_obj_set_display_set();
    obj::at(spark, obj::kState) = 12;
    obj::at(spark, obj::kDrawFlags) |= 0x80;
    obj::at(spark, obj::kRunFlags) |= 0x08;
    obj::at(spark, obj::kType) = kChainSparkType;
    ++cells::b(kTypeLiveCounts + kChainSparkType);
    obj::at(spark, obj::kFacing) = obj::f(obj::kFacing);
    obj::set_at_w(spark, obj::kX, obj::w(obj::kX));
    obj::set_at_w(spark, obj::kY, obj::w(obj::kY));
}

void xr_chain_spark_entry() {
    sound_command(0x29);
    obj::f(obj::kDrawFlags) |= 0x10;
    script(0x20, 0xDE);
    obj::f(0x2D) = 24;
    for (int i = 0; i < 24; ++i) {
        next_frame();
        xr_obj_tick_timer();
    }
    xr_obj_free_and_exit();
}

void xr_chain_shot_retract() {
    if (obj::f(kChainAnchored) == 0) xr_obj_free_and_exit();
    for (;;) {
        ++obj::f(kChainRetracting);
        obj::set_w(kChainHeadTile, kChainHeadRetracting);
        obj::set_w(kChainAnchor, obj::w(kChainAnchor) + row_word(kChainRetractSteps));
        if ((distance(obj::w(kChainAnchor), obj::w(obj::kX)) & 0xFF) < 8) xr_obj_free_and_exit();
        xr_chain_shot_draw();
        next_frame();
    }
}

void xr_chain_shot_draw() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY), anchor = obj::w(kChainAnchor);
    const uint16_t scroll_x = cells::w(kScrollX), scroll_y = cells::w(kScrollY);
    // One unsigned test covers both edges: y minus the scroll may run from -7 to 264. At -8 the
    // sum is 0x110 and nothing is drawn; beyond 264 it turns negative and wraps to a large value.
    if (static_cast<uint16_t>(scroll_y + 0x80 - y + 0x88) >= 0x110) return;
    obj::set_w(kChainSpriteX, x - scroll_x - 4u);
    obj::set_w(kChainSpriteY, y - scroll_y - 4u);
    const uint16_t mask = obj::w(kChainMask), screen_y = obj::w(kChainSpriteY);
    uint32_t at = cells::b(kSpriteWriteIndex);
    put_sprite(at, obj::w(kChainSpriteX), screen_y, obj::w(kChainHeadTile) ^ mask);
    put_sprite(at + 4, static_cast<uint16_t>(anchor - scroll_x - 4u), screen_y, kChainAnchorTile ^ mask);
    at = (at + 8) & 0xFF;
    lower_free_count(2);
    // One segment for each full 8 pixels, the first placed one step from the head: a gap of 44
    // gives 5 segments, so with head and anchor the free count falls by 7.
    const uint16_t segments = distance(x, anchor) >> 3;
    obj::set_w(kChainSegments, segments);
    for (uint16_t i = 0; i < segments; ++i) {
        obj::set_w(kChainSpriteX, obj::w(kChainSpriteX) + obj::w(kChainSegmentStep));
        put_sprite(at, obj::w(kChainSpriteX), screen_y, kChainSegmentTile ^ mask);
        at = (at + 4) & 0xFF;
        lower_free_count(1);
    }
    cells::b(kSpriteWriteIndex) = static_cast<uint8_t>(at);
}

}  // namespace morevant
