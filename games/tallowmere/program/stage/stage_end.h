// The end of a stage: the check that ends the play once every player has
// walked out, and game mode 16: the route map, where the view scrolls from
// the cleared stage's place to the next one while a label blinks, then the
// next stage's set-up (or the ending after the last stage, or a new start in
// a shared or wireless play). `StageEndRecord` is a record of the port's own
// variables; A0 points at it while its state routine runs.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

namespace stage_end {
constexpr uint32_t state = 0;        // byte: 0, 2, 4, 6, 8, 10
constexpr uint32_t cleared = 1;      // byte: cleared with the state at stage set-up
constexpr uint32_t timer = 30;       // word, signed
constexpr uint32_t flash = 32;       // word: label flash frames left
constexpr uint32_t next_flash = 34;  // word, signed: frames to the next flash
}  // namespace stage_end

constexpr uint16_t kStageEndSound = 0x80F9;
constexpr uint8_t kStageEndMode = 16, kEndingMode = 24, kStageSetupMode = 4;
constexpr uint16_t kScroll1CameraX = 0x920A, kScroll1CameraY = 0x920E;

// Map positions of the stages and the scroll velocities (1/256 pixel a frame)
// from stage s to s + 1.
extern const int16_t kRouteMapPositions[16][2];
extern const int16_t kRouteScrollX[15], kRouteScrollY[15];

// The record (36 bytes) and its host address.
uint8_t* stage_end_record();
uint32_t stage_end_address();

void stage_end_check();
void stage_end_mode();
void stage_end_reset();

void stage_end_panel_draw();
// The route map's caption of the stage at A5+0x8F31 (A4 kept).
void stage_caption_draw();
void stage_end_spawn_d();
void stage_end_spawn_f();
void stage_end_label_step();  // A0 = the record
void stage_end_label_draw();
void stage_end_cameras_place();

}  // namespace tallowmere
