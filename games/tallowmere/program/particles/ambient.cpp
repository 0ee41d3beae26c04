// The ambient creatures (ambient.h).
#include "games/tallowmere/program/particles/ambient.h"

#include <cstdlib>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

// Moves four kinds of background particle through small state machines held in each slot: the
// routine byte separates set-up from running, and the sub-state bytes choose the phase within the
// run. Phase lengths, speeds and choices come from the shared random words, and each draw steps
// its word, so adding, dropping or reordering draws changes the later results of other users too.
// Table indexes are masked with 7, which is why the tables drawn from have eight entries. A phase
// normally sets up its counters in one frame and starts counting them in the next.
constexpr uint8_t kIdleRepeats[8] = {1, 1, 2, 2, 3, 3, 4, 4};
constexpr uint16_t kIdleFrames[8] = {30, 60, 90, 120, 150, 180, 210, 240};
constexpr int16_t kWalkSpeeds[8] = {768, 768, 896, 896, 1024, 1024, 1152, 1152};
constexpr uint8_t kWalkSteps[8] = {5, 5, 6, 6, 7, 7, 8, 8};
constexpr uint16_t kPauseFrames[8] = {40, 60, 80, 100, 120, 140, 160, 180};
constexpr uint16_t kRiseFrames[8] = {60, 90, 120, 150, 180, 210, 240, 270};
// The vx here is a magnitude: flock_appear adds a random 0-255 to it and only then gives it the
// sign of the flight direction. The vy and ay values are used as they stand.
struct FlightRow {
    int16_t vx, vy, ay;
};
constexpr FlightRow kFlightRows[8] = {{768, 0, 0},     {592, 0, 0},      {640, -512, 16}, {400, -320, 6},
                                      {1024, -512, 16}, {576, -336, 6},  {1024, 240, -2}, {576, 160, -1}};
constexpr uint8_t kFlockPalettes[8] = {11, 12, 13, 14, 15, 18, 7, 0};
constexpr uint32_t kFlipBits = 49;

// The bit tested is that of the word before it is stepped, since random_draw returns the old
// value.
bool odd_random(int k, int step) { return (random_draw(kRandom(k), step) & 1) != 0; }
// Splits a view 384 wide at its middle, by signed comparison. With the camera at 1000, x 1193 is
// on the far side and x 1192 is not.
bool far_side(uint32_t o) { return obj_ws(o, obj::x_pixel) > static_cast<int16_t>(a5_rw(kCameraX)) + 192; }
// The wrap-around fourth frames of the flying birds: (A5+0x8116 + D7) & 3 == 0.
bool fourth_tick(int32_t d7) { return ((a5_rw(kFrameCounter) + static_cast<uint32_t>(d7)) & 3) == 0; }

// The walk step: X moves by vx only while the animation's signal word is 0;
// then the animation steps. True when the step took a new record whose
// flag byte +49 is set.
bool walk_step(uint32_t o) {
    // The long position has whole pixels in its high word, so a speed of 256 is one pixel: 768 <<
    // 8 is 3 << 16, three pixels. The cast before the shift lets a negative speed wrap correctly
    // through the unsigned addition.
    if (obj_w(o, obj::anim_signal) == 0) obj_set_l(o, obj::x, obj_l(o, obj::x) + (static_cast<uint32_t>(obj_ws(o, obj::vx)) << 8));
    // The position is kept to tell a new animation record from one still being held. Without the
    // comparison a flagged record would count as a step on each frame it lasts.
    const uint32_t before = obj_l(o, obj::anim_pos);
    anim_step(o);
    return obj_l(o, obj::anim_pos) != before && obj_b(o, kFlipBits) != 0;
}

