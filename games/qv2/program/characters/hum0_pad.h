// The first edition's human-player module of characters 0 and 4 (module
// table entries 0 and 4): its work laid after the engine's character-0 work,
// which the engine's special and throw bodies read.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/motion_commands.h"

namespace qv2 {

#pragma pack(push, 1)
struct Hum0Work {
    galvo::Char0Work base;  // the detectors' state and what the bodies read
    uint8_t window;         // special-input window: motions complete only while open
    uint8_t pending;        // the special last begun (0, 1, 2)
};
#pragma pack(pop)
static_assert(sizeof(Hum0Work) <= sizeof(galvo::FighterRound::char_work));

Hum0Work& hum0_work(galvo::FighterRecord& f);

void hum0_init();
uint8_t hum0_attack_stand();   // word 1
uint8_t hum0_attack_crouch();  // word 2
int8_t hum0_attack_jump();     // word 3
void hum0_special_input();     // word 5
// The special bodies (word 6): the engine's over this edition's spinning-kick
// speeds and recovery table, with the character's projectile type.
void hum0_special_move();
const galvo::MotionProfile& hum0_profile(uint8_t character);
void hum0_main();              // word 7
// A special without a motion from the pressed button; false when the press
// stays the normal attack (special 0 with the projectile on screen).
bool hum0_random_special();

}  // namespace qv2
