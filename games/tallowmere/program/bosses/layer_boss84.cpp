// The boss drawn by the background layers (layer_boss84.h): the set-up, the
// drop, the stand with its attack cycle, the leap, the layers' placement by
// pose, the gauge with its palette flash and the leaps it calls for, the
// debris and the shadow, the defeat's sparkles and the stage's end.
#include "games/tallowmere/program/bosses/layer_boss84.h"

#include "games/tallowmere/data/animations/late_boss_animations.h"
#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/program/bosses/falling_debris.h"
#include "games/tallowmere/program/bosses/hurling_brute116.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

namespace layer_boss {

const std::array<Offset, 9> kPoseOffsets = {
    {{0, 0}, {512, 16}, {1024, 0}, {1536, 0}, {0, 256}, {512, 256}, {1024, 256}, {1536, 256}, {0, 512}}};
// Indexed by the eighth of the vitality, 7 when full down to 0. Going down, the side changes
// between 6 and 5, 4 and 3, 2 and 1, and 1 and 0, which calls for four leaps.
const std::array<uint8_t, 8> kExpectedSide = {0, 0x20, 0, 0, 0x20, 0x20, 0, 0};
// Repeats are the weights of an even draw of 0 to 31: kind 12 has 12 chances in 32, kind 13 has 8,
// kind 1 has 5, kind 2 has 4, kind 3 has 2 and kind 4 has 1.
const std::array<uint8_t, 32> kDefeatItemKinds = {1,  1,  1,  1,  1,  2,  2,  2,  2,  3,  3,  4,  12, 12, 12, 12,
                                                  12, 12, 12, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13};
const std::array<BlockPlace, 36> kBlockPlaces = [] {
    std::array<BlockPlace, 36> t{};
    size_t i = 0;
    // Puts a run of blocks at positions 0x100 apart, so the first run fills 0x3800 to 0x3F00. The
    // runs must add up to exactly the 36 entries of the array.
    const auto run = [&t, &i](std::initializer_list<uint8_t> blocks, uint16_t first) {
        uint16_t at = first;
        for (uint8_t b : blocks) t[i++] = {b, at}, at = static_cast<uint16_t>(at + 0x100);
    };
    run({140, 141, 142, 143, 144, 145, 146, 147}, 0x3800);
    run({134, 135, 136, 135, 137, 135, 138, 135}, 0x3000);
    run({139, 135}, 0x2800);
    run({154, 155, 156, 157, 158, 159, 160, 161}, 0x1800);
    run({148, 149, 148, 150, 148, 151, 148, 152}, 0x1000);
    run({148, 153}, 0x0800);
    return t;
}();

namespace {

constexpr uint16_t kStartSound = 76, kLandSound = 56, kAttackSound = 56, kDefeatSound = 55, kFourthLeapSound = 77,
                   kFallSound = 90, kEndSound = 20;
constexpr uint16_t kLayerLongsX[2] = {0x9308, 0x9340}, kLayerLongsY[2] = {0x930C, 0x9344};
// Each word cell is the low half of the long cell 2 below it, so layer_y_longs also overwrites
// what layers_place last wrote to the y words.
constexpr uint16_t kLayerWordsX[2] = {0x930A, 0x9342}, kLayerWordsY[2] = {0x930E, 0x9346};
constexpr uint16_t kSideRight = 0x20;
enum State : uint8_t { kDrop = 0, kStand = 2, kLeap = 4 };

bool ending() { return a5_b(kEndingFlag) != 0; }
int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
void set_y_word(const ObjectRun& me, int16_t y) { me.set_l(obj::y, static_cast<uint32_t>(static_cast<int32_t>(y) << 16)); }
void layer_y_longs(uint32_t v) {
    for (uint16_t cell : kLayerLongsY) a5_wl(cell, v);
}
void fight_word_clear() { m68k_write_w(message_ended_word(), 0); }
bool fight_word() { return m68k_read_w(message_ended_word()) != 0; }
// The countdown +96: true while it runs (it was counted down this frame).
bool waiting(const ObjectRun& me) {
    // A timer at 0 stays there and does not wrap. A timer of 16 makes 16 calls return true, and
    // the 17th returns false.
    if (me.w(timer) == 0) return false;
    me.set_w(timer, me.w(timer) - 1u);
    return true;
}
void debris_piece(const ObjectRun& me, int16_t offset) {
    kit::position_d0_d2(static_cast<int16_t>(cam_x() + offset), 0, 136);
    m68k_set_low_w(M68kRegs.D3, 0);
    me.call(spawn_f_type144);
}

// The grabbers: side 0, then side 1, each made when list A has a slot; one
// that found list A full is asked for again each frame until both are made
// (the body takes no blow but through them).
void grabbers_make(const ObjectRun& me) {
    while (me.b(grabbers_made) < 2) {
        // The count of grabbers made doubles as the side handed over: 0 for the first, 1 for the
        // second.
        m68k_set_low_b(M68kRegs.D0, me.b(grabbers_made));
        me.call(spawn_a_type120);
        // The carry is the spawn's answer and has to be read before anything else touches the
        // flags. When it is set the count stays as it is, so the same side is tried again.
        if (m68k_cs()) return;
        me.set_b(grabbers_made, me.b(grabbers_made) + 1u);
    }
}

void stand(const ObjectRun& me);

void push_step(const ObjectRun& me) {
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes));
        if (obj_b(p, obj::active) != 0 && obj_b(p, obj::routine) == 2)
            obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 2));
        // This stands outside the player test, so on every 4th count each pass of the loop throws
        // up a piece, whether or not that player is active.
        if ((a5_rw(kModeFrames) & 3) != 0) continue;
        kit::position_d0_d2(static_cast<int16_t>(cam_x() + 64 + (random_draw(kRandom1A, 14808) & 255)), 0,
                            static_cast<int16_t>(cam_y() + 128));
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(12 + (random_draw(kRandom1C, -30008) & 7)));
        me.call(spawn_f_type124);
    }
}

