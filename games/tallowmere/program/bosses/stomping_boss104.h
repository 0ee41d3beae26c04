// List-A type 104, the stomping boss: a heavy boss with a vitality gauge and
// two limbs (list-B type 28, parts.h's arm) that follow it and strike when it
// orders them. Its entrance shows off each limb; then it chooses its moves
// from a table by its distance and depth to its target: short walks in eight
// directions, hops back, jumps forward (heavy landings shake the screen and
// raise dust), standing, or ordering one limb or both to strike (three times
// after a hop back). A move chosen far from the screen's middle becomes a
// leap toward it. Blows stagger it back; at no vitality it is flung back
// (its limbs fly off), shows the stage-clear panel, bounces, releases the
// reward group, drops the crate that ends the fight, blinks and is removed.
//
// Its entrance makes both limbs or neither: with list B short of two slots it
// asks again each frame; an order to a limb that is missing (or whose slot
// another object took) is not given and not waited for.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void stomping_boss104_update();

namespace stomper {
constexpr uint16_t kType = 104, kLimbType = 28;
constexpr uint32_t timer = 96;        // byte: the move's timer (counts up while it is flung)
constexpr uint32_t variant = 97;      // byte: the small hop or jump; the order set 0, 2, 4, 6
constexpr uint32_t mode = 98;         // byte 0-6
constexpr uint32_t standing = 99;     // byte: 1 while the standing sequence already runs
constexpr uint32_t flash = 100;       // byte
constexpr uint32_t limbs_owed = 101;  // byte: 1 while the entrance waits for two list-B slots
constexpr uint32_t frames = 102;      // word: the entrance's frames
constexpr uint32_t target = 104;      // long: the target player's record
constexpr uint32_t striker = 108;     // long: the record of the player who struck last
constexpr uint32_t limb1 = 116;       // long: the limb with +54 = 0
constexpr uint32_t limb2 = 120;       // long: the limb with +54 = 2
constexpr uint32_t defeat_hit = 124;  // word: the hit word of the defeat
constexpr uint32_t orders = 6;        // byte: the three strikes' count (mode 3, order set 6)
// The limb's fields the boss writes are the arm's (parts.h: side +54, order
// flag +101, entrance mode +102, parent +112, strike word +72).
// Two words of the program outside the A5 area, set as the entrance reaches
// its 20th and 100th frames (in the image's free space below the stage-timer
// record).
constexpr uint32_t kImageIntroFlag20 = 0x5FF20, kImageIntroFlag100 = 0x5FF22;
}  // namespace stomper

// The move table: 15 rows (R / 32) of 16 (timer, move code) entries
// (stomping_boss104_tables.cpp), and the small jump's masks by difficulty / 2.
extern const std::array<kit::DecisionRow, 15> kStomperMoves;
extern const std::array<uint16_t, 8> kStomperSmallJumpMasks;

}  // namespace tallowmere
