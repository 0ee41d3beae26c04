// The reset entry with its restart point, the frame loop on the main thread
// (the frame work on every fifth pass, a scan of the task slots on every
// pass), the restart and the vertical-blank routine.
#include <csetjmp>
#include <cstring>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/program/kernel/boot_text_screen.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"
#include "games/tallowmere/port/net_frame_trace.h"
#include "games/tallowmere/port/net_play_hooks.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {

namespace {

TaskKernel& k = g_task_kernel;

constexpr uint32_t kFramesPerScanGroup = 4;  // the pass counter after the frame work

void frame_work() {
    sound_api_update();
    input_ports_update();
    vblank_irq();
    render_frame();
    k.pass_counter = kFramesPerScanGroup;
    if (k.reset_word != 0) {
        k.restart_pending = 1;
        shell_request_save();
        k.reset_word = 0;
        if (net_session_active()) {
            for (int player = 0; player < 3; ++player) recorder_note_score(player);
            for (int player = 0; player < 3; ++player) net_player_end_state_set(player, 12);
            for (int player = 0; player < 3; ++player) net_player_leave(player);
        }
    }
    // A play the shell's pause menu ended (its end of play, or its quit with
    // the results kept): the shell's update runs the save it asked for, and
    // after a quit leaves for the front end.
    if (shell_play_ended != 0) {
        shell_play_ended = 0;
        shell_system_update();
    }
    net_frame_hook();
    k.net_frame_result = net_game_frame();
    net_frame_trace(k.net_frame_result);
    net_session_active();
}

// A camera long copied over the long a scroll register came from.
void latch_camera(uint16_t scroll, uint16_t camera) { a5_wl(scroll, a5_rl(camera)); }

}  // namespace

void game_reset() {
    setjmp(k.restart_point);  // a restart comes back here
    m68k_load_a5();
    std::memset(image_ptr(kImageClearedRam), 0, kImageClearedRamBytes);
    // Both sound rings empty.
    a5_wb(0x8FEA, 0), a5_wb(0x8FEB, 0);
    std::memset(a5_ptr(0x8FEC), 0xFF, 64 * 2);
    a5_wb(0x906C, 0), a5_wb(0x906D, 0);
    std::memset(a5_ptr(0x9070), 0xFF, 64 * 2);
    M68kIo.sound_code = 0xF0;
    M68kIo.sound_code_high = 0;
    M68kIo.unread_byte = 0;
    M68kIo.video_control = 14;
    a5_ww(kVideoControlCopy, 14);
    M68kIo.layer_control = 0x12F8;
    a5_ww(kLayerControlCopy, 0x12F8);
    a5_wb(0x93A4, 1);  // the sprite double-buffer flag
    M68kIo.sprite_table = image_address(kImageSpriteTable0);
    a5_wl(kSpriteTableDone, M68kIo.sprite_table);
    M68kIo.scroll1_map = image_address(kImageScroll1Map);
    M68kIo.scroll2_map = image_address(kImageScroll2Map);
    M68kIo.scroll3_map = image_address(kImageScroll3Map);
    M68kIo.scroll2_map_b = image_address(kImageLineScroll);
    M68kIo.scroll1_x = M68kIo.scroll1_y = M68kIo.scroll2_x = 0;
    M68kIo.scroll2_y = M68kIo.scroll3_x = M68kIo.scroll3_y = 0;
    boot_text_screen_init();
}

void task_kernel_start(M68kRoutine boot_entry) {
    // Every slot free with the list: a restart leaves slots that the restart
    // does not kill owning their areas, and the boot task creates them again.
    task_free_list_rebuild();
    m68k_move_sr(0x2000);
    m68k_set_low_b(M68kRegs.D0, 0x00);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(boot_entry));
    task_create();
    game_main_loop();
}

namespace {
M68kRoutine g_boot_entry = nullptr;
}  // namespace

void task_kernel_set_boot_entry(M68kRoutine entry) { g_boot_entry = entry; }

void task_kernel_boot() { task_kernel_start(g_boot_entry != nullptr ? g_boot_entry : boot_task); }

