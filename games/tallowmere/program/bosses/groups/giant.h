// The giant: a heavy boss of list A with two entrances and one body of code.
// Type 76 drops in from its starting height, lands with a shake, sets its own
// vitality and gauge and starts its music; type 136 walks in with the X speed
// its maker gave it for 40 frames (the boss pair of boss_entry.h makes two,
// linked as partners, with the pair's vitality and gauge). Then both fight in
// ten patterns chosen from a table by the target's distance and depth: walks
// with thudding footfalls, a jump out of the view that crashes down amid
// falling objects (and lunges toward the target's depth), a guarded blow, a
// grab that slams the held player up to twice and throws him, a hop back, a
// pause, a wait for a player, a jump back toward the view, a rush and a jump
// with a throw in a fixed direction. Hits stagger it (a flinch or a
// knock-back) unless its frame is armoured or its own blow is live; at no
// vitality it falls, shows the stage-clear panel (on stage 5 each giant, else
// the last standing), blinks 60 frames, hides 240 and is removed; the last
// removal outside stage 5 ends the stage.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handlers (A0 = the slot; A0 and D7 kept).
void giant76_update();   // the drop-in entrance
void giant136_update();  // the walk-in entrance

namespace giant {
constexpr uint16_t kDropInType = 76, kWalkInType = 136;
constexpr uint32_t variant = 54;     // byte: 0 attack table A, else table B
constexpr uint32_t armour = 48;      // byte: 2 on armoured frames
constexpr uint32_t mark = 49;        // byte: the animation's event mark
constexpr uint32_t target = 100;     // long: the target player's record
constexpr uint32_t striker = 104;    // long: the record of the player who struck last
constexpr uint32_t partner = 108;    // long: the partner giant
constexpr uint32_t pattern = 112;    // byte 0-9
constexpr uint32_t count = 113;      // byte: the step's countdown (counts up in a descent)
constexpr uint32_t walking = 114;    // byte: 1 = the walk animation already runs
constexpr uint32_t flash = 115;      // byte: frames of the flash after a hit
constexpr uint32_t grabbed = 116;    // byte: 1 when the grip caught a player
constexpr uint32_t slams = 117;      // byte
constexpr uint32_t landings = 118;   // byte: in a series of lunges
constexpr uint32_t impact = 119;     // byte: 1 when the live blow struck a player
constexpr uint32_t saved_hit = 120;  // word: the hit word of the defeat
constexpr uint32_t last = 122;       // byte: 1 when this defeat left no giant standing
constexpr uint32_t crate_owed = 123; // byte: 1 while stage 5's reward crate waits for list D
constexpr uint16_t kThrownType = 36; // list C: the object thrown from the jumps
constexpr uint8_t kPerDefeatStage = 5, kStrongStage = 14;
}  // namespace giant

// The tables of the type (giant_tables.cpp).
struct GiantChoice {
    uint8_t duration;  // frames of a walk, 0 for a pattern
    uint8_t code;      // 0-7 a walk in that direction, 8-16 pattern code - 7
};
using GiantChoiceTable = std::array<std::array<GiantChoice, 16>, 9>;
extern const GiantChoiceTable kGiantChoicesA, kGiantChoicesB;
struct GiantHoldOffset {
    int16_t dx, dy;
};
// By class group (classes 0, 2 and 3; class 1; class 4) and row (+49 / 4).
extern const std::array<std::array<GiantHoldOffset, 5>, 3> kGiantHoldOffsets;
// By difficulty / 2.
extern const std::array<uint8_t, 8> kGiantBlowFirstWait, kGiantBlowSecondWait, kGiantRushWindUp;

}  // namespace tallowmere
