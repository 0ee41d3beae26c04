// The first edition's human-player module of character 7 (module table entry
// 7): two motion specials with a punch (projectile types 1 and 2), a
// one-frame special-input window, a motionless special, the throw check with
// its own boxes, and the dive refused at the top of the jump.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

#pragma pack(push, 1)
struct Hum7Detector {
    uint8_t position;
    uint8_t timer;
    uint8_t completed;
};
struct Hum7Work {
    uint8_t window;  // special-input window: a motion completes only while it is nonzero
    Hum7Detector detectors[2];
    uint8_t pending;    // the special begun: 0 or 1
    uint8_t dive_dir;   // 1, 2 kick (facing right, left); 0, 3 punch
    uint8_t special_step_count;  // special 0's frames after its release
    uint8_t hold_counter;  // the hold throw's frames left
    uint8_t voice_timer;   // frames to a special's second voice
};
#pragma pack(pop)
static_assert(sizeof(Hum7Work) <= sizeof(galvo::FighterRound::char_work));

Hum7Work& hum7_work(galvo::FighterRecord& f);

// The game's character data: the standing and crouching distance tables
// (punch light, medium, heavy, kick light, medium, heavy) and the completion
// thresholds by strength.
extern const int16_t kHum7StandDistances[6];
extern const int16_t kHum7CrouchDistances[6];
extern const int16_t kHum7Thresholds[3];
constexpr uint16_t kHum7RecoveryFrames = 40;
// Character 7's hold, both modules': the struggle set-up (37; 12 and 9), a
// drain of 10 with 2 hits, 32 pixels ahead at height 86 with sound 41 on
// every frame with an event code, a drain that lands ending it; 180 frames
// at most.
extern const HoldNumbers kChar7Hold;
constexpr uint8_t kChar7HoldFrames = 180;

void hum7_init();
uint8_t hum7_attack_stand();   // word 1
uint8_t hum7_attack_crouch();  // word 2
int8_t hum7_attack_jump();     // word 3
void hum7_special_input();     // word 5
void hum7_special();           // word 6
void hum7_main();              // word 7
// The motionless special; false when the press stays the normal attack (a
// kick, or a projectile on screen).
bool hum7_random_special();

}  // namespace qv2
