// What the loop's tests watch of the frame's order: the engine steps the
// loop calls (the wireless link and game steps, the exchange's hold and
// release, the card's start-up, the ending text's stop), each noted by name
// as it runs. The test program is linked with those steps wrapped
// (games/galvo/CMakeLists.txt): a call from another unit runs the wrapper,
// which notes it and runs the step itself.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace galvo_test::loop_spy {

extern std::vector<std::string> calls;
// Past kNotes notes no more are kept (the tests clear the list first).
constexpr size_t kNotes = 4096;

}  // namespace galvo_test::loop_spy
