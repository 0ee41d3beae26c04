/*
 * Builds a running stage out of the cells carried over from before, in one pass with the display
 * blanked. The level is worked out first; then RAM, object slots and system tasks are reset, and
 * after that the player's and companions' cells are filled, so the reset cannot wipe them. The
 * start position is placed before the camera window and the map layers are set up. The frame
 * interrupt comes back on as the last act, so its handler does not meet a half-built stage.
 */
#include "games/morevant/program/stage/stage_start.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scroll/block_map.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_clock.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/stage/stage_setups.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/stage_tables.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

using cells::b;
using cells::set_w;

constexpr uint32_t kDemoMode = 0x1FB9, kScriptedSegment = 0x0292;
constexpr uint32_t kStageTileAttributesPatch = 22;

// The table holds two levels per difficulty setting, first round then second: setting 2 in the
// second round reads index 2 x 2 + 1 = 5. Demo mode overrides the result with level 1. The level
// then picks a byte pair, so level 3 takes bytes 6 and 7 of kLevelBytes.
void level() {
    uint8_t x = static_cast<uint8_t>(b(kDifficultySetting) * 2);
    if (b(kSecondRoundFlag) != 0) ++x;
    uint8_t lv = cells::rom_b(0, kLevelTable + x);
    if (b(kDemoMode) != 0) lv = 1;
    b(kDifficultyLevel) = lv;
    b(0x003D) = cells::rom_b(0, kLevelBytes + 2 * lv);
    b(0x003E) = cells::rom_b(0, kLevelBytes + 1 + 2 * lv);
}

// A carried form of 5 or more falls back to form 1, and the return form starts out equal to the
// current one. Form 4 also needs its charge meter switched on, from state 0.
void weapon_and_form() {
    b(kPlayerWeapon) = b(kWeaponCarried);
    // The mask keeps bits 1 to 4, so a carried 7 gives 6 here while kPlayerWeapon keeps the full
    // value.
    b(0x02B3) = b(kWeaponCarried) & 30;
    uint8_t k = b(kFormCarried);
    if (k >= 5) k = 1;
    b(kPlayerForm) = k;
    b(kPlayerFormReturn) = k;
    if (k == 4) {
        b(kChargeMeterOn) = 1;
        b(kChargeMeterState) = 0;
    }
}

// A carried type of 0 means no companion and leaves the slot as the reset left it. State 12 is the
// one the player's slot 0 gets as well.
void companions() {
    if (b(kCompanion51Type) != 0) {
        const uint32_t s = obj::slot(51);
        obj::at(s, obj::kType) = b(kCompanion51Type);
        obj::at(s, obj::kParameter) = b(kCompanion51Parameter);
        obj::at(s, obj::kState) = 12;
    }
    if (b(kCompanion50Type) != 0) {
        const uint32_t s = obj::slot(50);
        obj::at(s, obj::kType) = b(kCompanion50Type);
        obj::at(s, obj::kState) = 12;
    }
}

}  // namespace

void xr_stage_start() {
    xr_nmi_disable();
    xr_force_blank();
    set_w(0x0318, 0x5F00);
    set_w(0x031A, 0x0200);
    level();
    xr_build_sprite_frames();
    xr_clear_game_ram();
    xr_init_object_slots();
    xr_stop_system_tasks();
    xr_clear_buffer_b000();
    weapon_and_form();
    companions();
    b(kInterruptEnable) |= 0x30;
    xr_clear_vram_map_0();
    xr_clear_sprite_table();
    xr_load_palette_set(kSetOfStage);
    xr_set_stage_display_modes();
    const uint8_t stage = b(kStage);
    if (stage == 2) *direct_cell(0x57) = 25;
    xr_load_stage_params();
    // Stage 0 entered past its first section gets one more parameter list, applied after the
    // stage's own parameters.
    if (stage == 0 && b(kStageSection) != 0) {
        *reg_x.w = kStageTileAttributesPatch;
        xr_apply_stage_param_list();
    }
    // The BG mode number is the low three bits; a second cell keeps it less 1, so mode 1 is stored
    // as 0 and mode 0 would wrap to 0xFF.
    const uint8_t mode = cells::rom_b(0, kBgModes + stage);
    *direct_cell(0x52) = mode;
    *direct_cell(kBgModeLess1) = static_cast<uint8_t>((mode & 7) - 1);
    b(0x1F8F) = b(0x1F90) = stage == 0 ? 0 : 0xFF;
    obj::at(obj::slot(0), obj::kState) = 12;
    xr_copy_stage_graphics();
    // Bit 0 of the segment cell inverted: an even value selects 1, an odd one 0.
    b(kBg3Selector) = static_cast<uint8_t>((b(kScriptedSegment) & 1) ^ 1);
    xr_load_base_palettes();
    xr_block_map_build();
    xr_load_section_end();
    xr_section_start_place();
    xr_camera_window_init();
    xr_map_layers_start();
    xr_obj_list_start();
    *direct_cell(0x4E) = 0;
    *direct_cell(0x4F) = 0;
    // Turned off again, so the steps below run without the frame interrupt whatever the calls
    // above left.
    xr_nmi_disable();
    xr_stage_title_draw();
    xr_flash_palettes_build();
    b(0x1FA5) = b(0x1FA6) = 0;
    b(0x1FA7) = 3;
    b(0x1FAA) = 10;
    b(0x1FA9) = 32;
    *reg_a.w = 0;
    xr_unpack_map_stream_by_index();
    *direct_cell(0x65) = 0x43;
    b(kClockMinutes) = 5;
    b(kClockTens) = b(kClockSeconds) = b(kClockFrames) = 0;
    b(0x1F1C) = 1;
    b(0x0284) = 2;
    for (uint32_t c : {0x036Fu, 0x0370u, 0x036Eu, 0x036Du}) ++b(c);
    xr_stage_music_start();
    xr_scroll_events_init();
    xr_palette_triggers_init();
    if (stage == 0)
        for (uint16_t x : {0, 2}) {
            *reg_a.w = x;
            xr_paint_tile_block();
        }
    b(kInterruptEnable) = 0x31;
    xr_nmi_enable();
}

}  // namespace morevant
