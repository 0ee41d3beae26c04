// The first edition's computer-player modules: characters 0 and 4 (entries
// 12 and 16, the engine's character-0 module with the first edition's main
// routine), 1 and 2 (entries 13 and 14, the move-number design driven by the
// computer opponent's requests), 3, 5 to 8 (the engine's modules with
// the first edition's routines written over theirs), 9 to 11 (the first
// edition's own move routines over the engine's data).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

void cpu0_init();
void cpu0_main();          // word 7

void cpu1_init();
void cpu1_main();          // words 6, 7, 19, 20
int8_t cpu1_jump_attack();  // word 18
void cpu2_init();
void cpu2_main();
int8_t cpu2_jump_attack();

void cpu3_init();
void cpu3_main();           // word 7
void cpu3_special();        // word 6: the leap, else the engine's specials
int8_t cpu3_jump_attack();  // word 18: the air throws' box, then the engine's

void cpu5_init();
void cpu5_main();     // word 7
void cpu5_special();  // word 6
int8_t cpu5_jump_attack();  // word 18: the air throw's box, then the engine's

void cpu6_init();
void cpu6_main();           // word 7
void cpu6_special();        // word 6
int8_t cpu6_jump_attack();  // word 18

void cpu7_init();
void cpu7_main();     // word 7
void cpu7_special();  // word 6
int8_t cpu7_jump_attack();  // word 18
// The air grab's own check (word 3, the engine's computer jump asks it while
// the throw request is set): the air grab away from the top of the jump.
int8_t cpu7_air_grab_check();
// The throw check: true when it caught the opponent (action 3).
bool cpu7_throw_check();

void cpu8_init();
void cpu8_main();           // words 7, 19, 20
int8_t cpu8_jump_attack();  // word 18
void cpu8_slide();          // the crouching heavy kick
void cpu8_charge();         // special 0
void cpu8_dive();           // special 1
// Counts the frame's two extra timers of the computer's character 8 down
// (each to 0), once a frame of its computer frame.
void cpu8_frame_timers_tick(galvo::FighterRecord& f);
// The charge's flight range by strength (ours).
extern const int16_t kCpu8ChargeRange[3];

// Character 9's work bytes in the fighter's char_work while its module runs.
#pragma pack(push, 1)
struct Cpu9Work {
    uint8_t counter;  // special A's recovery
    uint8_t arc_sound;
    int32_t arc_vx, arc_ax;  // 16.16 per frame
    int32_t arc_vy, arc_ay;
};
struct Cpu11Work {
    uint8_t move;       // the move number
    uint8_t active;     // a move the move table runs whatever the step
    uint8_t cpu_latch;  // the computer's move latch
    uint8_t counter;    // the climb's flight frames
};
// Character 8's bytes past the engine's (the first 32 of its char_work).
struct Cpu8Work {
    uint8_t engine[32];
    int16_t charge_start_x;  // where the charge's flight began
    int16_t charge_range;    // how far it flies
    uint8_t charge_frames;   // frames it has flown
    uint8_t frame_timers[2];  // the frame's two extra timers, counted down to 0
};
struct Cpu10Work {
    uint8_t counter;  // the held strike's hold
    int16_t rush_distance;
    int16_t rush_start_x;
};
#pragma pack(pop)
static_assert(sizeof(Cpu9Work) <= sizeof(galvo::FighterRound::char_work));
static_assert(sizeof(Cpu8Work) <= sizeof(galvo::FighterRound::char_work));
Cpu8Work& cpu8_work(galvo::FighterRecord& f);
Cpu9Work& cpu9_work(galvo::FighterRecord& f);
Cpu10Work& cpu10_work(galvo::FighterRecord& f);
Cpu11Work& cpu11_work(galvo::FighterRecord& f);

void cpu9_init();
void cpu9_main();           // words 7, 19, 20
void cpu9_special();        // word 6
int8_t cpu9_jump_attack();  // word 18
void cpu9_victory();        // word 8
bool cpu9_pose_shifted(uint16_t mask, uint8_t r);

void cpu10_init();
void cpu10_main();           // word 7
void cpu10_special();        // word 6
void cpu10_special_b();      // words 19, 20
int8_t cpu10_jump_attack();  // word 18
void cpu10_victory();        // word 8

void cpu11_init();
void cpu11_main();           // word 7
void cpu11_special();        // word 6
int8_t cpu11_jump_attack();  // word 18
void cpu11_victory();        // word 8
// Word 3, the hop: back and up, a landing, a second low hop and the landing
// from a jump; it answers 0.
int8_t cpu11_hop();
// Starts entry `entry` of the module's flat animation table; a move sets the
// move number and starts its entry.
void cpu11_anim(uint8_t entry);
void cpu11_start_move(uint8_t move);
// The move of the throw record the fighter's situation picks when its test
// caught the opponent, else 0.
uint8_t cpu11_throw_check();

}  // namespace qv2
