// Wave group A (its runner, tr_run_wave_a, is in group_runner.h).
#pragma once

namespace pellam {

// After every action of a wave A member: a member whose flag3 is set (its
// last hit point) and that is not destroyed takes the damaged look for good.
void tr_hit_flash();

}  // namespace pellam
