// The pads: two console-style port buffers (the earlier console's multi-pad
// adapter form), eight pad records read from them once a frame, and the
// players' one-byte control words built through their key assignments, the
// extra buttons and the shell's autofire. Vibration reaches no motor here.
//
// Control word: bit 0 RIGHT, 1 LEFT, 2 DOWN, 3 UP, 4 and 5 the two actions,
// 7 START; bit 6 only from a key assignment.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

constexpr int kPortBufferBytes = 34;
constexpr int kPorts = 2;
constexpr int kPortSlots = 4;
constexpr uint8_t kMultipadMark = 0x80;  // byte 1 of a port buffer with an adapter
constexpr int8_t kNoPad = -1;

// Bits of a pad record's (active high) buttons.
constexpr uint16_t kPadL2 = 0x0001, kPadR2 = 0x0002, kPadL1 = 0x0004, kPadR1 = 0x0008;
constexpr uint16_t kPadTriangle = 0x0010, kPadCircle = 0x0020, kPadCross = 0x0040, kPadSquare = 0x0080;
constexpr uint16_t kPadStart = 0x0800, kPadUp = 0x1000, kPadRight = 0x2000, kPadDown = 0x4000,
                   kPadLeft = 0x8000;

// Control-word bits.
constexpr uint8_t kControlRight = 0x01, kControlLeft = 0x02, kControlDown = 0x04, kControlUp = 0x08;
constexpr uint8_t kControlShot = 0x10, kControlCrash = 0x20, kControlStart = 0x80;

// A player's state byte while in play.
constexpr uint8_t kPlayerInPlay = 128;

extern uint8_t port_buffers[kPorts][kPortBufferBytes];
// Record (port p, slot s) at index p * 4 + s; its pad id is p << 4 | s.
extern PadRecord pad_records[kPorts * kPortSlots];

void pad_start();
void pad_read();
void input_map_update();
void pad_stick_enable(int32_t player, int32_t value);
int32_t stick_enable_players();
// The hold that stick_enable_players counts down (a continuing player sets 30).
void stick_enable_hold(int32_t frames);
// Non-zero once a joining player's pad may be taken: the pads of this
// console are there from the start, so always 1.
int32_t pad_layer_ready();
// An empty routine of the pad layer: no effect.
void pad_request_stub(int32_t value, int32_t pad);
void vibrate_player(PlayerState* player, int32_t lock, int32_t pattern);
void vibration_player_stop(PlayerState* player);
void vibration_update();
// The OR of the three players' new presses.
uint16_t players_input_any();
// Identities through which the game passes routine addresses and packed
// offset pairs.
uintptr_t as_entry(uintptr_t value);
uint32_t pack_xy(uint32_t value);

}  // namespace mira2
