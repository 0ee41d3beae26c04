// What both of character 8's modules run: the attached objects of the
// inits, the rush, the low lunge, the leap and the slide, with what differs
// between the modules (steps, ends, sounds) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char8/char8.h"

namespace galvo {

// The computer-driven module's names for bytes of Char8Work.
#pragma pack(push, 1)
struct Char8CpuWork {
    int8_t entrance_step;
    int8_t unused0[5];
    int8_t cpu_hit_landed;
    int8_t cpu_leap_falling;
    int8_t cpu_leap_path;
    int8_t unused1[2];
    int8_t cpu_opponent_facing;
    int8_t cpu_follow_special;
    int8_t unused2;
    int8_t cpu_follow_gate;
    int8_t unused3;
    int16_t cpu_hover_timer;
};
#pragma pack(pop)
static_assert(sizeof(Char8CpuWork) == 18);
Char8CpuWork& char8_cpu_work(FighterRecord& f);

// Both inits after their descriptor: the saved palette and the two objects
// of the small-object pool linked to the fighter.
void char8_attach_objects(FighterRecord& f);

// The rush of strength `strength` by `step`.
void char8_rush_body(FighterRecord& f, uint8_t strength);
// The low lunge of strength `strength` by `step`.
void char8_lunge_body(FighterRecord& f, uint8_t strength);
// The leap of strength `strength` by `step` (and `substep` after a bounce).
void char8_leap_body(FighterRecord& f, uint8_t strength);
// The leap's motion, one frame: the straight part (`vx`, `vy`), then the arc
// term `ay` rising by it while it lasts (less 64 a frame) and falling after.
void char8_leap_move(FighterRecord& f);
// The crouching heavy kick, the slide, by `step`; strength 2's row.
void char8_slide_body(FighterRecord& f);

// The throw after its grab: at step `first` the event frame finishes it
// with `power` (GALVO's 13), at `first` + 1 event code 2 turns the fighter,
// at `first` + 2 its last frame ends it with `end`.
constexpr uint8_t kChar8ThrowPower = 13;
void char8_throw_steps(FighterRecord& f, uint8_t first, void (*end)(), uint8_t power = kChar8ThrowPower);

// `end` on the last frame, else one animation step.
void char8_end_on_last(const FighterRecord& f, void (*end)());

}  // namespace galvo
