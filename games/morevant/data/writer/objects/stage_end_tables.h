// Our tables of the stage end in bank 00 (and four colour words in bank
// 04): the goal token's targets by stage ($CE81, an x and a y word a stage,
// entry 9 stage 8's special end), the stage-end window's copy offsets
// ($C7B2) and records ($C7BA: x, y, line table) with their two HDMA line
// tables at $F000 and $F010 (five bytes a line group: a count and the four
// window edges), the curtain's places ($D551), script words ($D55D + 2 k)
// and window records ($D563, 8 bytes) for stages 6-8, the fade task's row
// lists ($CDD7 offsets, $CDE1 lists of 16 row words) for parameters 0-4, the
// edge sitter's script indexes ($CEEA), probe entries ($CEED) and probe list
// ($CEF0), the panel's four colour words (bank 04 $987F), and the stage
// end's sprite set words ($ED28, $ED2C, $ED2E, $ED48, $ED52, $ED5E: the
// player's first form's).
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint32_t kGoalTargetTable = 0xCE81;
// Stage 2's token lands in the rotating-layer boss's arena, ahead of the
// player's wait there (x 0x1A90), where the view is held from 0x1900 on.
constexpr uint16_t kRotorArenaTokenX = 0x1B00;
constexpr uint16_t goal_target_x(uint32_t entry) {
    return entry == 2 ? kRotorArenaTokenX : static_cast<uint16_t>(0x0200 + 0x10 * entry);
}
constexpr uint16_t kGoalTargetY = 0x00B0;
// On the mode-7 stages 3 and 4 the token lands on the plane's floor (its top
// at y 0x180, plane_source.h), 16 pixels above it as elsewhere above the
// ground.
constexpr uint16_t kPlaneGoalTargetY = 0x0170;
constexpr uint16_t goal_target_y(uint32_t entry) { return mode7_stage(entry) ? kPlaneGoalTargetY : kGoalTargetY; }

constexpr uint32_t kWindowLineTables[2] = {0xF000, 0xF010};
constexpr uint16_t kWindowCopy[2][2] = {{0x0040, 0x01E0}, {0x0060, 0x01E0}};  // source, destination offsets
constexpr uint16_t kWindowPlace[2][2] = {{0x0700, 0x0060}, {0x0700, 0x0070}};

// Curtain: by k = stage - 6 (stages 6-8).
constexpr uint16_t kCurtainPlace[3][2] = {{0x0780, 0x00C8}, {0x0780, 0x00D0}, {0x07C0, 0x00C8}};
constexpr uint16_t kCurtainScript = 0x21C0;
// Window selects, edge line, rise count, third count, its two edges, +0x09.
constexpr uint8_t kCurtainRecord[3][8] = {{0x20, 0x02, 0xC0, 0x60, 1, 0x00, 0xFF, 0x30},
                                          {0x20, 0x02, 0xB8, 0x50, 1, 0x10, 0xF0, 0x30},
                                          {0x20, 0x02, 0xC0, 0x40, 1, 0x00, 0xFF, 0x30}};

// The fade task's rows by parameter (bit r: row r fades).
constexpr uint16_t kFadeRows[5] = {0xFFFF, 0x00FF, 0xFF00, 0x00FC, 0xF000};

constexpr uint16_t kStageEndSprites = 0x2100;

void put_stage_end_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
