/*
 * Resets both camera records and advances them each frame, the playfield camera first, because the
 * background layer moves by a share of what that camera just moved. It then watches the diagnostic
 * switch bit and erases the position line once when the bit goes from clear to set.
 */
#include "games/tallowmere/program/camera/camera_records.h"

#include <initializer_list>

#include "games/tallowmere/program/camera/background_layer.h"
#include "games/tallowmere/program/camera/playfield_camera.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/video/text_cells.h"

namespace tallowmere {

uint8_t g_diagnostic_switch_was_off = 0;

namespace {

void record_clear(uint16_t c) {
    // State 0 makes the next run of each camera take its set-up path.
    a5_wb(c + cam::kState, 0);
    for (uint16_t field : {cam::kX, cam::kY, cam::kWork64, cam::kWork68, cam::kWork76})
        a5_wl(static_cast<uint16_t>(c + field), 0);
}

}  // namespace

void cameras_reset() {
    record_clear(kCamera1);
    record_clear(kCamera2);
}

void cameras_update() {
    // Must come before camera_run: copied afterwards, the difference would be 0 and the background
    // would stand still.
    a5_wl(kCamera1 + cam::kPreviousX, a5_rl(kCamera1 + cam::kX));
    a5_wl(kCamera1 + cam::kPreviousY, a5_rl(kCamera1 + cam::kY));
    M68kRegs.A0 = a5_address(kCamera1);
    camera_run();
    M68kRegs.A0 = a5_address(kCamera2);
    backlayer_run();
    if ((M68kIo.dip_b & kDiagnosticSwitchBit) == 0) {
        g_diagnostic_switch_was_off = 1;
    } else if (g_diagnostic_switch_was_off != 0) {
        g_diagnostic_switch_was_off = 0;
        scroll_positions_clear();
    }
}

void scroll_positions_clear() {
    constexpr uint32_t kCells = 16, kRowsApart = 2;
    for (uint32_t line = 0; line < 2; ++line)
        for (uint32_t c = 0; c < kCells; ++c)
            text_cell_put(image_address(kA5Bias + kPositionLine) + 4 * kRowsApart * line + kColumnBytes * c, 16, 0);
}

}  // namespace tallowmere
