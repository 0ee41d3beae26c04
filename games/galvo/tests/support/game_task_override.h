// A body a test gives the game task in place of the attract cycle, null for
// the cycle. The test program is linked with the game task wrapped
// (games/galvo/CMakeLists.txt): every start of the task from another unit
// (the boot task's edition set-up, the game over's edition reload) runs the
// wrapper, which runs the test's body when one is set.
#pragma once

namespace galvo {

extern void (*game_task_override)();

// Whether a task slot's routine is the game task: the wrapper the other
// units start, or the task itself (which the game task's own unit starts).
bool is_game_task(void (*entry)());

}  // namespace galvo