void drop(const ObjectRun& me) {
    // Only the boss's first arrival runs this part. A leap comes back with step 2, so the layers
    // are not enabled again and the grabbers' count is not reset.
    if (me.b(step) == 0) {
        if (waiting(me)) return;
        me.set_b(step, 2);
        me.set_w(pose, 1);
        a5_ww(kLayerControlCopy, 0);
        me.call_d0(layer_enable, 0x13B8);
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        me.set_b(grabbers_made, 0);
        grabbers_make(me);
        if (ending()) {
            me.set_l(obj::y, 0);
            me.set_l(obj::vy, 0);
            // routine2 copies this word back over the height on each frame, and shadow_step, which
            // refreshes it, is not reached during the ending. Without this the boss would be put
            // back at its old height.
            me.set_w(height, 0);
            layer_y_longs(0);
            me.set_b(state, kStand);
            me.set_b(step, 0);
            me.set_b(end_step, 0);
            me.set_w(pose, 4);
            me.call_d0(layer_disable, 8);
            return stand(me);
        }
    }
    // The pose tells the two halves of the drop apart: non-zero while falling, 0 once landed, when
    // debris comes down for the timer's 16 frames.
    if (me.w(pose) != 0) {
        me.call(obj_move_xy);
        if (me.y() >= 0) return push_step(me);
        me.set_l(obj::y, 0);
        me.set_l(obj::vy, 0);
        me.set_w(pose, 0);
        layer_y_longs(0);
        me.set_w(timer, 16);
        me.call_d0(countdown_set_min_kind3, 8);
        me.sound(kLandSound);
        return;
    }
    if (waiting(me)) return debris_piece(me, static_cast<int16_t>((random_draw(kRandom16, 31624) & 255) + 64));
    me.set_b(state, kStand);
    me.set_b(step, 0);
    me.set_b(end_step, 0);
    me.set_w(pose, 4);
    push_step(me);
}

void attack(const ObjectRun& me) {
    me.sound(kAttackSound);
    const uint16_t r = random_draw(kRandom1E, -32353);
    // One draw in four ends here, with no objects spawned; the other three go on to make the four
    // list-C objects.
    if ((r & 3) == 0) return me.call_d0(countdown_set_min_kind3, 8);
    m68k_set_low_w(M68kRegs.D0, 16);
    m68k_set_low_w(M68kRegs.D1, 7);
    me.call(countdown_set_min);
    for (int k = 0; k < 4; ++k) {
        const int16_t x = static_cast<int16_t>(cam_x() + 64 + (random_draw(kRandom20, 21845) & 255));
        // The height and the depth offset always add up to 256. A draw of 20 gives g = 84, so
        // height 172 and depth offset 84.
        const int16_t g = static_cast<int16_t>((random_draw(kRandom22, 30583) & 63) | 64);
        kit::position_d0_d2(x, static_cast<int16_t>(256 - g), static_cast<int16_t>(cam_y() + g));
        me.call(spawn_c_type68);
    }
}

