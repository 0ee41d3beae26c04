// The screens' constant data in the text layer's formats (text_format.h):
// the HUD's cells and labels, the messages of the attract, the stages, the
// tallies and the ending, the colour layouts, the name entry's texts, the
// 6 x 23 tile block and the title's logo. Our own set: the game's own texts
// and tile codes are data of the game.
#pragma once
#include <array>
#include <cstdint>

#include "games/vantrel/data/text_format.h"

namespace vantrel::data {

// The HUD: labels on row 0, scores on row 1, the lives and loop marks on
// row 31 (22 cells of lives, then the 6 loop cells).
constexpr uint16_t kTopScoreCell = cell(1, 10);
constexpr uint16_t kPlayerScoreCells[2] = {cell(1, 1), cell(1, 19)};
constexpr uint16_t kPlayerLabelCells[2] = {cell(0, 3), cell(0, 22)};
constexpr uint16_t kLivesCell = cell(31, 0);
constexpr uint16_t kLoopCell = cell(31, 22);
constexpr int kLivesCells = 22;
constexpr int kLoopCells = 6;
// The message area (rows 2-30) and the message rows the stage intro uses.
constexpr uint16_t kMessageAreaCell = cell(2, 0);
constexpr int kMessageAreaRows = 29;
constexpr uint16_t kMessageRowsCell = cell(10, 0);
constexpr int kMessageRows = 12;
// The two places of the 6 x 23 tile block (the second with the status areas).
constexpr uint16_t kTileBlockCells[2] = {cell(3, 2), cell(5, 2)};
// The fixed frame: two blocks of 14 x 32 colour cells.
constexpr uint16_t kFrameBlockCells[2] = {colour_cell(0, 0), colour_cell(0, 14)};

// Text blocks (first byte 0: written at once).
extern const uint8_t* const kHudLabels;
extern const uint8_t* const kTitleMessage;
extern const uint8_t* const kFlashMessage;
extern const uint16_t kFlashCell;
extern const int kFlashLength;
extern const uint8_t* const kTableHeading;
extern const uint8_t* const kDemoMessage;
extern const uint8_t* const kStageHeading;
extern const uint8_t* const kStageNames[8];
extern const uint8_t* const kStagesLeftMessage;
extern const uint16_t kStagesLeftDigitsCell;
extern const uint16_t kStageUnderlineCell;
extern const uint8_t* const kFinalStageMessage;
extern const uint8_t* const kPlayerMessage;
extern const uint8_t* const kPlayerNumberMessage;
extern const uint8_t* const kGameOverMessage;
extern const uint8_t* const kContinueMessage;
extern const uint16_t kContinueDigitsCell;
extern const uint8_t* const kEntryHeading;
extern const uint16_t kEntryUnderlineCell;
// The status areas' labels (0xFF ends each).
extern const uint8_t kStatusLabels[3][4];

// Typewriter texts (first byte: frames before each cell).
extern const uint8_t* const kEndingText;
extern const uint8_t* const kRatioText;
extern const uint16_t kRatioCells;
extern const uint16_t kRatioPercentCell;
extern const uint8_t* const kNoBonusText;
extern const uint8_t* const kBonusText;
extern const uint16_t kBonusFigureCells;
extern const uint8_t* const kFullRatioText;
extern const uint8_t* const kLoopBonusText;
extern const uint16_t kLoopCountCell;
extern const uint8_t* const kShotDownText;
extern const uint16_t kShotDownCells;
extern const uint8_t* const kFinalRatioText;
extern const uint16_t kFinalRatioCells;
extern const uint16_t kFinalRatioPercentCell;
extern const uint8_t* const kBestRatioText;
extern const uint16_t kBestRatioCells;
extern const uint16_t kBestRatioPercentCell;

// Colour layouts.
extern const uint8_t* const kTitleLayout;
extern const uint8_t* const kTableLayout;
extern const uint8_t* const kGameLayout;
extern const uint8_t* const kIntroLayout;
extern const uint8_t* const kGameOverLayout;
extern const uint8_t* const kContinueLayout;
extern const uint8_t* const kTallyLayout;
extern const uint8_t* const kEntryLayout;
extern const uint8_t* const kEndingLayout;

// The 6 x 23 tile block, 6 lines of 23 codes.
extern const std::array<uint8_t, 6 * 23> kTileBlock;
// The flashing colours of a table row, 255 at the end.
extern const uint8_t kFlashColours[];
// The table screens: the first row of the five places, the name entry's
// grid (its first cell; columns and rows two cells apart).
constexpr int kTableFirstRow = 16;
constexpr int kTableRowStep = 2;
constexpr uint16_t kGridCell = cell(6, 6);
// The title's logo: two sprites, their codes for the zoom's three sizes, and
// the ending's colour cycle.
constexpr uint8_t kLogoCodes[2] = {0x60, 0x68};
constexpr uint8_t kLogoX[2] = {48, 112};
constexpr uint8_t kLogoZoomAttr[3] = {0x0E, 0x4E, 0x8E};
extern const uint8_t kEndingColours[];
extern const uint16_t kEndingColourCell;

}  // namespace vantrel::data
