// Views of the graphics engine for tests: pixels of video memory, counters of
// the commands executed and a log of them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

// A 16-bit pixel of video memory at (x, y) of a buffer at `offset` with rows
// of `stride` pixels (the screens and the frame image use 512).
uint16_t edram_pixel16(uint32_t offset, int x, int y, int stride = 512);
// The same pixel expanded to 8888 (red in the lowest byte), 5551 to 8 bits
// per channel as README.md says.
uint32_t edram_pixel_rgba(uint32_t offset, int x, int y, int stride = 512);

struct GeCounters {
    uint32_t lists = 0;        // lists started
    uint32_t draws = 0;        // DrawArray/DrawArrayN commands
    uint32_t primitives = 0;   // triangles and sprites drawn
    uint32_t texture_binds = 0;  // TexImage of level 0
    uint32_t clut_loads = 0;
    uint32_t clears = 0;
    uint32_t overflows = 0;    // lists that ran out of room
};
GeCounters ge_counters();
void ge_counters_reset();

// One line per executed command ("draw strip 0x80011e 4x2", "clut 1"), kept
// while the log is on.
void ge_log(bool on);
std::vector<std::string> ge_log_lines();

// Whether the renderer draws rows with its vector kernels (the default where
// the host has them) or with its scalar loops alone; the two give the same
// bytes. Returns the setting before the call.
bool vector_paths(bool on);
// Whether the vector kernels that come in AVX2 lanes use them (the default
// where the processor has them) or their SSE2 form; the same bytes again.
// Returns the setting before the call.
bool wide_lanes(bool on);
// Whether this processor has the AVX2 lanes.
bool wide_lanes_available();

// Whether draws and clears write their pixels (the default) or the engine
// takes their commands alone (counted as commands, no primitive drawn): for
// the long plays that check the game's memory and never look at a picture.
// Returns the setting before the call; NoPixels sets it off for a scope.
bool pixels(bool on);
class NoPixels {
public:
    NoPixels() : was_(pixels(false)) {}
    ~NoPixels() { pixels(was_); }
    NoPixels(const NoPixels&) = delete;
    NoPixels& operator=(const NoPixels&) = delete;

private:
    bool was_;
};

}  // namespace console::test
