/*
 * Carries character 8's special moves, slide, throw ending and victory pose as state machines,
 * each call doing one frame's work selected by `step`, or by `substep` inside a stage. A body
 * expects `step` to be 0 when the move starts, sets speeds and animation on the way into a stage,
 * then tests animation events, landing, walls or contact to leave it. Pad-driven and
 * computer-driven fighters share the bodies, but their private state lies in two layouts over the
 * same `char_work` bytes, so those accesses branch on control. The leap passes its falling and
 * path bytes between its helpers through a copied pair.
 */
#include "games/galvo/engine/characters/char8/char8_moves.h"

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int32_t kRushSound = 61;
constexpr uint8_t kLungeSet = 44, kLeapSet = 43, kSlideSet = 37;
// 0x94 joins the bits 0x80, 0x10 and 0x04, which the follow-up punch after a bounce tells apart.
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kPunches = 0x94;
constexpr int32_t kDrift = 0x50000;

bool cpu(const FighterRecord& f) { return f.pad_driven == 0; }

// The crouching flag of the opponent's running frame.
bool crouching(const FighterRecord& o) {
    // A fighter with no running frame counts as not crouching, so the leap then aims with the
    // standing or airborne heights.
    const auto* frame = reinterpret_cast<const FighterFrame*>(o.anim.get());
    return frame != nullptr && frame->crouching != 0;
}

// The leap's bytes: the pad-driven module's and the computer's are others.
struct LeapBytes {
    int8_t falling, path;
};
// The result is a copy: a change takes effect only once `leap_bytes_put` writes it back to the
// layout this fighter's control uses.
LeapBytes leap_bytes(FighterRecord& f) {
    if (cpu(f)) return {char8_cpu_work(f).cpu_leap_falling, char8_cpu_work(f).cpu_leap_path};
    return {char8_work(f).leap_falling, char8_work(f).leap_path};
}
void leap_bytes_put(FighterRecord& f, const LeapBytes& b) {
    if (cpu(f)) {
        char8_cpu_work(f).cpu_leap_falling = b.falling, char8_cpu_work(f).cpu_leap_path = b.path;
    } else {
        char8_work(f).leap_falling = b.falling, char8_work(f).leap_path = b.path;
    }
}

int16_t hover_left(FighterRecord& f) { return cpu(f) ? char8_cpu_work(f).cpu_hover_timer : char8_work(f).hover_timer; }
void hover_put(FighterRecord& f, int16_t v) {
    if (cpu(f)) {
        char8_cpu_work(f).cpu_hover_timer = v;
    } else {
        char8_work(f).hover_timer = v;
    }
}

}  // namespace

// Speeds are 8.8 and positions 16.16, hence the factor 256. `vx` and `vy` stay constant while `ay`
// is added as a shrinking extra climb. From 1024 it adds 4 pixels, then 3.75, and so on down to 0,
// about 34 pixels in all.
void char8_leap_move(FighterRecord& f) {
    LeapBytes b = leap_bytes(f);
    f.x += int32_t(f.vx) * 256;
    f.y += int32_t(f.vy) * 256;
    if (b.falling == 0) {
        f.y += int32_t(f.ay) * 256;
        f.ay = int16_t(f.ay - 64);
        // The switch comes only when `ay` passes below 0, so the frame with `ay` at exactly 0
        // still counts as rising. Restarting from 0 makes the fall mirror the climb.
        if (f.ay < 0) f.ay = 0, b.falling = 1;
    } else {
        f.y -= int32_t(f.ay) * 256;
        f.ay = int16_t(f.ay + 64);
    }
    leap_bytes_put(f, b);
}

