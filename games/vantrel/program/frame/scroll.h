// The background scroll and the map streamer: the background scrolls one
// pixel every second frame; every 16 pixels the scroll clock copies the next
// prepared tile row into the 32-row tile ring the scroll layer draws and asks
// the streamer (slot 4) for the row after it. The streamer reads the stage map
// as 8-byte map rows, expands each into 16 tiles through the metatile table,
// switches palettes at fixed sections, runs the boss part's section states
// and ends the stage.
#pragma once
#include <cstdint>

namespace vantrel {

// Bit 0 scrolling on; bit 1 toggles every frame (every second frame
// advances). 0 at every pass and when a stage ends.
extern uint8_t scroll_control;
// Pixels scrolled, and the copy the game flow reads.
extern uint16_t scroll_clock;
extern uint16_t scroll_clock_copy;
// 1 every 128 scroll steps; the stage script clears it.
extern uint8_t pace_tick;

// 32 rows of 16 tile codes then 16 attributes; written at ring_write.
constexpr int kRingRowBytes = 32;
constexpr int kRingBytes = 32 * kRingRowBytes;
extern uint8_t tile_ring[kRingBytes];
extern uint16_t ring_write;
extern uint8_t staged_row[kRingRowBytes];
// 32 map rows of 8 bytes, read at map_read.
constexpr int kStagingBytes = 256;
extern uint8_t map_staging[kStagingBytes];
extern uint8_t map_read;
// Bit 0 a new row is wanted; bit 6 streaming held.
extern uint8_t stream_flags;
extern uint8_t row_in_section;
extern uint8_t scroll_section;
// The boss part's states: bit 7 reached, 0-3 its steps, 4 second boss map
// wanted, 5 first return done, 6 loop map in use.
extern uint8_t section_flags;
extern uint8_t stage_end_count;

// The stage's map parts (rows of 8 bytes; a row starting 0xFF 0xFF ends a
// part).
struct StageMaps {
    const uint8_t* loop;
    const uint8_t* section1;
    const uint8_t* section2;
    const uint8_t* boss1;
    const uint8_t* boss2;
    const uint8_t* last;
};
extern StageMaps stage_maps;
extern const uint8_t* map_pointer;
extern const uint8_t* saved_map_pointer;

// The frame task calls it first thing each frame.
void scroll_clock_step();
// Task entry, slot 4.
[[noreturn]] void map_streamer_task();
// One 8-byte map row into the 32-byte staged-row layout.
void map_row_expand(const uint8_t* row, uint8_t* staged);
// The streamer's step: one row when one is wanted.
void map_streamer_step();
// The stage has ended (from the streamer).
[[noreturn]] void stage_end();
// The advance stage_end makes, without the task's end.
void stage_advance();

}  // namespace vantrel