// The idle: sub-state 0 draws the repeats and frames; sub-state 2 plays the
// idle animation that many times while the frames run, and returns true at
// their end.
void idle_start(uint32_t o, int repeats_word, int repeats_step, int frames_word, int frames_step) {
    // Does not start the idle animation itself. A caller coming from another animation has to do
    // that, while one already idling lets the current one go on.
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, ambient::repeats, kIdleRepeats[random_draw(kRandom(repeats_word), repeats_step) & 7]);
    set_w(o, ambient::frames, kIdleFrames[random_draw(kRandom(frames_word), frames_step) & 7]);
}
bool idle_run(uint32_t o) {
    // When the repeats are used up the animation is no longer stepped, so the creature holds still
    // for whatever is left of the frame count. The restart also follows the last repeat, so it
    // rests at the start of the idle.
    if (obj_b(o, ambient::repeats) != 0 && anim_step(o)) {
        obj_set_b(o, ambient::repeats, obj_b(o, ambient::repeats) - 1u);
        anim_start(o, particle_anim(ParticleAnim::idle), 0);
    }
    // Counted on every call, repeats left or not: the frames alone decide when the idle ends, even
    // in the middle of an animation.
    return count_w(o, ambient::frames);
}

// The facing must be settled before this call, because the sign of the speed is taken from it:
// flip 0 walks towards lower x, any other value towards higher x. Sub-state 6 is the one the
// caller's default case runs.
void walk_start(uint32_t o, int speed_word, int speed_step, int steps_word, int steps_step) {
    obj_set_b(o, obj::sub_state, 6);
    int vx = kWalkSpeeds[random_draw(kRandom(speed_word), speed_step) & 7];
    if (obj_b(o, obj::flip) == 0) vx = -vx;
    set_w(o, obj::vx, vx);
    obj_set_b(o, ambient::steps, kWalkSteps[random_draw(kRandom(steps_word), steps_step) & 7]);
    anim_start(o, particle_anim(ParticleAnim::walk), 0);
}

// Half the parameter selects the behaviour: 0 and 1 idle for good, 2 and 3 walk for good, 4 and up
// alternate between the two.
void creature_172_step(uint32_t o) {
    const uint8_t variant = obj_b(o, fx::parameter) / 2;
    const uint8_t sub = obj_b(o, obj::sub_state);
    if (variant == 0) {
        if (sub == 0) {
            idle_start(o, 0, 15276, 1, -26847);
        } else if (idle_run(o)) {
            obj_set_b(o, obj::sub_state, 0);
        }
    } else if (variant == 1) {
        // Runs once, as nothing returns this variant to sub-state 0. The direction is chosen
        // towards the middle of the view, so the walker crosses the screen instead of leaving it
        // at once.
        if (sub == 0) {
            obj_set_b(o, obj::sub_state, 2);
            int vx = kWalkSpeeds[random_draw(kRandom(3), 15276) & 7];
            obj_set_b(o, obj::flip, 0x20);
            if (far_side(o)) {
                obj_set_b(o, obj::flip, 0);
                vx = -vx;
            }
            set_w(o, obj::vx, vx);
        } else {
            walk_step(o);
        }
    } else {
        switch (sub) {
        case 0:
            idle_start(o, 4, 31532, 5, -32430);
            // Needed here, unlike in the idle-only variant, because the walk animation may still
            // be loaded from the phase before.
            anim_start(o, particle_anim(ParticleAnim::idle), 0);
            break;
        case 2:
            // An odd draw goes on to a walk, an even one to another idle with new counts.
            if (idle_run(o)) obj_set_b(o, obj::sub_state, odd_random(0, 6522) ? 4 : 0);
            break;
        case 4:
            walk_start(o, 6, 29404, 7, 31532);
            break;
        default:
            // Only flagged new records use up a step. The test for a nonzero count keeps 0 from
            // wrapping to 255. With 3 steps, the third flagged record brings the count to 0 and
            // the next phase is drawn: odd for a new walk, even for an idle.
            if (walk_step(o) && obj_b(o, ambient::steps) != 0) {
                const uint8_t left = obj_b(o, ambient::steps) - 1u;
                obj_set_b(o, ambient::steps, left);
                if (left == 0) obj_set_b(o, obj::sub_state, odd_random(1, -26824) ? 4 : 0);
            }
            break;
        }
    }
    offscreen_check(o);
}

