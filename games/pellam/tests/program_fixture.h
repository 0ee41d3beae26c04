// The translated program from a clean start: every cell zero as at load,
// then the reset routine, as the port does once per module start.
#pragma once
#include <cstring>
#include <vector>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"

namespace pellam_test {

inline void machine_from_load() {
    pellam::cpu = pellam::Cpu8Regs{};
    pellam::mem = pellam::Emu8Memory{};
    pellam::port = pellam::PortCells{};
}

inline void machine_after_reset() {
    machine_from_load();
    pellam::tr_reset();
}

// Reads the command-queue entry `i` as (command << 8 | argument).
inline unsigned queue_entry(int i) { return pellam::be16(pellam::mem.command_queue + 2 * i); }

// A score as 4 BCD bytes: bcd(1234560) = 01 23 45 60.
inline void bcd(uint8_t out[4], uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<uint8_t>((value % 10) | ((value / 10) % 10) << 4);
        value /= 100;
    }
}

// The arguments of the add-score commands (4) queued so far, in order.
inline std::vector<unsigned> queued_scores() {
    std::vector<unsigned> v;
    for (int i = 0; i < pellam::kCommandEntries; ++i) {
        const unsigned e = queue_entry(i);
        if (e == pellam::kCommandFree) break;
        if ((e >> 8) == 4) v.push_back(e & 0xFF);
    }
    return v;
}

// A record made live (its state byte) at (x, y).
inline uint8_t* place_at(uint8_t* rec, uint16_t x, uint8_t y, uint8_t state = 1) {
    rec[pellam::obj::kState] = state;
    pellam::set_be16(rec + pellam::obj::kX, x);
    rec[pellam::obj::kY] = y;
    return rec;
}

}  // namespace pellam_test
