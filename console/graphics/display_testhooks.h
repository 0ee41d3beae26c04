// Test hooks of the display: frames presented, and the foreground answer.
#pragma once
#include <cstdint>

namespace console::test {

// Frames presented: changes of the shown buffer taken at a vertical blank or
// set at once.
uint32_t presented_frames();
// The next `calls` calls of IsForeground return 0, then 1 again.
void script_background(int calls);

}  // namespace console::test
