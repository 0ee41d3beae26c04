// The scroll clock: one pixel every second frame while scrolling is on and no
// pause is pending or running; every 16 pixels the staged row goes into the
// tile ring and the streamer is asked for the next one.
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/scroll.h"

#include <cstring>

namespace vantrel {

uint8_t scroll_control = 0;
uint16_t scroll_clock = 0;
uint16_t scroll_clock_copy = 0;
uint8_t pace_tick = 0;
uint8_t tile_ring[kRingBytes] = {};
uint16_t ring_write = 0;
uint8_t staged_row[kRingRowBytes] = {};
uint8_t stream_flags = 0;

void scroll_clock_step() {
    if ((pause_state & 3) != 0 || (scroll_control & 1) == 0) return;
    const bool odd = (scroll_control & 2) != 0;
    scroll_control ^= 2;
    if (odd) return;
    ++scroll_clock;
    scroll_clock_copy = scroll_clock;
    if ((scroll_clock & 0x7F) == 0) pace_tick = 1;
    if ((scroll_clock & 15) == 0) {
        std::memcpy(&tile_ring[ring_write], staged_row, kRingRowBytes);
        stream_flags |= 1;
    }
}

}  // namespace vantrel
