// The stage's title texts and its own set-up, the section start and the
// stage's tune: steps of the stage start-up and of some text screens. Each
// of the ten stages has a set-up that starts its system tasks and sets its
// special video state (stage 1's split screen through HDMA channels 6 and 7,
// the rotation state of stages 3 and 4); stage numbers of 10 and more run
// none. The section start puts the player and the three layers at the
// section's start record (ROM $00:B659), the camera kept inside the map's
// limits.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00.
constexpr uint32_t kStageNames = 0xB576;  // + 4 x stage: three text entries
constexpr uint32_t kStageTextBlocks[3] = {0xB59E, 0xB5A8, 0xB5B2};
constexpr uint32_t kStageTunes = 0xB633;
constexpr uint32_t kSectionStarts = 0xB659;  // + 4 x stage + section: offset of six words
constexpr uint32_t kMapBufferWork = 0xB000, kMapBufferWorkEnd = 0xF000;

void xr_stage_title_draw();
void xr_stage_title_draw_entry();
// A = 2 x stage.
void xr_stage_setup_0();
void xr_stage_setup_1();
void xr_stage_setup_2();
void xr_stage_setup_3();
void xr_stage_setup_4();
void xr_stage_setup_5();
void xr_stage_setup_6();
void xr_stage_setup_7();
void xr_stage_setup_8();
void xr_stage_setup_9();
// X = the mode-7 block list: the common part of stages 3 and 4 (the plane's
// metatile source unpacked into $7F:6000 first, the unpack table's entry 34).
void xr_rotation_stage_setup();
void xr_section_start_place();
void xr_stage_music_start();
// WRAM $B000-$EFFF = 0, from the last byte down.
void xr_clear_buffer_b000();

}  // namespace morevant
