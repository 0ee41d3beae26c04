// The message scene actors (scene_actors.h).
#include "games/tallowmere/program/bosses/scene_actors.h"

#include "games/tallowmere/data/animations/drop_boss_animations.h"
#include "games/tallowmere/program/bosses/dropping_boss.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage_objects/message_windows.h"

namespace tallowmere {

namespace {

using namespace scene_actor;

// Runs small timelines for list-F objects, which wait, sound, move or animate and then open a
// list-D message window. The routine byte picks setup, running or freeing, and within the running
// part the sub-state byte picks the step while the word timer at +96 times it. The messengers and
// the carried item go through actor(), which pairs a setup with a run function; types 52 and 100
// read the routine byte themselves. A step moves on only after its window was really made, so a
// full list D delays the scene without losing the message.
constexpr uint16_t kArrivalSound = 19;
constexpr uint8_t kStrollMotion = 24;

// The sound code travels in the low word of D0 and the call runs on the given object, so D0 does
// not keep its old low word across this helper.
void sound(uint32_t o, uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    on_object(o, sound_command_push);
}
void start(uint32_t o, int set, int sequence) { anim_start(o, drop_boss_anim_table(set), sequence); }
uint8_t state(uint32_t o) { return obj_b(o, obj::sub_state); }
void to(uint32_t o, uint8_t s) { obj_set_b(o, obj::sub_state, s); }

// A message window from list D's lower half; 0 when that half is full.
uint32_t open_window(uint8_t number) {
    // The allocator hands the new slot back in A1, so the caller's A1 is saved here and put back
    // before the carry result is acted on.
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_d_low();
    const bool full = m68k_cs();
    const uint32_t w = M68kRegs.A1;
    M68kRegs.A1 = a1;
    if (full) return 0;
    obj_set_b(w, obj::active, 1);
    obj_set_w(w, obj::type, kWindowType);
    obj_set_b(w, message_window::number, number);
    return w;
}

// The delayed animation at camera X + 192 and camera Y + `dy`; 0 when list F
// is full (it is then simply left out).
uint32_t delayed_animation(uint8_t offset, int dy = 128) {
    const uint32_t d = spawn_f(kDelayedAnimType);
    if (d == 0) return 0;
    obj_set_w(d, obj::x_pixel, static_cast<uint16_t>(camera_x() + 192));
    obj_set_w(d, obj::y_pixel, static_cast<uint16_t>(camera_y() + dy));
    obj_set_w(d, 96, 8);
    obj_set_b(d, 54, offset);
    return d;
}

// The timeline's end: the window, then its delayed animation. False when
// list D had no slot: nothing is made and the caller asks again next frame.
bool open_message(uint8_t number, int offset, int dy = 128) {
    if (open_window(number) == 0) return false;
    // Offset 0 is a real choice, used by the flashing messenger, so only a negative offset leaves
    // the animation out. Its result is ignored: with list F full the message still counts as
    // opened.
    if (offset >= 0) delayed_animation(static_cast<uint8_t>(offset), dy);
    return true;
}

// A countdown step whose end opens the message: on a full list D the timer
// stays at its last frame, so the end comes again on the next frame.
bool countdown_to_message(uint32_t o, uint8_t number, int offset) {
    if (!count_w(o, timer)) return false;
    if (open_message(number, offset)) return true;
    obj_set_w(o, timer, 1);
    return false;
}

// Routine 0 waits 130 frames without drawing, and routine 2 then shows the first animation for 150
// frames. After that window 1 opens and the second animation runs until the typewriter cell
// becomes non-zero. Sub-state 4 keeps drawing but no longer steps the animation.
void timed_actor(uint32_t o) {
    if (obj_b(o, obj::routine) == 0) {
        if (state(o) == 0) {
            to(o, 2);
            obj_set_w(o, timer, 130);
            sound(o, 15);
        } else if (count_w(o, timer)) {
            obj_set_b(o, obj::routine, 2);
            to(o, 0);
            obj_set_w(o, timer, 150);
            start(o, kTimedActorFirst, 0);
        }
        return;
    }
    switch (state(o)) {
    case 0:
        anim_step(o);
        if (count_w(o, timer)) {
            if (open_window(1) == 0) {
                // The timer goes back to 1 while the sub-state stays 0, so the countdown ends
                // again on the next frame and the window is asked for once more.
                obj_set_w(o, timer, 1);
                break;
            }
            to(o, 2);
            // The cell is cleared as the window opens, so that a value left by an earlier text
            // cannot end sub-state 2 on its first look.
            a5_ww(kTypewriterDone, 0);
            sound(o, 12);
            start(o, kTimedActorSecond, 0);
        }
        break;
    case 2:
        if (a5_rw(kTypewriterDone) != 0) to(o, 4);
        anim_step(o);
        break;
    default:
        break;
    }
    draw3(o);
}

// Sub-states 0 and 6 have no exit in this function: the step to 2, which starts the fall, and the
// step to 8, which starts the arrival sound and the 80-frame wait, must be written from outside.
void carried_item(uint32_t o) {
    switch (state(o)) {
    case 0:
        // A link that gives no object leaves the item where it last was. Otherwise it copies the
        // carrier's position every frame, with Z one higher.
        if (const uint32_t c = object_at(obj_l(o, carrier))) {
            obj_set_w(o, obj::x_pixel, obj_w(c, obj::x_pixel));
            obj_set_w(o, obj::y_pixel, obj_w(c, obj::y_pixel));
            obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(obj_ws(c, obj::z_pixel) + 1));
        }
        break;
    case 2:
        to(o, 4);
        set_w(o, obj::vy, -256);
        set_w(o, obj::ay, -4);
        start(o, kCarriedItemAnim, 1);
        break;
    case 4:
        if (move_y(o)) {
            to(o, 6);
            start(o, kCarriedItemAnim, 2);
        }
        break;
    case 8:
        to(o, 10);
        obj_set_w(o, timer, 80);
        sound(o, kArrivalSound);
        break;
    case 10:
        if (count_w(o, timer)) to(o, 12);
        anim_step(o);
        break;
    case 12:
        // The sub-state stays 12 until the window is made, so no timer has to be wound back here.
        if (open_message(3, 8)) to(o, 14);
        break;
    default:  // 6 waits for its carrier, 14 has ended
        break;
    }
    draw3(o);
}

// Waits 60 frames beyond the left edge, walks for 128 frames, stands for 16 and then opens message
// 2. It is drawn in all of these steps, including the wait.
void strolling_messenger(uint32_t o) {
    switch (state(o)) {
    case 0:
        if (count_w(o, timer)) {
            to(o, 2);
            obj_set_w(o, timer, 128);
            sound(o, kArrivalSound);
        }
        break;
    case 2:
        move_xz(o);
        anim_step(o);
        if (count_w(o, timer)) {
            to(o, 4);
            obj_set_w(o, timer, 16);
            start(o, kStrollerAnim, 0);
        }
        break;
    case 4:
        if (countdown_to_message(o, 2, 4)) to(o, 6);
        break;
    default:
        break;
    }
    draw3(o);
}

void waiting_messenger(uint32_t o) {
    switch (state(o)) {
    case 0:
        // The actor stands at X 1840, so a camera past 1616 puts it less than 224 pixels from the
        // left edge. The 90-frame timer from setup starts to count only after this.
        if (static_cast<uint16_t>(camera_x()) > 1616) {  // unsigned
            to(o, 2);
            sound(o, kArrivalSound);
        }
        break;
    case 2:
        if (count_w(o, timer)) to(o, 4);
        break;
    case 4:
        if (open_message(5, 12, a5_b(kVersionByte) != 0 ? 128 : 144)) to(o, 6);
        break;
    default:
        break;
    }
    draw3(o);
}

void flashing_messenger(uint32_t o) {
    switch (state(o)) {
    case 0: {
        // The count comes before the parity test, and the test before the reload. From 90 the
        // first frame leaves 89 and draws nothing, the next leaves 88 and draws, which makes the
        // actor flicker.
        const bool ended = count_w(o, timer);
        if ((obj_w(o, timer) & 1) == 0) draw3(o);
        if (ended) {
            to(o, 2);
            obj_set_w(o, timer, 90);
        }
        // This step has already decided about drawing, so it leaves before the common draw call
        // below, which would end the flicker.
        return;
    }
    case 2:
        if (countdown_to_message(o, 0, 0)) to(o, 4);
        break;
    default:
        break;
    }
    draw3(o);
}

// Routine 0 sets up (its own `setup`), routine 2 runs `run`, routine 4 frees.
template <typename Setup, typename Run>
void actor(Setup setup, Run run) {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    // Setup and run never share a frame: setup writes routine 2, and the first run step and the
    // first drawing come on the next call.
    switch (obj_b(o, obj::routine)) {
    case 0: return setup(o);
    case 2: return run(o);
    default: return free_f(o);
    }
}

}  // namespace

