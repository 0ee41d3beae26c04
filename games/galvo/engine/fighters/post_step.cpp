/*
 * Settles the two fighters against each other once both have moved. It picks the one drawn in
 * front, measures each one's movement, pushes overlapping bodies apart and takes the distances
 * between them. The push relies on the movement measured just before it and on the overlap left by
 * the box test, and the distances are meant to follow the push.
 */
#include "games/galvo/engine/fighters/post_step.h"

#include <algorithm>
#include <cstdlib>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr int kPriorityByte = 15;

// Without a frame the byte is 0, which means the lowest priority in front and no push box.
uint8_t frame_byte(const FighterRecord& f, int n) {
    const uint8_t* frame = f.anim.get();
    return frame ? frame[n] : 0;
}

void move_x(FighterRecord& f, int32_t by) { f.set_x_px(f.x_px() + by); }

// The fighter's wall: the screen edge first, else a solid object's side.
uint8_t wall(const FighterRecord& f) { return f.edge_contact != 0 ? uint8_t(f.edge_contact) : f.object_contact; }

// The push on the ground: halves, the odd pixel to the faster mover.
void ground_split(FighterRecord& f0, FighterRecord& f1, int32_t v) {
    // The sign is split off so that halves round toward zero. For v = -7, h is -3 and o is -1: if
    // side 0 is faster it moves +4 and side 1 moves -3, 7 pixels in all.
    const int32_t sign = v < 0 ? -1 : 1;
    const int32_t h = sign * (std::abs(v) / 2);
    const int32_t o = sign * (std::abs(v) & 1);
    int32_t m0, m1;
    // With both editions 0 the low 16 bits of dx are dropped, and on a tie side 1 takes the odd
    // pixel. Otherwise eight more bits count, and an exact tie leaves the odd pixel out. Movements
    // of 0x18000 and 0x10000 tie at 1 in the first form but compare as 384 and 256 in the second.
    if (f0.rules_edition() == 0 && f1.rules_edition() == 0) {
        m0 = std::abs(f0.dx) >> 16;
        m1 = std::abs(f1.dx) >> 16;
    } else {
        m0 = std::abs(int32_t(int16_t(f0.dx / 256)));
        m1 = std::abs(int32_t(int16_t(f1.dx / 256)));
        if (m0 == m1) {
            move_x(f0, -h);
            move_x(f1, h);
            return;
        }
    }
    if (m1 < m0) {
        move_x(f0, -(h + o));
        move_x(f1, h);
    } else {
        move_x(f0, -h);
        move_x(f1, h + o);
    }
}

}  // namespace

void front_fighter_update() {
    const FighterRecord& f0 = fighters[0];
    const FighterRecord& f1 = fighters[1];
    front_fighter = 0;
    if (run_state.special_stage) {
        if (f0.character != 3) front_fighter = 1;
        // Returns before the previous value is stored, so a special stage does not disturb the
        // tie-break of ordinary rounds.
        return;
    }
    if (f0.active() && f1.active()) {
        const uint8_t p0 = frame_byte(f0, kPriorityByte), p1 = frame_byte(f1, kPriorityByte);
        // The higher priority byte goes in front.
        front_fighter = p0 == p1 ? front_fighter_prev : p0 < p1 ? 1 : 0;
    }
    front_fighter_prev = front_fighter;
}

void fighter_frame_deltas() {
    for (FighterRecord& f : fighters) {
        // Subtracted as unsigned, so a wrap stays defined.
        f.dx = int32_t(uint32_t(f.x) - uint32_t(f.frame_x));
        f.dy = int32_t(uint32_t(f.y) - uint32_t(f.frame_y));
    }
}

void fighters_push_apart() {
    if (run_complete && !scripted_scene) return;
    bodies_touching = 0;
    FighterRecord& f0 = fighters[0];
    FighterRecord& f1 = fighters[1];
    if (!f0.active() || !f1.active()) return;
    if (frame_byte(f0, kPushBoxByte) == 0 || frame_byte(f1, kPushBoxByte) == 0) return;
    if (!push_box_test(&f0, &f1)) return;
    // Set by the box test above, so it is valid only after that call. Positive moves side 0 left
    // and side 1 right; 0 leaves the touching mark clear.
    int32_t v = overlap_x;
    if (v != 0) bodies_touching = 1;
    v = std::max(v, -8);  // only an overlap from the right is limited
    const int32_t depth = std::abs(v);

    if (f0.airborne == 0 && f1.airborne == 0) return ground_split(f0, f1, v);
    const uint8_t w0 = wall(f0), w1 = wall(f1);
    if (w1 != 0 && w0 != 0) {
        // Both at the same wall: side 1 moves when it is to the right of
        // side 0, else side 0, away from the wall; at different walls neither.
        if (w0 != w1) return;
        FighterRecord& mover = f0.x_px() < f1.x_px() ? f1 : f0;
        move_x(mover, w0 == 1 ? depth : -depth);
    } else if (w1 != 0) {
        // The fighter at the wall stays put and the other takes the whole depth: to the right for
        // wall 1, to the left for any other value.
        move_x(f0, w1 == 1 ? depth : -depth);
    } else if (w0 != 0) {
        move_x(f1, w0 == 1 ? depth : -depth);
    } else if (f0.airborne != 0 && f1.airborne != 0 && f0.vx != 0 && f1.vx != 0) {
        ground_split(f0, f1, v);
    } else {
        // An odd overlap is not shared exactly: 7 moves each by 3, while -7 moves each by 4.
        const int32_t half = v >> 1;  // toward minus infinity
        move_x(f0, -half);
        move_x(f1, half);
    }
}

void fighter_gaps_update() {
    FighterRecord& f0 = fighters[0];
    FighterRecord& f1 = fighters[1];
    const int16_t height = int16_t(std::abs(f0.y_px() - f1.y_px()));
    f0.height_gap = f1.height_gap = height;
    for (int i = 0; i < 2; ++i) {
        FighterRecord& f = fighters[i];
        const FighterRecord& o = fighters[1 - i];
        switch (run_state.stage) {
            case 12: {
                const int32_t p = f.x_px() < 176 ? 144 : 240;
                f.gap = int16_t(std::max(0, std::abs(p - f.x_px()) - f.half_width - 256));
                break;
            }
            case 13:
                // While the flag is off or the fighter is inactive, the gap keeps its last value.
                // With no creature nearer, it is 256.
                if (creature_gaps_on && f.active()) {
                    int32_t g = 256;
                    for (const auto& obstacle : creature_table)
                        if (obstacle) g = std::min<int32_t>(g, creature_gap(obstacle.get(), f.side & 1));
                    f.gap = int16_t(g);
                }
                break;
            case 14:
                f.gap = 512;
                break;
            default:
                // Uses the opponent's half width, so the two gaps can differ. At 100 and 180 with
                // an opponent's half width of 30, the gap is 50; overlap gives 0.
                f.gap = int16_t(std::max(0, std::abs(o.x_px() - f.x_px()) - o.half_width));
                break;
        }
    }
}

}  // namespace galvo
