// The object pass of a play frame and the start banner.
#include "games/pellam/program/enemies/objects_update.h"

#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/craft/craft_shots.h"
#include "games/pellam/program/core/game_routines.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/craft/releases.h"
#include "games/pellam/program/stage/stage_scroll.h"

namespace pellam {

namespace {

// The start banner: {action number, step, X offset, Y} for the first records
// of wave A; six letters on one line and four below them.
const uint8_t kBanner[10][4] = {
    {0xD2, 0xD6, 0x50, 0xB0}, {0xD3, 0xD6, 0x60, 0xB0}, {0xD4, 0xD6, 0x70, 0xB0}, {0xD5, 0xD6, 0x80, 0xB0},
    {0xD6, 0xD6, 0x90, 0xB0}, {0xD7, 0xD6, 0xA0, 0xB0}, {0xD8, 0xD6, 0x60, 0x70}, {0xD9, 0xD6, 0x70, 0x70},
    {0xDA, 0xD6, 0x80, 0x70}, {0xDB, 0xD6, 0x90, 0x70},
};

void start_banner() {
    if (mem.loop_count != 0) return;
    const int n = mem.in_play != 0 ? 10 : 6;
    for (int i = 0; i < n; ++i) {
        uint8_t* r = mem.wave_a + i * kObjectRecordSize;
        if (mem.script_delay == 1) {
            r[obj::kState] = 0;
            continue;
        }
        r[obj::kState] = 2;
        r[obj::kAction] = kBanner[i][0];
        r[obj::kAction + 1] = kBanner[i][1];
        set_be16(r + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + kBanner[i][2]));
        r[obj::kY] = kBanner[i][3];
    }
}

}  // namespace

void tr_objects_update() {
    tr_craft_frame();
    tr_stage_update();
    tr_tile_sequence_update();
    tr_shots_frame();
    tr_ground_frame();
    tr_releases_frame();
    if (mem.script_delay != 0) {
        start_banner();
        return;
    }
    tr_items_frame();
    tr_run_wave_a();
    tr_run_wave_b();
    tr_run_wave_c();
    tr_wave_d_frame();
    tr_wave_h_frame();
    tr_wave_i_frame();
    tr_run_wave_f();
    tr_run_wave_e();
    tr_run_large_shots();
    tr_run_wave_g();
    tr_large_frame();
    tr_carrier_frame();
    mem.clear_request = 0;
}

}  // namespace pellam
