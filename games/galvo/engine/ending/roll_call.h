// The roll call (the credits when the round-lost flag is clear): twelve
// vignettes, one per character, paced ten steps in seven frames, then the
// closing caption typed one character every two frames and a 120-frame
// finale. The vignettes' objects are roll_objects.cpp's.
#pragma once
#include <cstdint>

namespace galvo {

extern const uint8_t kRollOrder[12];
extern const uint8_t kRollPace[10];

struct RollCallState {
    uint8_t position;   // 0-11
    uint8_t character;  // the vignette's
    int8_t done;        // 0 at the start, 1 a caption shown, -1 the closing pose ended
    uint8_t pace;       // cursor into the pace pattern
    int16_t typed;      // the closing caption's count
    uint32_t steps;     // vignette steps run (for the pace)
};
extern RollCallState roll_call;

void roll_call_frame();
// The credits when the round-lost flag is clear: each edition's program
// gives it (GALVO's the roll call, games/galvo/program/ending/); its end
// moves the ending's step on.
void credits_roll_frame();
void roll_call_start();
void roll_call_run();
void roll_call_finale();
void roll_call_load();
// Banks 0 and side 0's body bank (the actor's) over pack `n`'s cells: the
// first pack's at 0x6CEE0, the second's (from position 8 on) at 0x30FC4.
void roll_actor_bank_set(int n);
void roll_scene_start();
void roll_scene_hold();
void roll_scene_objects();
void roll_scene_next();
void roll_scene_spawn();
void roll_portrait_spawn();
void roll_scene_colours();
void roll_typewriter(int32_t count);

// The roll call's object types (effect types 80 to 84), run by the engine's
// effect runner.
void roll_actor();
void roll_projectile();
void roll_caption();
void roll_backdrop();
void roll_portrait();

// The characters' tables that side 0's fighter table receives at each
// vignette's start: the animation-set table (word 11) and the body-box table
// (word 15, six box-table words), which the actor reads.
const uint32_t* roll_anim_sets(int character);
const uint32_t* roll_body_boxes(int character);

// The closing caption's entries (12 from entry 40).
constexpr int kRollCaptionEntry = 40;
constexpr int kRollCaptionCells = 12;

}  // namespace galvo
