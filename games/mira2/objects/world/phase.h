// A phase of the play frame. The frame is a chain of phase routines: each
// returns the routine of the next phase, null ending the chain; the stage flow
// calls them in turn (world_frame_begin first, the object pass last, which
// returns world_frame_begin again).
#pragma once
#include <cstddef>

namespace mira2 {

struct PhaseRoutine {
    using Fn = PhaseRoutine (*)();
    Fn fn = nullptr;

    constexpr PhaseRoutine() = default;
    constexpr PhaseRoutine(std::nullptr_t) {}      // NOLINT: null ends the chain
    constexpr PhaseRoutine(Fn f) : fn(f) {}        // NOLINT: a phase names its next by the routine
    explicit constexpr operator bool() const { return fn != nullptr; }
    PhaseRoutine operator()() const { return fn(); }
    friend constexpr bool operator==(PhaseRoutine a, PhaseRoutine b) { return a.fn == b.fn; }
};

}  // namespace mira2
