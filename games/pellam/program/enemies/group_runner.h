// How an enemy group is run: the runner walks the group's records and calls
// each live record's action through the group's handler table; the action
// dispatchers pick their step routine; the explosion action that most groups
// share; and the runners of the groups.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"

namespace pellam {

// Runners, once a frame each from tr_objects_update.
void tr_run_wave_a();
void tr_run_wave_b();
void tr_run_wave_c();
void tr_run_wave_f();
void tr_run_wave_e();
void tr_run_large_shots();
void tr_run_wave_g();

// An empty step.
void tr_nothing();

// The runner of a group: work[0] counts down from the record count; for each
// record with a non-zero state, a = action number, b = step, carry = bit 7 of
// the number, and the handler table runs entry number + 1 (255 runs entry 0).
// Then `after` (may be null) and tr_clear_check. An action number without an
// entry runs nothing.
void run_group(uint8_t* first, int count, const Routine* table, size_t entries, Routine after);

// An action dispatcher: b = the record's step, carry = its bit 7, then the
// step's routine from the action's run of `count` entries. A step without an
// entry runs nothing.
void run_step(const Routine* steps, size_t count);

// Record fields of the record in x.
inline uint8_t& field(int offset) { return cpu.x[offset]; }
inline uint8_t action_number() { return cpu.x[obj::kAction]; }
inline uint8_t action_step() { return cpu.x[obj::kAction + 1]; }
inline void set_step(uint8_t step) { cpu.x[obj::kAction + 1] = step; }
inline void set_action(uint8_t number, uint8_t step) {
    cpu.x[obj::kAction] = number;
    cpu.x[obj::kAction + 1] = step;
}
inline void next_step() { ++cpu.x[obj::kAction + 1]; }
// Reads entry `index` of a list of `n` scripts; null outside it.
template <size_t N>
inline const uint8_t* pick(const uint8_t* const (&list)[N], unsigned index) {
    return index < N ? list[index] : nullptr;
}

// The explosion action of a group: its script lists, by owner (0, 1), for
// walkers by owner and then heading 0..4.
struct Explosion {
    const uint8_t* const* plain;  // two scripts, or two rows of five
    const uint8_t* const* bonus;
    bool by_heading;
};
// Step 0 (plain) and step 4 (bonus): the script, timer2 = 32, step 1.
void explode_start(const Explosion& e, bool bonus);
// Step 1: timer2 - 1; animation while it runs; at 0 the next step.
void explode_count();
// Step 2: state 255 (vanish), the next step.
void explode_vanish();
// The free step: state 0, action 0x0000, the live counter - 1.
void explode_free(uint8_t& live);

}  // namespace pellam