namespace {

void leap_land(const FighterRecord& f) { end_by_control(f, player_to_landing, player_move_end_land); }

// The screen-edge side for the bounce: 0 near the left of the view, 1 near
// its right, -1 neither.
int edge_side(const FighterRecord& f) {
    const int32_t cx = camera.x_px();
    if (f.x_px() < cx + 96) return 0;
    if (f.x_px() > cx + 288) return 1;
    return -1;
}

// The low four random bits pick one of the mask's 16 bits, so the number of set bits gives the
// odds: 0x5555 has eight, for 8 in 16.
bool bit_of(uint16_t mask) { return ((mask >> (random_byte() & 15)) & 1) != 0; }

// The drift of the fall-back and the bounce: 5 pixels a frame with left or right.
void drift(FighterRecord& f) {
    if (f.buttons & kLeft) f.x -= kDrift;
    if (f.buttons & kRight) f.x += kDrift;
}

// Picks the facing first, because the sign of the speeds follows from it. Facing 0 travels right
// and 1 travels left, so taking the edge side as the facing sends the fighter away from that edge.
void bounce_start(FighterRecord& f, uint8_t strength, uint8_t opponent_facing) {
    const int e = edge_side(f);
    const bool sideways = (f.buttons & (kLeft | kRight)) != 0;
    if (cpu(f)) {
        f.facing = uint8_t(e >= 0 ? e : bit_of(0x5555) ? 1 : 0);
    } else if (e >= 0 && !sideways) {
        // For a pad-driven fighter a held direction outranks the screen edge, so the edge decides
        // only when neither left nor right is held.
        f.facing = uint8_t(e);
    } else if (sideways) {
        f.facing = (f.buttons & kLeft) ? 1 : 0;
    } else {
        const uint8_t r = uint8_t(random_byte() & 15);
        // Not an even choice: 4 of the 16 values give facing 0 and the other 12 give 1, which
        // makes travel to the left three times as frequent.
        f.facing = (r == 1 || r == 3 || r == 5 || r == 7) ? 0 : 1;
    }
    f.frame_new() = 1;
    LeapBytes b = leap_bytes(f);
    b.path = 1;
    leap_bytes_put(f, b);
    const bool same = opponent_facing == f.facing;
    // Facing the same way as the opponent did at contact gives the faster bounce, 2304 / 256 = 9
    // pixels a frame against 6.5.
    f.vx = int16_t(same ? 2304 : 1664);
    f.ax = int16_t(same ? 80 : 78);
    f.vy = 2048;
    f.ay = 128;
    // The bounce travels against the facing.
    if (f.facing == 1) f.vx = int16_t(-f.vx), f.ax = int16_t(-f.ax);
    // Set 44's neighbour 43 keeps the bounces at variants 3 to 5 for the pad and 9 to 11 for the
    // computer; 6 to 8 are the follow-up punches and 12 is the fall-back.
    player_anim_set(kLeapSet, uint8_t((cpu(f) ? 9 : 3) + strength));
}

void fall_back_start(FighterRecord& f) {
    if (cpu(f)) {
        const int e = edge_side(f);
        if (e >= 0) f.facing = uint8_t(e ^ 1);
        // The computer's sign is the reverse of the pad's below. At the left edge `e` is 0, facing
        // becomes 1 and the speed +896, again away from the edge; away from both edges the current
        // facing is kept.
        f.vx = int16_t(f.facing == 1 ? 896 : -896);
    } else {
        if (f.buttons & kLeft) {
            f.facing = 1;
        } else if (f.buttons & kRight) {
            f.facing = 0;
        } else {
            f.facing = bit_of(0x5555) ? 1 : 0;
        }
        f.vx = int16_t(f.facing == 1 ? -896 : 896);
    }
    f.frame_new() = 1;
    LeapBytes b = leap_bytes(f);
    // Path 0 makes the last stage of the leap use the plain fall; `bounce_start` stores 1 to
    // select `after_bounce`.
    b.path = 0;
    leap_bytes_put(f, b);
    f.ax = 5;
    f.vy = 1280;
    f.ay = 72;
    player_anim_set(kLeapSet, 12);
}

void leap_aim(FighterRecord& f) {
    const FighterRecord& o = *f.opponent.get();
    // Multiplying the distance by 8 in 8.8 covers it in 256 / 8 = 32 frames: an opponent 64 pixels
    // away gives 512, or 2 pixels a frame. The aim is taken once and does not follow the opponent
    // later.
    f.vx = int16_t((o.x_px() - f.x_px()) * 8);
    const auto& heights = cpu(f) ? char8_cpu_leap_heights : char8_leap_heights;
    // Airborne is tested first, so it wins over a crouching frame; a character number outside the
    // table uses column 0.
    const int table = o.airborne ? 2 : crouching(o) ? 1 : 0;
    const int h = heights[table][o.character < kCharacters ? o.character : 0];
    const int d = o.y_px() + h - f.y_px();
    // The climb uses the same 32-frame scale but is capped: 144 * 8 = 1152, so a higher target
    // gets no more than 4.5 pixels a frame before the arc term is added.
    f.vy = int16_t(d <= 144 ? d * 8 : 1152);
    f.ay = 1024;
    // Contact left from an earlier attack must be cleared here, or the fourth stage would take it
    // for a hit of this leap.
    f.connected = 0;
    leap_bytes_put(f, {0, 0});
}

// After the bounce: the pad-driven drift and follow-up punch, the
// computer's plain fall.
void after_bounce(FighterRecord& f) {
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    if (f.substep() == 0) {
        player_anim_step();
        // The two controls read the event in opposite senses: the computer's opening ends at the
        // first nonzero event, the pad's at the first zero one. No movement happens until then.
        const bool ends = cpu(f) ? frame_event(f) != 0 : frame_event(f) == 0;
        if (ends) f.substep() = 1;
        return;
    }
    if (!cpu(f) && f.substep() == 1) {
        drift(f);
        player_anim_step();
        if (const uint16_t p = f.buttons & kPunches) {
            // Substep 2 allows one follow-up per bounce: it shuts off both the drift and this
            // button test until landing.
            f.substep() = 2;
            ++round_work.attack_counter;
            // With several punches held the order decides: 0x80 gives 6, else 0x10 gives 7, else
            // 8, so 0x14 gives 7.
            player_anim_set(kLeapSet, uint8_t(p & 0x80 ? 6 : p & 0x10 ? 7 : 8));
        }
    } else if (!cpu(f)) {
        player_anim_step();
    }
    obj_move_accel_current();
    if (f.edge_contact != 0) f.vx = 0;
    if (player_land_check()) leap_land(f);
}

}  // namespace

