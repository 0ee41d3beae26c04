// The map streamer (slot 4): every second frame, when the scroll clock wants
// a row, the next 8-byte map row is expanded through the metatiles into the
// staged row and the one after it is read from the stage map. Rows count in
// sections of 16; the palettes switch at fixed sections, the boss part runs
// its section states, and section 68 ends the stage.
#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/media/data_files.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/platform/game_interface.h"

namespace vantrel {

// Feeds the tile ring from the stage map, one row per request of the scroll clock. A step expands
// the waiting staging row into staged_row, moves ring_write to where the clock will copy it, and
// loads the following map row into staging. Between these it counts rows and sections, which
// decide the palette and, at a part's end mark, the next map part. section_flags carries the
// progress through the boss part from one call to the next. At section 68 the stage advances and
// the streamer task exits.
uint8_t map_staging[kStagingBytes] = {};
// Byte offset of the staging row to expand next. It steps by 8 and wraps from 248 to 0 by its
// 8-bit size, which gives 32 rows.
uint8_t map_read = 0;
uint8_t row_in_section = 0;
uint8_t scroll_section = 0;
uint8_t section_flags = 0;
uint8_t stage_end_count = 0;
StageMaps stage_maps = {};
const uint8_t* map_pointer = nullptr;
const uint8_t* saved_map_pointer = nullptr;

namespace {

constexpr int kApproachSection = 67;
constexpr int kEndSection = 68;

// An end mark is never expanded as tiles by itself being reached: the step looks for a replacement
// row, and the mark's third byte can also clear flag 0x40.
bool part_end(const uint8_t* row) { return row[0] == 0xFF && row[1] == 0xFF; }

// The palette of the stage group (every fourth stage 0).
uint8_t stage_palette() { return (stage_index & 3) == 3 ? 0 : data::kStagePalettes[(stage_index >> 2) & 7]; }

void palette_set(uint8_t selector) {
    palette_selector = selector;
    palette_selector_copy = selector;
    palette_pair_reload();
}

// The boss part's choice of the map part to go on with.
const uint8_t* boss_part_choice(const uint8_t* current) {
    // Bit 0x80 selects this route while the low four bits are 0. The first request plays the saved
    // part, later ones repeat boss1, and 0x40 notes that a choice was made until an end mark with
    // a third byte above 191 clears it.
    if ((section_flags & 0x80) != 0 && (section_flags & 0x0F) == 0) {
        const uint8_t* next = current;
        if ((section_flags & 0x40) == 0) {
            if ((section_flags & 0x20) == 0) {
                section_flags |= 0x60;
                next = saved_map_pointer;
                saved_map_pointer = stage_maps.loop;
            } else {
                section_flags |= 0x40;
                if ((section_flags & 0x10) == 0) next = stage_maps.boss1;
            }
        }
        // Setting all three low bits skips the steps for sections 64 to 66 below, and the nonzero
        // low bits also close this route for good.
        if ((section_flags & 0x10) != 0 && row_in_section == 8) {
            scroll_section = 66;
            section_flags |= 0x07;
            next = stage_maps.boss2;
        }
        return next;
    }
    // The ordinary route runs once through bits 0x01, 0x02 and 0x04: jump to section 64 with the
    // saved part, the loop map at row 8 of section 65, boss2 at row 8 of section 66.
    if (scroll_section != kApproachSection) {
        if ((section_flags & 0x04) == 0) {
            if (scroll_section == 66 && row_in_section == 8) {
                section_flags |= 0x04;
                return stage_maps.boss2;
            }
            if ((section_flags & 0x02) == 0) {
                if (scroll_section != 65) {
                    if ((section_flags & 0x01) == 0) {
                        scroll_section = 64;
                        section_flags |= 0x01;
                        return saved_map_pointer;
                    }
                } else if (row_in_section == 8) {
                    section_flags |= 0x02;
                    return stage_maps.loop;
                }
            }
        }
        return current;
    }
    // The count lets the approach start once per stage; stage_background_setup resets it.
    if (row_in_section == 8 && stage_end_count == 0) {
        ++stage_end_count;
        end_state = 1;
        approach_delay = 33;
        wave_spawner_pause(480);
        retreat = 1;
        section_flags |= 0x08;
        return stage_maps.last;
    }
    return current;
}

// The map pointer stays inside the map image: a part that runs on past its
// end goes back to the loop map.
const uint8_t* in_image(const uint8_t* p) {
    // A whole row must fit, so a pointer less than one row before the image's end is refused too.
    if (p == nullptr || p < data::kMapImage || p + data::kMapRowBytes > data::kMapImage + data::kMapImageSize)
        return stage_maps.loop;
    return p;
}

}  // namespace

void map_row_expand(const uint8_t* row, uint8_t* staged) {
    for (int c = 0; c < 4; ++c) {
        // Each cell is a low-first word whose low 12 bits number the metatile: bytes 0x34, 0x81
        // give 0x134, with bit 15 set for mirroring. The modulo keeps the number inside the table.
        const int m = (row[2 * c] | (row[2 * c + 1] & 0x0F) << 8) % data::kMetatileCount;
        const uint8_t high = row[2 * c + 1];
        const uint8_t* tiles = data::kMetatiles + 8 * m;
        for (int t = 0; t < 4; ++t) {
            // Mirroring reverses the four tiles and also toggles each tile's own flip bit 0x40;
            // reversing alone would leave the tiles unflipped.
            const int from = (high & 0x80) != 0 ? 3 - t : t;
            uint8_t attr = tiles[2 * from + 1];
            if ((high & 0x80) != 0) attr ^= 0x40;
            if ((high & 0x40) != 0) attr ^= 0x20;
            staged[4 * c + t] = tiles[2 * from];
            staged[16 + 4 * c + t] = attr;
        }
    }
}

void map_streamer_step() {
    if ((stream_flags & 1) == 0 || (stream_flags & 0x40) != 0) return;
    map_row_expand(&map_staging[map_read], staged_row);
    // Moved only now because the clock has already copied the previous staged row to the old
    // position.
    ring_write = static_cast<uint16_t>((ring_write + kRingRowBytes) % kRingBytes);
    map_read = static_cast<uint8_t>(map_read + 8);
    row_in_section = (row_in_section + 1) & 15;
    if (row_in_section == 0) {
        // Sections 14 and 15 alternate until the boss part's choice jumps to 64 or 66.
        scroll_section = scroll_section == 15 ? 14 : static_cast<uint8_t>(scroll_section + 1);
        if (scroll_section == 2) palette_set(stage_palette());
        if (scroll_section == 13) palette_set(0);
        if (scroll_section == kApproachSection) palette_set(2);
    }
    map_pointer = in_image(map_pointer);
    const uint8_t* row = map_pointer;
    if (part_end(row)) {
        if (row[2] > 191) section_flags &= static_cast<uint8_t>(~0x40);
        if (scroll_section < 8) {
            row = scroll_section == 0 ? stage_maps.loop
                  : scroll_section == 1 ? stage_maps.section1
                                        : stage_maps.section2;
        } else {
            row = boss_part_choice(row);
        }
    } else {
        // With 0x40 set the choice is asked on ordinary rows too, so the jump to section 66
        // needn't wait for an end mark.
        if ((section_flags & 0x40) != 0) row = boss_part_choice(row);
        if (scroll_section == kEndSection) stage_end();
    }
    // Checked again because the row may have been replaced by a stage map or the saved pointer.
    row = in_image(row);
    for (int i = 0; i < data::kMapRowBytes; ++i) map_staging[map_read + i] = row[i];
    map_pointer = row + data::kMapRowBytes;
    stream_flags &= static_cast<uint8_t>(~1);
}

void map_streamer_task() {
    for (;;) {
        map_streamer_step();
        // A row is due at most every 32 frames, so polling every second frame leaves ample time.
        task_sleep(2);
    }
}

void stage_advance() {
    scroll_control = 0;
    // Must be 0 before the background setup below, which picks its two map blocks by this section.
    scroll_section = 0;
    if (stage_counter < 99) ++stage_counter;
    // After stage 47 the index returns to 32, while the values shown and recorded stop at 31. The
    // background uses the low five bits, so index 32 looks like stage 0.
    stage_index = stage_index + 1 >= 48 ? 32 : static_cast<uint8_t>(stage_index + 1);
    const uint8_t shown = stage_index > 31 ? 31 : stage_index;
    start_stage = shown;
    if (shown > best_stage) {
        best_stage = shown;
        if (best_stage > 14) game_event_hook(7, 1);
    }
    stage_background_setup(stage_index & 31);
    stage_end_flags |= kStageAdvanced;
}

void stage_end() {
    stage_advance();
    task_exit();
}

}  // namespace vantrel