// Parameters 0 and 1 rise without a break. Larger ones switch between pauses, in which the
// creature neither moves nor animates, and rises of random length.
void creature_180_step(uint32_t o) {
    if (obj_b(o, fx::parameter) / 2 == 0) {
        move_y(o);
        anim_step(o);
        return;
    }
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        obj_set_b(o, obj::sub_state, 2);
        set_w(o, ambient::frames, kPauseFrames[random_draw(kRandom(0), -30018) & 7]);
        break;
    case 2:
        // Both phases end in a draw that may pick the same phase again, so pauses and rises can
        // follow each other in runs.
        if (count_w(o, ambient::frames)) obj_set_b(o, obj::sub_state, odd_random(1, 15306) ? 4 : 0);
        break;
    case 4:
        obj_set_b(o, obj::sub_state, 6);
        set_w(o, obj::vy, 128);
        set_w(o, obj::ay, 0);
        set_w(o, ambient::rise, kRiseFrames[random_draw(kRandom(2), 4660) & 7]);
        break;
    default:
        move_y(o);
        anim_step(o);
        if (count_w(o, ambient::rise)) obj_set_b(o, obj::sub_state, odd_random(3, 14603) ? 4 : 0);
        break;
    }
}

// Turns a waiting slot into a flying bird and passes the rest of the flock to a new slot. The
// count must be at least 1 on entry, since only an exact 1 ends the chain. From 3, this bird hands
// on 2, the next hands on 1, and the third spawns nothing.
void flock_appear(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::draw_flags, 3);
    const uint16_t left = obj_w(o, ambient::flock_left);
    obj_set_w(o, ambient::flock_left, left - 1u);
    if (left != 1) {
        const uint32_t next = spawn_f(228);
        // With no slot to be had the chain stops here, but this bird still flies.
        if (next != 0) {
            obj_set_w(next, ambient::flock_left, left - 1u);
            // Copied before this bird's own place is changed below, so each bird starts from the
            // position the first was given and not from a screen edge or an already shifted
            // height.
            obj_set_w(next, obj::x_pixel, obj_w(o, obj::x_pixel));
            obj_set_w(next, obj::y_pixel, obj_w(o, obj::y_pixel));
            obj_set_w(next, obj::z_pixel, obj_w(o, obj::z_pixel));
        }
    }
    const uint16_t camera_x = a5_rw(kCameraX);
    if (far_side(o)) {
        obj_set_w(o, obj::x_pixel, camera_x + 384u);
    } else {
        obj_set_w(o, obj::x_pixel, camera_x);
        obj_set_b(o, obj::flip, 0x20);
    }
    // The height given to the slot acts as an offset from the view. With 0 given, a draw of 20 and
    // the camera at 100, the bird starts at 0 + 20 + 144 + 100 = 264.
    obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) + (random_draw(kRandom(6), 17365) & 63) + 144u + a5_rw(kCameraY));
    const FlightRow& row = kFlightRows[random_draw(kRandom(4), 16206) & 7];
    // Added before the sign, so the random part makes the bird faster in either direction: a row
    // of 592 gives 592 to 847.
    int vx = row.vx + (random_draw(kRandom(5), 5365) & 255);
    if (obj_b(o, obj::flip) == 0) vx = -vx;
    set_w(o, obj::vx, vx);
    set_w(o, obj::vy, row.vy);
    set_w(o, obj::ay, row.ay);
    obj_set_b(o, obj::palette, kFlockPalettes[random_draw(kRandom(3), 7487) & 7]);
    anim_start(o, particle_anim(ParticleAnim::flock), 0);
}

void flock_flight(uint32_t o, int32_t d7) {
    move_xy(o);
    anim_step(o);
    // The slot counter in D7 shifts the phase, so neighbouring slots make this test on different
    // frames.
    if (fourth_tick(d7)) offscreen_check(o);
    draw3(o);
}

}  // namespace

void creature_update_172() {
    run_by_routine(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            obj_set_b(o, obj::draw_flags, 2);
            switch (obj_b(o, fx::parameter) / 2) {
            case 0:
                obj_set_b(o, obj::flip, odd_random(2, 31690) ? 0x20 : 0);
                anim_start(o, particle_anim(ParticleAnim::idle), 0);
                break;
            case 1:
                anim_start(o, particle_anim(ParticleAnim::walk), 0);
                break;
            default:
                // Starts in the middle of a walk, with three steps to go, so the creature comes
                // into view moving before its first idle.
                obj_set_b(o, obj::sub_state, 6);
                obj_set_b(o, ambient::steps, 3);
                set_w(o, obj::vx, 768);
                obj_set_b(o, obj::flip, 0x20);
                if (far_side(o)) {
                    obj_set_b(o, obj::flip, 0);
                    set_w(o, obj::vx, -768);
                }
                anim_start(o, particle_anim(ParticleAnim::walk), 0);
                break;
            }
        },
        [](uint32_t o, int32_t) {
            creature_172_step(o);
            // Loaded after the step, so that the probe looks at the position reached in this
            // frame.
            m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
            m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
            on_object(o, stage_map_probe);
            draw3(o);
        });
}