void char8_end_on_last(const FighterRecord& f, void (*end)()) {
    if (frame_last(f)) {
        end();
    } else {
        player_anim_step();
    }
}

// Works on steps relative to `first`, so a caller can put its own opening before it; the pad
// module passes 1 after its step 0 has set the animation.
void char8_throw_steps(FighterRecord& f, uint8_t first, void (*end)(), uint8_t power) {
    if (f.step == first) {
        if (frame_event(f) != 0) {
            throw_finish(0, uint8_t(f.facing ^ 1), power, 0);
            f.step = uint8_t(first + 1);
        } else {
            player_anim_step();
        }
    } else if (f.step == first + 1) {
        player_anim_step();
        if (frame_event(f) == 2) {
            // The turn waits for event 2, after `throw_finish` has already been given the opposite
            // side. `facing_wanted` is set to match so the two agree when the throw ends.
            f.facing ^= 1;
            if (!cpu(f)) f.frame_new() = 1;
            f.facing_wanted = f.facing;
            f.step = uint8_t(first + 2);
        }
    } else {
        char8_end_on_last(f, end);
    }
}

FighterRecord& char8_fighter() { return *hot_state().current_fighter.get(); }
// This and the next accessor view the same bytes with different layouts, so the one used must
// match the fighter's control.
Char8Work& char8_work(FighterRecord& f) { return *reinterpret_cast<Char8Work*>(f.char_work); }
Char8CpuWork& char8_cpu_work(FighterRecord& f) { return *reinterpret_cast<Char8CpuWork*>(f.char_work); }

void char8_attach_objects(FighterRecord& f) {
    f.palette_saved = f.palette;
    console::Ref32<ObjectHead>* links[2] = {&f.attached_object, &f.attached_object2};
    for (console::Ref32<ObjectHead>* link : links) {
        SmallRecord* o = obj_alloc_small();
        // When the pool has no free record the link is left as it was and the next one is still
        // tried, so users of the links must accept a missing object.
        if (o == nullptr) continue;
        o->in_use = 1;
        o->owner = &f;
        o->palette = int16_t(f.side == 1 ? 20 : 5);
        *link = o;
    }
}

void char8_companion_refresh(FighterRecord& f) {
    ObjectHead* o = f.attached_object.get();
    if (o == nullptr) return;
    o->in_use = 1;
    o->owner = &f;
    o->palette = int16_t(f.side == 1 ? 20 : 5);
}

