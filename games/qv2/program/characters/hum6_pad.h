// The first edition's human-player module of character 6 (module table
// entry 6): a button window gating the command grab, the grab on the rare
// chance, a stance move on two punches pressed together, the grabbing
// attacks with their own throw box, the leaping special's numbers.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

#pragma pack(push, 1)
struct Hum6Work {
    uint8_t window;       // button window: the command grab needs it open
    uint8_t combo_count;  // the punch-combination byte
    uint8_t stance;       // the stance move runs
    uint8_t hold_row;     // the grab's hold parameters (rows 0 to 3)
    uint16_t hold_time;
    uint8_t direction;    // set: the raw pad did not hold 0x2000 at the grab
    uint8_t special_phase;
    uint8_t pick;         // the random pick
    uint8_t holding;      // the grab caught into a hold
    uint8_t grab_low;     // the grab is a crouching one
    uint8_t slam_frozen;  // the jumping slam holds its frame
};
#pragma pack(pop)
static_assert(sizeof(Hum6Work) <= sizeof(galvo::FighterRound::char_work));

Hum6Work& hum6_work(galvo::FighterRecord& f);

constexpr uint8_t kHum6StanceFrames = 60;
constexpr int32_t kHum6StanceSound = 60;
extern const uint8_t kHum6RandomPicks[32];
extern const uint16_t kHum6HoldTimes[4];

void hum6_init();
uint8_t hum6_attack_stand();   // word 1
uint8_t hum6_attack_crouch();  // word 2
int8_t hum6_attack_jump();     // word 3
void hum6_special();           // word 6
void hum6_main();              // word 7
// The command grab of `strength`: the throw's result (0 refused).
int32_t hum6_command_grab(uint8_t strength);
void hum6_random_pick();

}  // namespace qv2
