// The first edition's human-player module of character 3: two charge
// specials (A: hold away, then toward alone and a punch, projectile type 3;
// B: hold down, then up and a kick, a jumping move), their gates by the
// move's frame count and the frame's marks, the late special, the random
// special, the first edition's attack variants. Its init is the module
// table's entry 3 (`char3_pad_init`, with the projectile slot).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

#pragma pack(push, 1)
struct Hum3Charge {
    uint8_t state;  // 0 to 4
    uint8_t timer;
    uint8_t window;
    uint8_t counter;
    uint8_t strength;
};
struct Hum3Work {
    Hum3Charge across;   // special A
    uint8_t between;     // the byte the init clears with the two charges
    Hum3Charge upward;   // special B
    uint8_t pending;     // 0 A, 1 B, 2 the late special
    uint8_t move_frames;  // frames of the current move
    uint8_t move_start;
    uint8_t throw_hold;   // a standing throw's frames of a direction held still to go
};
#pragma pack(pop)
static_assert(sizeof(Hum3Work) <= sizeof(galvo::FighterRound::char_work));

Hum3Work& hum3_work(galvo::FighterRecord& f);

extern const uint8_t kHum3HoldTimes[4];  // by charge_level
// A direction held this many frames through a standing throw charges special A.
constexpr uint8_t kHum3ThrowHold = 60;
constexpr uint8_t kHum3MarkNoB = 36, kHum3MarkNoSpecial = 66;

// Installs the module's descriptor and clears the charges (the init's body;
// `char3_pad_init` adds the projectile slot).
void hum3_install();
uint8_t hum3_attack_stand();   // word 1
uint8_t hum3_attack_crouch();  // word 2
int8_t hum3_attack_jump();     // word 3
void hum3_charge_input();      // word 5
void hum3_special();           // word 6
void hum3_main();              // word 7
void hum3_victory();           // word 8, the round winner's sequence
// The gates and starts; true when the special began.
bool hum3_special_allowed(int type);
bool hum3_try_special_a();
bool hum3_try_special_b();
bool hum3_late_special();

}  // namespace qv2