void creature_update_180() {
    run_by_routine(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            anim_start(o, particle_anim(ParticleAnim::riser), 0);
            if (obj_b(o, fx::parameter) / 2 == 0) {
                set_w(o, obj::vy, 128);
                set_w(o, obj::ay, 0);
            } else {
                obj_set_b(o, obj::sub_state, 4);
            }
        },
        [](uint32_t o, int32_t) {
            creature_180_step(o);
            offscreen_check(o);
            draw3(o);
        });
}

void flock_update_228() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        // Each bird draws its own wait of 0-15 frames, which strings the flock out. A draw of 5
        // takes one frame to draw, five to count down, and the bird appears on the seventh.
        if (obj_b(o, obj::sub_state) == 0) {
            obj_set_b(o, obj::sub_state, 2);
            obj_set_b(o, ambient::repeats, random_draw(kRandom(0), 5109) & 15);
            return;
        }
        if (obj_b(o, ambient::repeats) != 0) {
            obj_set_b(o, ambient::repeats, obj_b(o, ambient::repeats) - 1u);
            return;
        }
        flock_appear(o);
        // The first flight step follows at once, so the bird is drawn in the frame it appears.
        flock_flight(o, frame.d7());
        return;
    case 2:
        flock_flight(o, frame.d7());
        return;
    default:
        free_f(o);
        return;
    }
}

void bird_update_232() {
    run_by_routine(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            obj_set_b(o, obj::draw_flags, 2);
        },
        [](uint32_t o, int32_t d7) {
            // Sub-state 0 is the perched bird, with the second sub-state marking that a perch
            // sequence is running. Once startled it never returns here, and the third sub-state
            // makes the take-off set-up happen once.
            if (obj_b(o, obj::sub_state) == 0) {
                if (obj_b(o, obj::sub_state2) == 0) {
                    obj_set_b(o, obj::sub_state2, 2);
                    anim_start(o, particle_anim(ParticleAnim::perch), random_draw(kRandom(0), 5077) & 3);
                } else {
                    for (int p = 0; p < kPlayerCount; ++p) {
                        const uint32_t player = a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * p));
                        const int dx = std::abs(obj_ws(player, obj::x_pixel) - obj_ws(o, obj::x_pixel));
                        const int dz = std::abs(obj_ws(player, obj::z_pixel) - obj_ws(o, obj::z_pixel));
                        // Both limits are inclusive, so 48 across and 32 in depth still startle
                        // the bird, and height plays no part. The perched picture is finished for
                        // this frame and the take-off begins on the next.
                        if (dx <= ambient::kNearX && dz <= ambient::kNearZ) obj_set_b(o, obj::sub_state, 2);
                    }
                    if (anim_step(o)) obj_set_b(o, obj::sub_state2, 0);
                }
                draw3(o);
                return;
            }
            if (obj_b(o, obj::sub_state3) == 0) {
                obj_set_b(o, obj::sub_state3, 2);
                anim_start(o, particle_anim(ParticleAnim::takeoff), 0);
                obj_set_b(o, obj::flip, 0);
                set_w(o, obj::vy, (random_draw(kRandom(3), 4660) & 255) | 256);
                set_w(o, obj::ay, 10);
                set_w(o, obj::vx, -256);
                if (odd_random(2, 5107)) {
                    set_w(o, obj::vx, 256);
                    obj_set_b(o, obj::flip, 0x20);
                }
            } else {
                if (fourth_tick(d7)) offscreen_check(o);
                move_xy(o);
                anim_step(o);
                // Tested after the step, so the sound goes with the record now showing. It is
                // pushed on each frame that the signal word is nonzero.
                if (obj_w(o, obj::anim_signal) != 0) {
                    m68k_set_low_w(M68kRegs.D0, ambient::kWingSound);
                    sound_command_push();
                }
            }
            draw3(o);
        });
}

}  // namespace tallowmere
