/*
 * Sets up a stage's picture, tasks and starting position. The title draw puts up the stage's texts
 * and tile blocks and, part way through, calls the stage's own setup from a table; stages 3 and 4
 * share one more setup for their rotating plane. Section placement and music start are separate
 * entry points driven by the stage and section cells. Helpers take their arguments in the emulated
 * A, X and Y, so each register is loaded just before its call.
 */
#include "games/morevant/program/stage/stage_setups.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenery/banded_background.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/stage/stage_texts.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/program/video/byte_tilemap.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kStage = 0x028D, kSection = 0x028F, kScriptedSegment = 0x0292, kDemoMode = 0x1FB9;
constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kRightLimit = 0x19E6, kLowerLimit = 0x19E8;
constexpr uint16_t kPlaneSourceEntry = 34 * 7;  // unpack table offset: $7F:6000, 0x2000 bytes

void text(uint8_t entry) {
    *reg_y.w = entry;
    xr_text_draw();
}
void block(uint8_t offset) {
    *reg_a.w = offset;
    xr_vram_upload_by_offset();
}
// The last argument is a task record's offset, records being 24 bytes apart: 72 is task 3, whose
// record starts at $0096.
void task(uint32_t entry, uint32_t parameter, uint32_t offset) { system_task_start(entry, parameter, offset); }
void dp(uint32_t cell, uint8_t v) { *direct_cell(cell) = v; }

// The position of one axis: v - 128, 0 below 0, the limit at most.
uint16_t camera_start(uint16_t v, uint32_t limit) {
    // Half the 256-pixel screen is taken off to centre the player. With a limit of 768, 100 gives
    // 0, 500 gives 372 and 1000 gives 768.
    uint16_t c = static_cast<uint16_t>(v - 128);
    if ((c & 0x8000) != 0) c = 0;
    if (c >= w(limit)) c = w(limit);
    return c;
}

// A channel image's register byte and table address in the port's form.
void hdma_channel(uint32_t base, uint8_t mode, uint32_t reg, uint32_t table) {
    *dma_reg(base) = mode;
    *dma_reg(base + 1) = ppu_bbus_byte(reg);
    wr24(dma_reg(base + 2), long_address_of(cells::bank7e() + table));
    *dma_reg(base + 7) = 0;
}

// Indexed by stage number, so the order is fixed.
void (*const kSetups[10])() = {xr_stage_setup_0, xr_stage_setup_1, xr_stage_setup_2, xr_stage_setup_3,
                                        xr_stage_setup_4, xr_stage_setup_5, xr_stage_setup_6, xr_stage_setup_7,
                                        xr_stage_setup_8, xr_stage_setup_9};

}  // namespace

void xr_stage_title_draw() {
    text(0x46);
    block(0x2A);
    // Four bytes a stage, of which three are read: two name entries, the second 0 when there is
    // none, and one more text.
    const uint8_t k = static_cast<uint8_t>(4 * b(kStage));
    const uint8_t first = cells::rom_b(0, kStageNames + k);
    text(first);
    if (first == 0x70 || first == 0x7E) {
        // The mode-7 stages' name entries are also the unpack table's offsets
        // of their plane's packed 4-bit tiles (entries 16 and 18, into
        // $7F:0000), which the byte pixels are expanded from.
        *reg_y.w = first;
        xr_unpack_entry();
        xr_build_byte_tile_pixels();
    } else {
        block(0x54);
    }
    const uint8_t second = cells::rom_b(0, kStageNames + 1 + k);
    if (second != 0) text(second);
    text(cells::rom_b(0, kStageNames + 2 + k));
    const uint8_t stage = b(kStage);
    // A stage number past the table has no setup and goes on with the common drawing.
    if (stage < 10) {
        *reg_a.w = static_cast<uint16_t>(2 * stage);
        kSetups[stage]();
    }
    xr_draw_stage_texts();
    for (int t = 2; t >= 0; --t) block(cells::rom_b(0, kStageTextBlocks[t] + stage));
    text(0xAF);
    block(0x23);
    *reg_a.w = 0x01C5;
    *reg_x.w = 0x01FE;
    xr_fill_map_buffer_range();
    xr_expand_2bpp_tiles();
}

void xr_stage_title_draw_entry() { xr_stage_title_draw(); }

void xr_stage_setup_0() { task(16, 0, 72); }

void xr_stage_setup_1() {
    dp(0x65, 7);
    dp(0x64, 2);
    dp(0x67, 0xE0);
    task(60, 2, 24);
    task(64, 2, 48);
    task(4, 0, 72);
    task(4, 1, 96);
    task(88, 1, 144);
    // Channel 6 writes the pair $212C/$212D from 3-byte entries, channel 7 writes $2131 alone from
    // 2-byte entries. Only the values are filled in here; xr_stage1_split_update writes the line
    // counts in front of them each frame.
    hdma_channel(0x4360, 1, 0x212C, 0x1EF4);
    hdma_channel(0x4370, 0, 0x2131, 0x1F04);
    // Above the split, sprites (bit 4) are on the main screen; below it they move to the sub
    // screen.
    for (uint32_t c : {0x1EF5u, 0x1EF8u}) b(c) = 0x17, b(c + 1) = 0x01;
    for (uint32_t c : {0x1EFBu, 0x1EFEu}) b(c) = 0x07, b(c + 1) = 0x11;
    // A zero count after the fourth entry ends the table.
    b(0x1F00) = 0;
    // The lower pair adds bit 4, which turns on colour math for sprites below the split.
    b(0x1F05) = b(0x1F07) = 0x43;
    b(0x1F09) = b(0x1F0B) = 0x53;
    b(0x1F0C) = 0;
    // Bits 6 and 7 enable the two channels through the cell that xr_flash_step also edits.
    dp(0x69, 0xC0);
}

