// The play frame's chain of phases: each phase routine returns the next
// (the world frame's start, the players' input step and update, the shot
// pass, the object pass, which returns the world frame's start again); a
// null routine ends the chain. The stage flow calls them in turn.
#pragma once
#include <cstddef>

namespace mira2 {

struct ChainStep {
    using Fn = ChainStep (*)();
    Fn next = nullptr;

    constexpr ChainStep() = default;
    constexpr ChainStep(std::nullptr_t) {}   // NOLINT: null ends the chain
    constexpr ChainStep(Fn f) : next(f) {}   // NOLINT: a phase names its next by the routine
    explicit constexpr operator bool() const { return next != nullptr; }
    ChainStep operator()() const { return next(); }
    friend constexpr bool operator==(ChainStep a, ChainStep b) { return a.next == b.next; }
};
using ChainRoutine = ChainStep::Fn;
// The world frame's name for a step of the chain.
using PhaseRoutine = ChainStep;

}  // namespace mira2