void game_main_loop() {
    m68k_load_a5();
    for (;;) {
        if (k.pass_counter != 0) {
            --k.pass_counter;
        } else {
            frame_work();
        }
        if (k.restart_pending != 0) {
            k.restart_pending = 0;
            game_restart();
        }
        task_scan();
    }
}

void game_restart() {
    attract_flow_word_clear();
    static const uint8_t kKilled[] = {0x10, 0x20, 0x30, 0x50, 0x60, 0x70, 0xE0, 0xF0};
    for (uint8_t slot : kKilled) {
        M68kRegs.D0 = slot;
        task_kill();
    }
    std::memset(k.after_slots, 0, sizeof k.after_slots);
    std::longjmp(k.restart_point, 1);
}

void vblank_irq() {
    const M68kRegisterFile kept = M68kRegs;
    m68k_load_a5();
    M68kIo.sprite_table = a5_rl(kSpriteTableDone);
    M68kIo.palette_ram = image_address(kImagePalette);
    M68kIo.unread_word = 0x3F;
    if ((M68kIo.dip_c & 0x08) != 0) {
        m68k_set_low_b(M68kRegs.D0, 8);
        a5_ww(kFrameCounter, a5_rw(kFrameCounter) + 1u);  // the frame counter
        k.vblank_flag = 0xFF;
        // Scroll latch: the registers show the camera of the frame before.
        M68kIo.scroll1_x = static_cast<uint16_t>(a5_rw(0x9382) - 64);
        latch_camera(0x9380, 0x9208);
        M68kIo.scroll2_x = static_cast<uint16_t>(a5_rw(0x938A) - 64);
        latch_camera(0x9388, 0x9288);
        M68kIo.scroll3_x = static_cast<uint16_t>(a5_rw(0x9392) - 64);
        latch_camera(0x9390, 0x9308);
        M68kIo.scroll1_y = static_cast<uint16_t>(0x100 - a5_rw(0x9386));
        latch_camera(0x9384, 0x920C);
        M68kIo.scroll2_y = static_cast<uint16_t>(0x300 - a5_rw(0x938E));
        latch_camera(0x938C, 0x928C);
        M68kIo.scroll3_y = static_cast<uint16_t>(0x700 - a5_rw(0x9396));
        latch_camera(0x9394, 0x930C);
        M68kIo.scroll2_row = a5_rw(kSlideOffset);
        // Input latch: last frame's bytes, then the ports inverted (1 = pressed).
        std::memcpy(a5_ptr(kLatchPrevious), a5_ptr(kLatchInputs), 4);
        a5_wb(kLatchInputs, static_cast<uint8_t>(~M68kIo.port_1p));
        a5_wb(0x8F01, static_cast<uint8_t>(~M68kIo.port_2p));
        a5_wb(0x8F02, static_cast<uint8_t>(~M68kIo.port_3p));
        uint8_t system = static_cast<uint8_t>(~M68kIo.system_port);
        const uint8_t third = a5_b(0x8F02);
        system |= third & 0x80;
        if ((third & 0x40) != 0) system |= 0x08;
        a5_wb(kSystemBits, system);
        M68kIo.layer_control = a5_rw(kLayerControlCopy);
        M68kIo.video_control = a5_rw(kVideoControlCopy);
        if ((M68kIo.dip_c & 0x10) == 0) M68kIo.video_control ^= 0x8000;
        sound_command_process();
        coin_input_step();
        // The sleep count-down.
        for (M68kTaskSlot& slot : k.slots) {
            if (slot.state != kTaskSleeping) continue;
            if (--slot.count == 0) slot.state = kTaskReady;
        }
    }
    const int32_t result = M68kRegs.result, c = M68kRegs.C, v = M68kRegs.V, x = M68kRegs.X;
    M68kRegs = kept;  // D0-D7 and A0-A6 (and A7) as they were
    M68kRegs.result = result, M68kRegs.C = c, M68kRegs.V = v, M68kRegs.X = x;
}

}  // namespace tallowmere