void obj_type_f52() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    // Routines 0 and 2 both belong to timed_actor, which has its own opening wait, so the freeing
    // test is made here and not through actor().
    if (obj_b(o, obj::routine) >= 4) return free_f(o);
    timed_actor(o);
}

void obj_type_f56() {
    actor(
        [](uint32_t o) {
            // Neither the position nor the carrier link is set here. The carrier at +112 must be
            // written by whoever makes the slot.
            obj_set_b(o, obj::routine, 2);
            start(o, kCarriedItemAnim, 0);
        },
        carried_item);
}

void obj_type_f60() {
    actor(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            obj_set_b(o, obj::draw_flags, 2);
            obj_set_b(o, obj::flip, 32);
            obj_set_w(o, timer, 60);
            // The start is 32 pixels left of the camera, so the walk in direction 2 brings the
            // actor into view from outside.
            obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() - 32));
            obj_set_w(o, obj::z_pixel, 96);
            obj_set_w(o, obj::y_pixel, 0);
            obj_set_b(o, obj::direction, 2);
            m68k_set_low_w(M68kRegs.D0, kStrollMotion);
            on_object(o, obj_set_motion_table_a);
            start(o, kStrollerAnim, 1);
        },
        strolling_messenger);
}

void obj_type_f64() {
    actor(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            obj_set_w(o, timer, 90);
            obj_set_w(o, obj::x_pixel, 1840);
            obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(camera_y() + 96));
            obj_set_w(o, obj::y_pixel, 0);
            start(o, kWaiterAnim, 0);
        },
        waiting_messenger);
}

void obj_type_f68() {
    actor(
        [](uint32_t o) {
            obj_set_b(o, obj::routine, 2);
            obj_set_w(o, timer, 90);
            obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(camera_x() + 304));
            obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(camera_y() + 96));
            obj_set_w(o, obj::y_pixel, 0);
            sound(o, kArrivalSound);
            start(o, kFlasherAnim, 0);
        },
        flashing_messenger);
}

void obj_type_f100() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    if (obj_b(o, obj::routine) != 0) return free_f(o);
    // The window is asked for before the animation, so a failed try leaves nothing behind and can
    // be repeated with the routine still 0. After success routine 2 makes the next call free the
    // slot.
    const uint32_t w = open_window(4);
    if (w == 0) return;  // asked for again next frame
    obj_set_b(o, obj::routine, 2);
    // The window receives the animation's address, or 0 when list F had no room for it.
    obj_set_l(w, message_window::requester, delayed_animation(16));
}

}  // namespace tallowmere