void stand(const ObjectRun& me) {
    if (me.b(step) == 0) {
        me.set_w(pose, 4);
        if (waiting(me)) return;
        // The wait of 60 to 187 frames is drawn again whether or not an attack follows. An attack
        // needs a one-in-four draw and the fight word set, which set_up clears.
        me.set_w(timer, static_cast<uint16_t>(60 + (random_draw(kRandom16, 13211) & 127)));
        if ((random_draw(kRandom18, 2751) & 3) == 0 && fight_word()) {
            me.set_b(step, 2);
            me.set_b(pose_frames, 0);
        }
        return;
    }
    // Poses 5 to 8 show for 9 frames each: the one that sets the counter to 8 and the eight that
    // count it down. Stepping past 8 returns to pose 4 and makes the attack.
    if (me.b(pose_frames) != 0) {
        me.set_b(pose_frames, me.b(pose_frames) - 1u);
        return;
    }
    me.set_b(pose_frames, 8);
    me.set_w(pose, me.w(pose) + 1u);
    if (me.w(pose) <= 8) return;
    me.set_b(step, 0);
    me.set_w(pose, 4);
    if (!ending()) attack(me);
}

void defeat_fall(const ObjectRun& me);

// Serves both the leaps between the sides and the one at no vitality. The boss holds pose 0 for 64
// frames, rises until its height reaches 224, and then either drops again or starts its last fall.
void leap(const ObjectRun& me) {
    if (me.b(step) == 0) {
        me.set_b(step, 2);
        me.set_w(pose, 0);
        set_y_word(me, 1);
        me.set_w(obj::vy, 1024);
        me.set_b(leaps, me.b(leaps) + 1u);
        me.set_w(timer, 64);
        if (me.w(obj::vitality) == 0) {
            me.sound(240);
            me.sound(kDefeatSound);
        }
    }
    if (me.b(step) == 4) return defeat_fall(me);
    if (waiting(me)) return;
    me.call(obj_move_xy);
    me.set_w(pose, 1);
    if (me.w(obj::y_pixel) < 224) return;
    if (me.w(obj::vitality) == 0) {
        me.set_b(step, 4);
        me.set_b(side, 0);
        // Whatever speed the rise had is cleared, so that the fall starts from rest under ay
        // alone.
        me.set_w(obj::vy, 0);
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        me.set_w(timer, 0);
        return defeat_fall(me);
    }
    // The change of side is what satisfies gauge_step's comparison. Without it the boss would leap
    // again as soon as it stood.
    me.set_b(side, me.b(side) ^ kSideRight);
    me.set_b(state, kDrop);
    // Step 2 with the pose already at 1 takes drop straight to its falling half.
    me.set_b(step, 2);
    me.set_b(end_step, 0);
    me.set_w(obj::vy, 0);
    me.set_w(obj::ay, static_cast<uint16_t>(-16));
    m68k_set_low_b(M68kRegs.D0, 80);
    me.call(stage_timer_raise);
    if (me.b(leaps) == 4) me.sound(kFourthLeapSound);
}

void defeat_fall(const ObjectRun& me) {
    me.call(obj_move_xy);
    me.set_w(pose, 2);
    if (me.y() >= 0) return;
    // Hands the slot to after_defeat from the next frame on. The 360 set below is the countdown it
    // runs on.
    me.set_b(obj::routine, 4);
    me.set_b(state, 0);
    me.set_l(obj::vy, 0);
    me.set_w(pose, 3);
    me.set_w(timer, 360);
    m68k_set_low_w(M68kRegs.D0, 64);
    m68k_set_low_w(M68kRegs.D1, 7);
    me.call(countdown_set_min);
    me.sound(kFallSound);
    // Each pass makes an item and a debris piece at the same x. The position is loaded again for
    // the second, as the registers cannot be relied on after a spawn.
    for (int k = 0; k < kDefeatItems; ++k) {
        const int16_t x = static_cast<int16_t>(cam_x() + 64 + (random_draw(kRandom16, -26215) & 255));
        kit::position_d0_d2(x, 0, 128);
        m68k_set_low_w(M68kRegs.D3, kDefeatItemKinds[random_draw(kRandom18, 30583) & 31]);
        me.call(spawn_f_type212);
        kit::position_d0_d2(x, 0, 128);
        m68k_set_low_w(M68kRegs.D3, 0);
        me.call(spawn_f_type144);
    }
}