void xr_stage_setup_2() {
    ++b(0x1FB0);
    xr_build_banded_bg();
    task(72, 4, 96);
    task(76, 0, 48);
    task(76, 2, 72);
    task(100, 2, 120);
    dp(0x67, 0xE0);
    dp(0x5F, 3);
    b(0x19DF) = 0xFF;
}

void xr_stage_setup_3() {
    *reg_x.w = 0;
    xr_rotation_stage_setup();
}

void xr_stage_setup_4() {
    *reg_a.w = 0x30;
    *reg_x.w = 0;
    xr_palette_anim_start();
    task(80, 0, 48);
    task(112, 0, 72);
    *reg_x.w = 2;
    // X picks the plane's list, 0 for stage 3 and 2 here; it was 0 for the palette call above.
    xr_rotation_stage_setup();
}

// Nothing to add for this stage; the empty function, like those of stages 7 and 8, keeps the table
// in step with the stage numbers.
void xr_stage_setup_5() {}

void xr_stage_setup_6() {
    text(0xE0);
    for (uint16_t g : {0, 7, 14, 21}) {
        *reg_a.w = g;
        xr_copy_tilemap_rect();
    }
    task(96, 12, 48);
    task(84, 12, 120);
    dp(0x56, 16);
}

void xr_stage_setup_7() {}
void xr_stage_setup_8() {}
// Stage 9, the rafts' stage: the event driver in task 3, whose record holds
// the water's surface line (its +0x09, $009F) that the rafts float at.
void xr_stage_setup_9() {
    b(0x15F1) = 0;
    task(4, 0, 72);
}

void xr_rotation_stage_setup() {
    // The plane's metatile source into $7F:6000 (the unpack table's entry
    // 34, from the stage's data block), which the stage start's graphics
    // copy has left cleared; then the tile map and collision maps from it.
    const uint16_t list = *reg_x.w;
    *reg_y.w = kPlaneSourceEntry;
    xr_unpack_entry();
    *reg_x.w = list;
    *reg_a.w = list;
    // Takes the list offset in both A and X, put back from the copy made before the unpack.
    xr_build_byte_tilemap();
    b(0x19EC) = 0;
    *ppu_reg(0x2133) = 0x40;
    for (uint32_t c = 0x1FA0; c <= 0x1FA3; ++c) b(c) = 1;
    // The plane starts at the current camera position, and its centre of rotation is the middle of
    // the screen, 128 further on each axis.
    const uint16_t x = w(0x15DD), y = w(0x15E1);
    set_w(0x19BD, x);
    set_w(0x1F89, x);
    wr16(direct_cell(0x4A), x + 128);
    set_w(0x19C1, y);
    set_w(0x1F8B, y);
    wr16(direct_cell(0x4C), y + 128);
    // The mode-7 matrix in 8.8 fixed point: 0x0100 is 1.0, so the plane starts unrotated and at
    // normal size.
    wr16(direct_cell(0x42), 0x0100);
    wr16(direct_cell(0x44), 0);
    wr16(direct_cell(0x46), 0);
    wr16(direct_cell(0x48), 0x0100);
    // 768 plus the 256-pixel screen reaches the edge of the 1024-pixel mode-7 plane.
    set_w(kRightLimit, 0x0300);
    set_w(kLowerLimit, 0x0300);
}

void xr_section_start_place() {
    b(0x15A3) = 0;
    b(0x15A2) = 0;
    // Four index bytes a stage, one a section: stage 2, section 1 reads byte 9. That byte is the
    // offset, from the table's own start, of a record of six words.
    const uint8_t k = static_cast<uint8_t>(4 * b(kStage) + b(kSection));
    const uint32_t record = kSectionStarts + cells::rom_b(0, kSectionStarts + k);
    auto word = [&](uint32_t n) { return cells::rom_w(0, record + 2 * n); };
    set_w(kPlayerX, word(0));
    // Clamped to the limit cell as it stands at this call, so a changed limit has no effect on a
    // start already placed.
    const uint16_t x = camera_start(word(0), kRightLimit);
    set_w(0x15DD, x);
    set_w(0x15D6, x);
    // One screen width to the right of the camera.
    set_w(0x1A7B, x + 256);
    set_w(kPlayerY, word(1));
    const uint16_t y = camera_start(word(1), kLowerLimit);
    // Several cells hold the same scroll position, and all must start equal. The record's last
    // four words are stored as they are, with no clamp.
    for (uint32_t c : {0x15E1u, 0x1EDBu, 0x15D8u}) set_w(c, y);
    for (uint32_t c : {0x1733u, 0x172Cu}) set_w(c, word(2));
    for (uint32_t c : {0x172Eu, 0x1737u}) set_w(c, word(3));
    for (uint32_t c : {0x1889u, 0x1882u}) set_w(c, word(4));
    for (uint32_t c : {0x188Du, 0x1EE1u, 0x1884u}) set_w(c, word(5));
}

void xr_stage_music_start() {
    // A scripted segment sends no sound command, so this leaves the music as it was. Demo mode
    // still sends the first command but starts no tune.
    if (b(kScriptedSegment) != 0) return;
    xr_sound_command_f0();
    if (b(kDemoMode) == 0) sound_command(cells::rom_b(0, kStageTunes + b(kStage)));
}

void xr_clear_buffer_b000() {
    // Runs from the top down with the end excluded: the first byte cleared is the one below
    // kMapBufferWorkEnd, the last is kMapBufferWork itself.
    for (uint32_t a = kMapBufferWorkEnd; a-- > kMapBufferWork;) b(a) = 0;
}

}  // namespace morevant
