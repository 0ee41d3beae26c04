// A compile-time writer of script blocks (engine/scripts.h): frame records,
// calls, gotos and ends appended to a fixed array, each step giving the
// script position of what it wrote, so that a family's scripts and the
// tables of their positions are built together as constants.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

template <uint32_t N>
struct ScriptWriter {
    std::array<int16_t, N> words{};
    uint32_t count = 0;
    uint32_t block = 0;  // the block's id (routine_id of the family's segment)

    constexpr explicit ScriptWriter(uint32_t block_id) : block(block_id) {}

    // The position of the next word written.
    constexpr ScriptPos here() const { return script_pos(block, count * 2); }

    // A frame record with its own velocity.
    constexpr ScriptPos frame(int duration, int sprite, int attr, int vx, int vy) {
        const ScriptPos p = here();
        put(duration), put(sprite), put(attr), put(vx), put(vy);
        return p;
    }
    // A frame record with a velocity command (a direction, kVelocityKeep or
    // kVelocityStill).
    constexpr ScriptPos frame_cmd(int duration, int sprite, int attr, int command) {
        return frame(duration, sprite, attr, kScriptVelocityCommand, command);
    }
    constexpr ScriptPos call(uint32_t routine) {
        const ScriptPos p = here();
        put(kScriptCall), put(script_low(routine)), put(script_high(routine));
        return p;
    }
    constexpr ScriptPos go(ScriptPos target) {
        const ScriptPos p = here();
        put(kScriptGoto), put(script_low(target)), put(script_high(target));
        return p;
    }
    constexpr ScriptPos end() {
        const ScriptPos p = here();
        put(kScriptEnd);
        return p;
    }

private:
    constexpr void put(int w) {
        if (count >= N) throw "script block too small";  // a compile-time error in a constant
        words[count++] = static_cast<int16_t>(w);
    }
};

// The script table's entry of a writer's block: the words written.
template <uint32_t N>
constexpr ScriptBlock block_of(const ScriptWriter<N>& w) {
    return {w.words.data(), w.count};
}

}  // namespace mira2
