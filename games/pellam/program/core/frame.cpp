// The frame entry, the command-queue writer, the sprite clear and the
// renderer's window.
#include "games/pellam/program/core/frame.h"

#include <cstring>

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/switches.h"
#include "shell/platform/debug_print.h"

namespace pellam {

void tr_frame_nop() {}

void tr_scroll_latch() {
    mem.video_reg_a = mem.video_latch_a;
    mem.scroll_x = mem.scroll_position;
    mem.video_reg_b = mem.video_latch_b;
    if (mem.column_pending == 0) return;
    // One column of tile rows 5 to 31, written upward from its bottom cell.
    uint8_t* cell = mem.column_cell.get();
    for (int k = 0; k < kColumnCells; ++k, cell -= kTileColumns) {
        cell[0] = mem.column_list[k];
        cell[kTileCells] = mem.column_list[32 + k];
    }
}

void tr_inputs_latch() {
    for (int i = 0; i < 3; ++i) mem.input_latch[i] = static_cast<uint8_t>(~mem.input_ports[kInputSystem + i]);
}

void tr_frame() {
    set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1));
    tr_frame_nop();
    tr_scroll_latch();
    tr_inputs_latch();
    tr_switches_read();
    tr_coinage_decode();
    tr_switches_b_decode();
    if (mem.switches_b & 0x80) return;  // the game stands still
    tr_mode_dispatch();
}

void tr_queue_command() {
    uint8_t* entry = mem.command_write.get();
    if (be16(entry) != kCommandFree) {
        // The ring is full: the port drains two entries a frame and a burst
        // has filled all 32. The oldest entry is carried out now instead of
        // being overwritten, so no score or screen command is lost; the
        // registers of the caller are kept around it.
        debug_printf("pellam: command ring full, command %02X run early\n", entry[0]);
        const Cpu8Regs saved = cpu;
        tr_command_drain_one();
        cpu = saved;
        entry = mem.command_write.get();
    }
    entry[0] = cpu.a;
    entry[1] = cpu.b;
    entry += 2;
    if (entry >= mem.command_queue + sizeof mem.command_queue) entry = mem.command_queue;
    mem.command_write = entry;
}

void tr_sprites_clear() { std::memset(mem.sprite_ram, kSpriteHidden, sizeof mem.sprite_ram); }

void tr_render_window() {
    port.display_offset[0] = 0;
    port.display_offset[1] = 0;
    port.tile_layer_params_a[0] = static_cast<uint16_t>(187 - (mem.scroll_x & 7));
    port.tile_layer_params_a[1] = 0xEF00;
    port.tile_layer_params_b[0] = 187;
    port.tile_layer_params_b[1] = 0xEF00;
}

}  // namespace pellam