void char8_rush_body(FighterRecord& f, uint8_t strength) {
    Char8Work& w = char8_work(f);
    if (strength > 2) strength = 2;
    // The computer's steps skip the sound step: its step n is step n + 1 here.
    const int step = cpu(f) && f.step > 0 ? f.step + 1 : f.step;
    // Converts back to the stored numbering: for the computer `to(5)` stores 4, which the next
    // call reads as 5. Writing `f.step` directly is right only in the pad-driven branches.
    auto to = [&](int s) { f.step = uint8_t(cpu(f) ? s - 1 : s); };
    const uint8_t set = cpu(f) ? char8_rush_sets[strength] : uint8_t(w.rush_anim);
    switch (step) {
    case 0:
        if (cpu(f)) {
            to(2);
            sound_play(0, kRushSound, f.side);
        } else {
            f.step = 1;
            w.rush_anim = int8_t(char8_rush_sets[strength]);
        }
        // `set` was read before `rush_anim` was filled in, so the pad's first frame has to read
        // the field again.
        player_anim_set(cpu(f) ? set : uint8_t(w.rush_anim), 0);
        break;
    case 1:
        f.step = 2;
        sound_play(0, kRushSound, f.side);
        break;
    case 2:
        if (!frame_last(f)) {
            player_anim_step();
            break;
        }
        to(3);
        f.vy = 1024, f.ay = 192, f.ax = 0;
        f.vx = int16_t(toward_facing(f, char8_rush_speeds[strength]));
        hover_put(f, char8_rush_hover[strength]);
        f.airborne = 1;
        player_anim_set(set, 1);
        break;
    case 3:
        // The rise lasts until the vertical speed turns negative; the hover then zeroes `vy` and
        // `ay` so that the fighter travels level.
        if (f.vy >= 0) {
            obj_move_accel_current();
            break;
        }
        f.vy = 0, f.ay = 0;
        to(4);
        player_anim_set(set, 2);
        f.palette = int16_t(f.palette + 2);
        if (cpu(f)) obj_move_accel_current();
        break;
    case 4: {
        const int16_t left = hover_left(f);
        hover_put(f, int16_t(left - 1));
        // The test uses the count before the decrement, so a hover of n lasts n frames, and a wall
        // ahead ends it early. Restoring `ay` then starts the descent from zero vertical speed.
        if (left == 1 || wall_ahead(f, true)) {
            to(5);
            f.ay = 192;
            player_anim_set(set, 1);
        } else {
            player_anim_step();
            // The shift does not pile up for the pad, since `char8_input_track` restores the saved
            // palette except during hit stop in this stage.
            if (!cpu(f)) f.palette = int16_t(f.palette + 2);
        }
        obj_move_accel_current();
        break;
    }
    case 5:
        if (player_land_check()) {
            if (!cpu(f)) f.airborne = 0;
            to(6);
            player_anim_step();
        } else {
            obj_move_accel_current();
        }
        break;
    default: char8_end_on_last(f, cpu(f) ? player_move_end_stand : player_to_stand); break;
    }
}

void char8_lunge_body(FighterRecord& f, uint8_t strength) {
    if (strength > 2) strength = 2;
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kLungeSet, strength);
        [[fallthrough]];
    case 1:
        if (cpu(f)) attack_swing_sound(2);
        if (frame_event(f) != 0) {
            player_anim_step();
            break;
        }
        f.step = 2;
        f.vy = 512, f.ay = 48;
        f.vx = int16_t(toward_facing(f, cpu(f) ? 2048 : char8_lunge_speeds[strength]));
        // The acceleration points against the facing and so opposes the lunge's forward speed.
        f.ax = int16_t(toward_facing(f, -16));
        f.airborne = 1;
        player_anim_step();
        if (!cpu(f)) attack_swing_sound(2);
        break;
    case 2:
        // Landing counts only once the fighter is descending; otherwise the ground it has just
        // left could end the lunge at take-off.
        if (f.vy < 0 && player_land_check()) {
            f.step = 3;
            f.airborne = 0;
            f.frame_timer() = 1;
            player_anim_step();
            break;
        }
        // A frame with a nonzero event is held while airborne, until landing steps past it.
        if (frame_event(f) == 0) player_anim_step();
        obj_move_accel_current();
        break;
    default: char8_end_on_last(f, cpu(f) ? player_move_end_crouch : player_to_crouch); break;
    }
}