void layers_place(const ObjectRun& me) {
    // A pose outside the table falls back to entry 0. The boss's position is subtracted because
    // these are scroll values: pose 5 at the origin gives 512 and 256, or 640 and 1280 on the
    // other side.
    const Offset& p = kPoseOffsets[me.w(pose) < kPoseOffsets.size() ? me.w(pose) : 0];
    int dx = p.x - me.x(), dy = p.y - me.y();
    if (me.b(side) != 0) dx += 128, dy += 1024;
    for (int k = 0; k < 2; ++k) {
        a5_ww(kLayerWordsX[k], static_cast<uint16_t>(dx));
        a5_ww(kLayerWordsY[k], static_cast<uint16_t>(dy));
    }
}

void palette_part(const ObjectRun& me) {
    // Read before the count goes down, so a flash of 4 shows for four frames.
    const bool flashing = me.b(flash) != 0;
    if (flashing) me.set_b(flash, me.b(flash) - 1u);
    const uint16_t* colours = kLayerBossColours[flashing ? 1 : 0];
    for (uint32_t k = 0; k < 16; ++k) {
        const uint32_t at = image_address(kImagePalette + 32 * kPaletteLine + 2 * k);
        // The top four bits of each palette word are kept; only the twelve colour bits are
        // replaced.
        m68k_write_w(at, (m68k_read_w(at) & 0xF000) | (colours[k] & 0x0FFF));
    }
}

// A change of the vitality flashes the palette and redraws the gauge; the
// side the vitality's eighth expects is compared every frame, so that an
// eighth crossed while the boss is not standing makes it leap once it stands.
void gauge_step(const ObjectRun& me) {
    const uint16_t v = me.w(obj::vitality);
    // A vitality of 0 redraws the gauge on each frame but starts no flash. It also skips the side
    // comparison below, so a standing boss goes into its last leap at once.
    if (v == 0 || v != me.w(shown)) {
        if (v != 0) me.set_b(flash, 4);
        me.set_w(shown, v);
        me.call_d0(vitality_bar_draw, v);
    }
    if (v != 0) {
        // The eighth the vitality lies in: v / eighth rounded up, less 1.
        const uint16_t e8 = me.w(eighth) != 0 ? me.w(eighth) : 1;
        // With an eighth of 50, a vitality of 301 gives 6 and one of 300 gives 5, so the blow that
        // reaches 300 calls for a leap.
        const uint16_t e = static_cast<uint16_t>((v - 1) / e8) & 7;
        if (kExpectedSide[e] == me.b(side)) return palette_part(me);
    }
    if (me.b(state) == kStand) {
        me.set_b(state, kLeap);
        me.set_b(step, 0);
        me.set_b(end_step, 0);
    }
    palette_part(me);
}

void debris_step(const ObjectRun& me) {
    if (me.b(debris) == 0) return;
    me.set_b(debris, me.b(debris) - 1u);
    // Only the even counts make a piece, one every other frame. Its offset from the camera is 16
    // to 143, or 240 to 367 on the other side.
    if ((me.b(debris) & 1) != 0) return;
    int16_t offset = static_cast<int16_t>(16 + (random_draw(kRandom1A, 30493) & 127));
    if (me.b(side) != 0) offset = static_cast<int16_t>(offset + 224);
    debris_piece(me, offset);
}

int shadow_sequence(int h) {
    constexpr int kLimits[9] = {64, 96, 112, 128, 144, 160, 176, 192, 208};
    // The first limit not exceeded gives the sequence: height 130 is past 128 but within 144, so
    // it takes 4. Above 208 it is 9.
    for (int s = 0; s < 9; ++s)
        if (h <= kLimits[s]) return s;
    return 9;
}

