/*
 * Runs a gate that waits for a stage event, slides aside once and then stands for good. Both
 * variants share one body, and the step timer ticks in every stage, so the gate's animation timing
 * goes on while it waits, moves and rests.
 */
#include "games/morevant/program/machinery/event_gate.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/program/enemies/enemy_steps.h"

namespace morevant {

namespace {

void frame_and_step() {
    enemy::next_frame();
    xr_obj_tick_timer();
}

}  // namespace

void xr_obj_slide_gate_start() {
    if (obj::f(obj::kParameter) == 0) {
        enemy::set_params(0x21, 0xB8);
        obj::f(obj::kDrawFlags) |= 6;
    } else {
        enemy::set_params(0x21, 0xBA);
        obj::f(obj::kDrawFlags) |= 5;
    }
    obj::f(obj::kRunFlags) |= 0x30;
    xr_obj_slide_gate_body();
}

void xr_obj_slide_gate_body() {
    do frame_and_step();
    while (!(obj::f(obj::kParameter) == 0 && cells::b(kStageEvents) != 0));
    // Counted down after each move, so the gate goes exactly 50 pixels.
    obj::f(kGateSlide) = 50;
    sound_command(0x48);
    rumble_request(26);
    do {
        frame_and_step();
        obj::set_w(obj::kX, obj::w(obj::kX) + 1);
    } while (--obj::f(kGateSlide) != 0);
    ++cells::b(kGateOpened);
    // The task must not return, so it idles here.
    for (;;) frame_and_step();
}

}  // namespace morevant
