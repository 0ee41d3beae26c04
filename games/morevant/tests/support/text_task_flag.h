// The text task's state as a test sets it: the test programs are linked with
// morevant::text_task_running wrapped (games/morevant/CMakeLists.txt), so the
// program's question (the form token's) reads this flag, false unless a test
// sets it.
#pragma once

namespace morevant {

bool& text_task_flag();

}  // namespace morevant
