// List-A type 120, the boss grabbers: the two hands of the boss drawn by the
// background layers (its body, list-D type 84), made by the body through
// `spawn_a_type120_pair`. They copy the body's vitality before each hit
// test, take the hits and write the damage back into it, mirror its facing,
// and climb out of view while its height word (+100) is non-zero. Side 0
// comes down, starts the title banner the first time, hovers over the
// players, lunges, sweeps the floor scattering pieces and fires volleys;
// side 1 sways high and grabs a player beyond its reach line, carries him
// and throws him for damage. At the boss's defeat side 0 shows the defeat
// panel and both leave the screen and are freed; a grabber whose body slot
// is freed or holds another type frees itself.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void boss_grabber120_update();

namespace grabber120 {
constexpr uint16_t kType = 120, kBodyType = 84;
constexpr uint32_t step = 6;             // byte: the attack program's step
constexpr uint32_t hit_step = 7;         // byte: the hit reaction's step
constexpr uint32_t side = 54;            // byte 0 or 1
constexpr uint32_t body = 96;            // long: the body (list D)
constexpr uint32_t timer = 100;          // word: the sub-state's countdown
constexpr uint32_t record = 102;         // byte: the chosen attack record's offset
constexpr uint32_t shot_delay = 103;     // byte
constexpr uint32_t shots = 104;          // byte: shots left in the volley
constexpr uint32_t edge_wait = 106;      // word: frames side 0 has waited at its edge
constexpr uint32_t light_hits = 108;     // byte: light hits taken by side 0 since its last sweep
constexpr uint32_t cool_down = 109;      // byte: after a sweep
constexpr uint32_t counter = 110;        // byte: side 0's hit accumulator, side 1's stun, the reach's re-aim delay
constexpr uint32_t message = 111;        // byte: side 0's defeat panel: 0 none, 1 armed, 0xFF shown
constexpr uint32_t held = 112;           // long: the held player's record
constexpr uint32_t banner_made = 116;    // byte: side 0 made its title banner

// The body's fields the grabbers read and write.
constexpr uint32_t body_busy = 100;   // word: the body's height; non-zero while it is off the floor
constexpr uint32_t body_order = 105;  // byte: written from the attack record (0 in every record)
constexpr uint32_t body_flash = 110;  // byte
constexpr uint32_t body_level = 112;  // byte: its low 2 bits choose the rows of the wait and reach tables

enum SubState : uint8_t { kHidden = 0, kComing = 2, kChoosing = 4, kHover = 6, kLunge = 8, kSweep = 10, kGrab = 12 };

struct AttackRecord {
    uint8_t sub_state;
    uint16_t timer;
    uint16_t direction;  // in 32ths of a turn
    uint8_t order;       // for the body's +105
};
extern const std::array<AttackRecord, 10> kAttackRecords;
// 12 rows of 16 record offsets (8 bytes a record).
extern const std::array<std::array<uint8_t, 16>, 12> kAttackChoices;
extern const std::array<uint8_t, 16> kStunTimes;
extern const std::array<uint8_t, 8> kLightHitLimits;
extern const std::array<std::array<uint16_t, 8>, 4> kWaitLimits;
extern const std::array<int16_t, 4> kReaches;
extern const std::array<int16_t, 6> kClassHeights;  // by class 0-5
extern const std::array<uint8_t, 4> kVolleyDirections;
}  // namespace grabber120

}  // namespace tallowmere
