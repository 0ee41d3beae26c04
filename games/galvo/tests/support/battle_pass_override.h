// A body a test gives the versus mode's fight pass, null for the mode's own
// (the round's judgement, the battle work, the hit check). The test programs
// are linked with galvo::versus_battle_pass wrapped
// (games/galvo/CMakeLists.txt): the task's call runs the wrapper, which runs
// the test's body when one is set.
#pragma once

namespace galvo {

extern void (*versus_battle_pass_override)();

}  // namespace galvo