void char8_leap_body(FighterRecord& f, uint8_t strength) {
    if (strength > 2) strength = 2;
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kLeapSet, cpu(f) ? char8_cpu_leap_variants[strength] : strength);
        // The pad-driven leap aims one call later, while the computer's falls through and aims at
        // once.
        if (!cpu(f)) break;
        [[fallthrough]];
    case 1:
        f.step = 2;
        leap_aim(f);
        break;
    case 2:
        if (frame_event(f) == 0) f.step = 3, f.airborne = 1;
        player_anim_step();
        break;
    case 3:
    case 4: {
        char8_leap_move(f);
        if (player_land_check()) {
            leap_land(f);
            break;
        }
        if (f.step == 3) {
            if (wall_ahead(f, true)) f.vx = 0;
            // Contact is not looked at until an event opens step 4, so the first part of the
            // flight cannot turn into a bounce.
            if (frame_event(f) != 0) {
                f.step = 4;
            } else {
                player_anim_step();
            }
            break;
        }
        if (f.edge_contact != 0) f.vx = 0;
        if (f.connected != 0) {
            f.step = 5;
            // The facing is saved at contact because the bounce is chosen only after the contact
            // animation ends, when the opponent may have turned.
            const uint8_t facing = f.opponent.get() != nullptr ? f.opponent.get()->facing : 0;
            if (cpu(f)) {
                char8_cpu_work(f).cpu_opponent_facing = int8_t(facing);
            } else {
                char8_work(f).hit_opponent_facing = int8_t(facing);
            }
            f.frame_timer() = 1;
            // `after_bounce` waits while hit stop is set, so a leftover count would delay the
            // bounce.
            f.hit_stop = 0;
            player_anim_step();
        }
        break;
    }
    case 5: {
        if (!frame_last(f)) {
            player_anim_step();
            break;
        }
        f.step = 6;
        f.substep() = 0;
        const FighterRecord* o = f.opponent.get();
        // A negative `connected`, a height under 64 pixels or an opponent with dizziness pending
        // gives the fall-back; any other contact gives the bounce.
        if (f.connected < 0 || f.y_px() < 64 || (o != nullptr && o->dizzy_pending)) {
            fall_back_start(f);
        } else {
            const int8_t seen = cpu(f) ? char8_cpu_work(f).cpu_opponent_facing : char8_work(f).hit_opponent_facing;
            bounce_start(f, strength, uint8_t(seen));
        }
        break;
    }
    default:
        if (leap_bytes(f).path == 1) {
            after_bounce(f);
            break;
        }
        if (!cpu(f)) drift(f);
        obj_move_accel_current();
        if (f.edge_contact != 0) f.vx = 0;
        if (f.vy < 0 && player_land_check()) {
            leap_land(f);
        } else {
            player_anim_step();
        }
        break;
    }
}

void char8_slide_body(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kSlideSet, 2);
        break;
    case 1:
        player_anim_step();
        if (frame_event(f) != 0) {
            f.vx = int16_t(toward_facing(f, char8_slide[2][0]));
            f.ax = int16_t(toward_facing(f, char8_slide[2][1]));
            f.step = 2;
        }
        break;
    case 2:
        // The animation is not stepped while sliding, so the pose holds until the speed reaches
        // exactly 0; the next frame record is then set by hand.
        player_slide_decel();
        if (f.vx == 0) {
            player_frame_set(f.anim.get() + kFighterFrameSize);
            f.frame_new() = 1;
            f.step = 3;
        }
        break;
    default: char8_end_on_last(f, cpu(f) ? player_move_end_crouch : player_to_crouch); break;
    }
}

}  // namespace galvo

namespace galvo {

void char8_victory() {
    FighterRecord& f = char8_fighter();
    // The setup below runs once; later calls only advance the pose.
    if (f.substep() != 0) {
        player_anim_step();
        return;
    }
    f.substep() = 1;
    win_pose_flag = 1;
    f.finished = 1;
    f.facing = f.facing_wanted;
    // The masks are complements. With one round won, 0x1044 has three bits set, so pose 1 comes up
    // for 3 of 16 values; otherwise it does for 13 of 16.
    const uint16_t mask = f.rounds_won == 1 ? 0x1044 : 0xEFBB;
    const uint8_t pose = bit_of(mask) ? 1 : 0;
    player_anim_set(32, pose);
    if (pose == 0) f.half_width = 50;
}

}  // namespace galvo