void shadow_step(const ObjectRun& me) {
    // The slot's own position is borrowed to draw the shadow, so the boss's x and height are saved
    // here, and routine2 puts them back at the start of the next frame.
    me.set_w(boss_x, me.w(obj::x_pixel));
    me.set_w(height, me.w(obj::y_pixel));
    const int16_t h = me.y();
    if (h == 0) return;
    me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + 192));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(cam_y() + 136));
    me.set_w(obj::y_pixel, 0);
    if (h <= 16) return;
    me.anim_set(late_boss_anim_table(kLayerBossShadow), shadow_sequence(h));
    me.call(draw_list4_add);
}

void routine2(const ObjectRun& me) {
    me.set_w(obj::x_pixel, me.w(boss_x));
    me.set_w(obj::y_pixel, me.w(height));
    // A freeze stops only the state's step; the layers, the gauge, the debris and the shadow still
    // run.
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(state)) {
        case kDrop: drop(me); break;
        case kStand: stand(me); break;
        default: leap(me); break;
        }
    }
    // The routine is tested again because defeat_fall may have changed it to 4 just above.
    if (me.b(obj::routine) == 2 && me.b(grabbers_made) < 2 && me.w(obj::vitality) != 0) grabbers_make(me);
    layers_place(me);
    if (ending()) return;
    gauge_step(me);
    debris_step(me);
    shadow_step(me);
}

void set_up(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    if (m68k_read_l_be(a5_address(kPlayTime)) >= kPlayTimeLimit) {
        // After an hour of play the boss stays away: its slot goes back to
        // list D and nothing of the fight is set.
        me.call(obj_free_d);
        return;
    }
    a5_wb(kBossFight, 1);
    a5_wb(kCameraMode, 1);
    a5_wb(kBackgroundMode, 12);
    me.call(scroll3_map_clear);
    me.set_b(side, 0);
    me.set_w(boss_x, 0);
    me.set_b(105, 0);
    me.set_b(flash, 0);
    me.set_b(leaps, 0);
    me.set_b(grabbers_made, 0);
    // The start height goes into the saved word, from which routine2 loads the position. It
    // matches the -256 written to the layers below.
    me.set_w(height, 256);
    me.set_w(pose, 1);
    for (uint16_t cell : kLayerLongsX) a5_wl(cell, 512u << 16);
    layer_y_longs(static_cast<uint32_t>(-256 * 65536));
    for (const BlockPlace& b : kBlockPlaces) {
        m68k_set_low_w(M68kRegs.D0, b.block);
        // The block number goes in D0 and its place in the map image in A1, both loaded afresh for
        // each block.
        M68kRegs.A1 = image_address(kImageScroll3Map + b.position);
        scroll3_map_block_put();
    }
    me.set_w(timer, 0);
    me.set_b(debris, 0);
    fight_word_clear();
    me.call_d0(obj_set_vitality, kVitality);
    // Matching the shown value to the vitality keeps the first gauge_step from taking the full
    // gauge for a change and flashing.
    me.set_w(shown, me.w(obj::vitality));
    // A table vitality below 8 would leave no eighth to count by.
    const uint16_t e = static_cast<uint16_t>(me.w(obj::vitality) >> 3);
    me.set_w(eighth, e != 0 ? e : 1);
    if (ending()) return routine2(me);
    me.call_d0(vitality_bar_set, me.w(obj::vitality));
    me.sound(kStartSound);
}

void after_defeat(const ObjectRun& me) {
    if (me.b(end_step) == 0) {
        if (me.w(timer) != 0) {
            me.set_w(timer, me.w(timer) - 1u);
            // The count starts at 360, so this sound comes on the 120th frame after the fall.
            if (me.w(timer) == 240) me.sound(kEndSound);
        }
        if (me.w(timer) == 0) me.set_b(end_step, 2);
        // Sparkles come on three counts out of four, not on every fourth.
        if ((a5_rw(kModeFrames) & 3) != 0) {
            m68k_set_low_w(M68kRegs.D3, 1);
            me.call(spawn_f_type144);
        }
        return;
    }
    // Written again on each frame once the countdown is over, so the flag follows whether a player
    // is still active.
    a5_wb(kStageCleared, active_players() != 0 ? 1 : 0);
}

}  // namespace

}  // namespace layer_boss

using namespace layer_boss;

void layer_boss_update() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), static_cast<uint16_t>(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0: set_up(me); break;
    case 2: routine2(me); break;
    case 4: after_defeat(me); break;
    default: me.call(obj_free_d); break;
    }
}

}  // namespace tallowmere
