// The diving boss's animation sets (our own, in the records of
// player_animations.h; sequence n starts at record n). The record's extra
// word goes to +48: its high byte is the event code the handler waits on (4 =
// the hitting frames of the strike and the dive), its low byte the wing-beat
// mark (1 on the frame a wing beat sounds).
#pragma once
#include <cstdint>

namespace tallowmere {

enum DiverAnimSet : int {
    kAnimDiverHover,   // 0: a loop of two frames of 6 ticks, the beat on the first
    kAnimDiverLift,    // 0: the same loop
    kAnimDiverStrike,  // 0: wind-up 8, the hit 8 (event 4), recovery 6, then the end
    kAnimDiverDive,    // 0: the wind-up 6 then the dive (event 4) held; 4: the dive held
    kAnimDiverCarry,   // 0: a loop of two frames of 4 ticks
    kAnimDiverGround,  // 0: a loop of two frames of 8 ticks
    kAnimDiverRun,     // 0: a loop of two frames of 4 ticks
    kDiverAnimSets
};

constexpr uint16_t kDiverBeat = 0x0001, kDiverEvent4 = 0x0400;

// The host address of table s (a number outside the sets takes table 0).
uint32_t diver_anim_table(int s);

}  // namespace tallowmere
