// List-A types 32 and 36, the lobber and the lobber squad: light enemies that
// fall to one hit, keep near the middle of the screen, stop to lob missiles
// (list-C type 4) and, after a fixed number of throws, walk out of the nearer
// side. The lobber chooses its moves by its place on the screen and its depth
// against its target; the squad's leader makes two followers that copy its
// moves, and when it falls a follower takes over.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/enemies/enemy_kit.h"

namespace tallowmere {

// The type handlers (A0 = the slot; A0 and D7 kept).
void lobber_run();  // type 32
void squad_run();   // type 36

namespace lobber {
constexpr uint32_t role = 54;           // byte, type 36: 0 leader, 4 and 8 followers
constexpr uint32_t variant = 72;        // word 0, 2, 4
constexpr uint32_t timer = 100;         // byte
constexpr uint32_t item_kind = 101;     // byte 0 or 3
constexpr uint32_t action = 103;        // byte: 0 walk, 1 throw, 2 wait, 3 leave
constexpr uint32_t walking = 104;       // byte: the walk animation already runs
constexpr uint32_t throws = 105;        // byte
constexpr uint32_t active_frames = 106; // word, type 36: frames in routine 2
constexpr uint32_t target = 108;        // long: the target's record
constexpr uint32_t striker = 112;       // long: the record of the player who hit it
constexpr uint32_t link1 = 116;         // long: leader's first follower / follower's leader
constexpr uint32_t link2 = 120;         // long: leader's second follower (0 = none)
constexpr uint16_t kType = 32, kSquadType = 36;
constexpr uint16_t kMissileType = 4;    // list C
}  // namespace lobber

enum LobberAction : uint8_t { kLobberWalkAction, kLobberThrowAction, kLobberWaitAction, kLobberLeaveAction };

// Decision rows: 16 (timer, code) pairs. Type 32: 9 rows, 3 x screen band +
// depth band; type 36: 3 rows by screen band.
using LobberPair = kit::DecisionPair;
using LobberRow = kit::DecisionRow;
extern const LobberRow kLobberRows[9];
extern const LobberRow kSquadRows[3];
// Walk velocities (vx, vz) by direction 0-8.
extern const int16_t kLobberWalk[9][2];
// By variant +72 / 2: drop table and points entry.
extern const uint16_t kLobberDropTables[3];
extern const uint16_t kLobberPoints[3];

}  // namespace tallowmere
