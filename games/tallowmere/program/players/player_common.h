// What every player handler shares: field access on the record, the input
// bytes, the animation start by class and weapon level, the voice, the
// player handlers' random word, and calls of the shared services with the
// record in A0.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/player_animations.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/players/player_cells.h"

namespace tallowmere {

// The record's fields (p = the record's host address).
inline uint8_t pb(uint32_t p, uint32_t f) { return obj_b(p, f); }
inline uint16_t pw(uint32_t p, uint32_t f) { return obj_w(p, f); }
inline int16_t pws(uint32_t p, uint32_t f) { return obj_ws(p, f); }
inline uint32_t plong(uint32_t p, uint32_t f) { return obj_l(p, f); }
inline void set_pb(uint32_t p, uint32_t f, uint32_t v) { obj_set_b(p, f, v); }
inline void set_pw(uint32_t p, uint32_t f, uint32_t v) { obj_set_w(p, f, v); }
inline void set_pl(uint32_t p, uint32_t f, uint32_t v) { obj_set_l(p, f, v); }

// Mode, sub-mode, state and sub-state in one write of the long at +4.
inline void player_mode_set(uint32_t p, uint8_t mode, uint8_t sub_mode, uint8_t state, uint8_t sub_state) {
    set_pl(p, pl::kMode, player_mode_long(mode, sub_mode, state, sub_state));
}
// State and sub-state in one write of the word at +6.
inline void player_state_set(uint32_t p, uint8_t state, uint8_t sub_state) {
    set_pw(p, pl::kState, static_cast<uint32_t>(state) | static_cast<uint32_t>(sub_state) << 8);
}

// Velocities to 0 with their accelerations (the longs at +20, +24, +28: a
// velocity word and the acceleration word above it): all three axes, or one.
inline void player_axis_stop(uint32_t p, uint32_t velocity) { set_pl(p, velocity, 0); }
inline void player_stop(uint32_t p) {
    player_axis_stop(p, pl::kVx);
    player_axis_stop(p, pl::kVy);
    player_axis_stop(p, pl::kVz);
}

inline int player_number(uint32_t p) { return pb(p, pl::kIndex) % kPlayerCount; }
// The class as the five-entry tables index it (player_records.h).
inline int player_class(uint32_t p) { return player_class_index(p); }
inline bool player_on_ground(uint32_t p) { return pw(p, pl::kYPixel) == 0; }
inline bool player_facing_left(uint32_t p) { return pb(p, pl::kFacing) != 0; }

// The player's input bytes: this frame's and the frame before's.
inline uint8_t player_input(uint32_t p) { return a5_b(static_cast<uint16_t>(kFrameInputs + player_number(p))); }
inline uint8_t player_input_last(uint32_t p) {
    return a5_b(static_cast<uint16_t>(kFramePrevious + player_number(p)));
}
inline uint8_t player_new_presses(uint32_t p) {
    return static_cast<uint8_t>(player_input(p) & ~player_input_last(p));
}
inline bool controls_frozen() { return (a5_b(kFreezeByte) & 0x80) != 0; }

// Runs a service with A0 = the record; A0 holds the record again afterwards.
void with_record(uint32_t p, M68kRoutine routine);
// Starts sequence `seq` of animation set `set` for the record's class and
// weapon level (`obj_anim_set`).
void player_anim(uint32_t p, int set, int seq);
// One animation step (`obj_anim_step`); true when the sequence has ended.
bool player_anim_step(uint32_t p);
// Queues a sound code (`sound_command_push`).
void player_sound(uint16_t code);
// The entry voice at its frame: while +130 is set and the running frame's
// number is the class's voice frame, +130 = 0 and sound 123 + player.
void player_voice(uint32_t p);
// The old value of the players' random word A5+0x8F1E, which then steps by
// a fixed addend.
uint16_t player_random();

// The services of the objects part on the record.
void player_move_xy(uint32_t p);
void player_move_xz(uint32_t p);
// Screen clamp: true when X was moved.
bool player_keep_in_window(uint32_t p);
// Map collision: the attribute left in +78 (0 without contact).
uint8_t player_map_collide(uint32_t p);

}  // namespace tallowmere
