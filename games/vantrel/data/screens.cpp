// The screens' constant data: our own texts, layouts and patterns in the
// game's tile codes.
#include "games/vantrel/data/screens.h"

namespace vantrel::data {

namespace {

// Makes one static array for each pair of run list and First value, sized to fit its runs, so the
// exported pointers below stay valid for the whole run. Runs is a reference parameter, so a run
// list must be a named object with static storage. First becomes the block's leading byte: 0 by
// default, or the frame delay for typewriter texts.
template <const auto& Runs, uint8_t First = 0>
constexpr auto block = text_block<text_block_size(Runs)>(First, Runs);

// The column that centres a text of n cells on the 28-cell row.
constexpr int centre(const char* s) { return (28 - static_cast<int>(length(s))) / 2; }
// An odd space is rounded down, leaving the spare blank on the right: "LOOP TO DODGE" has 13
// characters, so it starts at column 15 / 2 = 7. A text must not exceed 28 characters.
constexpr TextRun centred(int row, const char* s) { return {cell(row, centre(s)), s}; }

// Columns 3 and 22 are the same as in kPlayerLabelCells, so moving a player's label means changing
// both.
constexpr TextRun kHudLabelRuns[] = {{cell(0, 3), "1UP"}, {cell(0, 10), "HI-SCORE"}, {cell(0, 22), "2UP"}};
constexpr TextRun kTitleRuns[] = {centred(14, "THE SKY IS YOURS"), centred(16, "LOOP TO DODGE"),
                                  centred(18, "WIN TWO ESCORTS")};
// Kept under its own name so that the run and kFlashLength are taken from the same text and cannot
// disagree.
constexpr const char kFlash[] = "PUSH START BUTTON";
constexpr TextRun kFlashRuns[] = {centred(24, kFlash)};
constexpr TextRun kTableHeadingRuns[] = {centred(13, "BEST FIVE PILOTS")};
constexpr TextRun kDemoRuns[] = {centred(14, "DEMO PLAY")};
constexpr TextRun kStageHeadingRuns[] = {centred(12, "DANGER ZONE")};
// The names share row 14, between the heading on row 12 and the stage count on row 16, all inside
// the twelve message rows that start at row 10.
constexpr TextRun kStageName0[] = {centred(14, "OVER THE BAY")};
constexpr TextRun kStageName1[] = {centred(14, "SAND DUNES")};
constexpr TextRun kStageName2[] = {centred(14, "HIGH RIDGE")};
constexpr TextRun kStageName3[] = {centred(14, "HARBOUR CITY")};
constexpr TextRun kStageName4[] = {centred(14, "CORAL ISLES")};
constexpr TextRun kStageName5[] = {centred(14, "ICE FIELDS")};
constexpr TextRun kStageName6[] = {centred(14, "RED CANYON")};
constexpr TextRun kStageName7[] = {centred(14, "IRON FORTRESS")};
// "nn STAGES TO GO": the two digit cells stand in the blanks at its start.
constexpr TextRun kStagesLeftRuns[] = {{cell(16, 10), "STAGES TO GO"}};
// Overlaps "STAGES TO GO" on row 16, so the two are alternatives.
constexpr TextRun kFinalStageRuns[] = {centred(16, "FINAL STAGE")};
constexpr TextRun kPlayerRuns[] = {{cell(19, 10), "PLAYER"}};
// "PLAYER" fills columns 10 to 15, which leaves one blank before the number.
constexpr TextRun kPlayerNumberRuns[] = {{cell(19, 17), "1"}};
constexpr TextRun kGameOverRuns[] = {centred(15, "GAME OVER")};
constexpr TextRun kContinueRuns[] = {centred(12, "CONTINUE?")};
constexpr TextRun kEntryHeadingRuns[] = {centred(2, "ENTER YOUR NAME")};

constexpr TextRun kEndingRuns[] = {centred(6, "CONGRATULATIONS!"), centred(9, "ALL 32 STAGES"),
                                   centred(11, "ARE CLEARED."),    centred(14, "THE SKY IS SAFE"),
                                   centred(16, "AGAIN."),          centred(19, "ENDING BONUS"),
                                   centred(21, "10000000 PTS")};
// The tallies: the figures' cells follow their texts on the same row.
constexpr TextRun kRatioRuns[] = {{cell(12, 3), "SHOT DOWN RATIO"}};
constexpr TextRun kNoBonusRuns[] = {{cell(15, 9), "NO BONUS"}};
// The gap between the texts holds the figure at columns 13 and 14, directly before the fixed
// "000", so the figure counts thousands: 12 reads as 12000 PTS. The other two bonus texts use the
// same row and overlap this one.
constexpr TextRun kBonusRuns[] = {{cell(15, 4), "BONUS"}, {cell(15, 15), "000 PTS"}};
constexpr TextRun kFullRatioRuns[] = {{cell(15, 2), "PERFECT! BONUS 50000 PTS"}};
// Only column 13 is free before the fixed "000", so the count has room for one digit: 3 reads as
// 3000 PTS.
constexpr TextRun kLoopBonusRuns[] = {{cell(18, 2), "LOOP BONUS"}, {cell(18, 14), "000 PTS"}};
constexpr TextRun kShotDownRuns[] = {{cell(10, 3), "SHOT DOWN"}};
constexpr TextRun kFinalRatioRuns[] = {{cell(13, 3), "SHOT DOWN RATIO"}};
constexpr TextRun kBestRatioRuns[] = {{cell(16, 3), "BEST RATIO"}};

// The entries give width, height, first cell and colour. A height of 29 from row 2 ends at row 30,
// which keeps clear of the HUD on rows 0, 1 and 31. The second entry recolours row 24, where the
// flashing message stands; it overlaps the first, so their order matters.
constexpr ColourRect kTitleRects[] = {{28, 29, colour_cell(2, 0), 2}, {28, 1, colour_cell(24, 0), 3}};
// The one-row entry lies on the heading's row, 13, and has to move with it.
constexpr ColourRect kTableRects[] = {{28, 29, colour_cell(2, 0), 4}, {28, 1, colour_cell(13, 0), 3}};
constexpr ColourRect kGameRects[] = {{28, 29, colour_cell(2, 0), 1}};
// Covers rows 10 to 21, the same area as kMessageRowsCell and kMessageRows.
constexpr ColourRect kIntroRects[] = {{28, 12, colour_cell(10, 0), 6}};
constexpr ColourRect kGameOverRects[] = {{28, 3, colour_cell(14, 0), 9}};
constexpr ColourRect kContinueRects[] = {{28, 6, colour_cell(12, 0), 7}};
// Rows 10 to 19 take in the tally texts, whose rows run from 10 to 18.
constexpr ColourRect kTallyRects[] = {{28, 10, colour_cell(10, 0), 8}};
constexpr ColourRect kEntryRects[] = {{28, 29, colour_cell(2, 0), 4}, {28, 1, colour_cell(2, 0), 3}};
constexpr ColourRect kEndingRects[] = {{28, 29, colour_cell(2, 0), 10}};

constexpr auto kTitleLayoutBytes = colour_layout(kTitleRects);
constexpr auto kTableLayoutBytes = colour_layout(kTableRects);
constexpr auto kGameLayoutBytes = colour_layout(kGameRects);
constexpr auto kIntroLayoutBytes = colour_layout(kIntroRects);
constexpr auto kGameOverLayoutBytes = colour_layout(kGameOverRects);
constexpr auto kContinueLayoutBytes = colour_layout(kContinueRects);
constexpr auto kTallyLayoutBytes = colour_layout(kTallyRects);
constexpr auto kEntryLayoutBytes = colour_layout(kEntryRects);
constexpr auto kEndingLayoutBytes = colour_layout(kEndingRects);

// A banner of 23 x 6 cells: a frame of dashes with the game's name.
constexpr std::array<uint8_t, 6 * 23> make_tile_block() {
    std::array<uint8_t, 6 * 23> b{};
    const char* rows[6] = {"-----------------------", "-                     -", "-   V A N T R E L     -",
                           "-                     -", "-  THE SKY SQUADRON   -", "-----------------------"};
    // Stored row by row, so the V of row 2, column 4 lands at 2 * 23 + 4 = 50. Exactly 23
    // characters are read from each string, so a shorter one would be read beyond its text.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 23; ++c) b[r * 23 + c] = tile_code(rows[r][c]);
    return b;
}

}  // namespace

const uint8_t* const kHudLabels = block<kHudLabelRuns>.data();
const uint8_t* const kTitleMessage = block<kTitleRuns>.data();
const uint8_t* const kFlashMessage = block<kFlashRuns>.data();
// Taken from the run itself, so the cell follows when a new wording changes the centring.
const uint16_t kFlashCell = kFlashRuns[0].address;
const int kFlashLength = static_cast<int>(length(kFlash));
const uint8_t* const kTableHeading = block<kTableHeadingRuns>.data();
const uint8_t* const kDemoMessage = block<kDemoRuns>.data();
const uint8_t* const kStageHeading = block<kStageHeadingRuns>.data();
const uint8_t* const kStageNames[8] = {block<kStageName0>.data(), block<kStageName1>.data(),
                                       block<kStageName2>.data(), block<kStageName3>.data(),
                                       block<kStageName4>.data(), block<kStageName5>.data(),
                                       block<kStageName6>.data(), block<kStageName7>.data()};
const uint8_t* const kStagesLeftMessage = block<kStagesLeftRuns>.data();
// Two digits fill columns 7 and 8, and column 9 stays blank before the text at column 10.
const uint16_t kStagesLeftDigitsCell = cell(16, 7);
const uint16_t kStageUnderlineCell = cell(17, 5);
const uint8_t* const kFinalStageMessage = block<kFinalStageRuns>.data();
const uint8_t* const kPlayerMessage = block<kPlayerRuns>.data();
const uint8_t* const kPlayerNumberMessage = block<kPlayerNumberRuns>.data();
const uint8_t* const kGameOverMessage = block<kGameOverRuns>.data();
const uint8_t* const kContinueMessage = block<kContinueRuns>.data();
const uint16_t kContinueDigitsCell = cell(15, 12);
const uint8_t* const kEntryHeading = block<kEntryHeadingRuns>.data();
const uint16_t kEntryUnderlineCell = cell(14, 4);
const uint8_t kStatusLabels[3][4] = {{tile_code('1'), tile_code('U'), tile_code('P'), 0xFF},
                                     {tile_code('2'), tile_code('U'), tile_code('P'), 0xFF},
                                     {tile_code('T'), tile_code('O'), tile_code('P'), 0xFF}};

// The ending waits 4 frames before each cell, twice as long as the tallies with their 2.
const uint8_t* const kEndingText = block<kEndingRuns, 4>.data();
const uint8_t* const kRatioText = block<kRatioRuns, 2>.data();
// The label ends at column 17, so the figures have columns 19 to 21, three cells, before the
// percent cell at 22. The final and best ratios use the same columns.
const uint16_t kRatioCells = cell(12, 19);
const uint16_t kRatioPercentCell = cell(12, 22);
const uint8_t* const kNoBonusText = block<kNoBonusRuns, 2>.data();
const uint8_t* const kBonusText = block<kBonusRuns, 2>.data();
const uint16_t kBonusFigureCells = cell(15, 13);
const uint8_t* const kFullRatioText = block<kFullRatioRuns, 2>.data();
const uint8_t* const kLoopBonusText = block<kLoopBonusRuns, 2>.data();
const uint16_t kLoopCountCell = cell(18, 13);
const uint8_t* const kShotDownText = block<kShotDownRuns, 2>.data();
const uint16_t kShotDownCells = cell(10, 14);
const uint8_t* const kFinalRatioText = block<kFinalRatioRuns, 2>.data();
const uint16_t kFinalRatioCells = cell(13, 19);
const uint16_t kFinalRatioPercentCell = cell(13, 22);
const uint8_t* const kBestRatioText = block<kBestRatioRuns, 2>.data();
const uint16_t kBestRatioCells = cell(16, 19);
const uint16_t kBestRatioPercentCell = cell(16, 22);

const uint8_t* const kTitleLayout = kTitleLayoutBytes.data();
const uint8_t* const kTableLayout = kTableLayoutBytes.data();
const uint8_t* const kGameLayout = kGameLayoutBytes.data();
const uint8_t* const kIntroLayout = kIntroLayoutBytes.data();
const uint8_t* const kGameOverLayout = kGameOverLayoutBytes.data();
const uint8_t* const kContinueLayout = kContinueLayoutBytes.data();
const uint8_t* const kTallyLayout = kTallyLayoutBytes.data();
const uint8_t* const kEntryLayout = kEntryLayoutBytes.data();
const uint8_t* const kEndingLayout = kEndingLayoutBytes.data();

const std::array<uint8_t, 6 * 23> kTileBlock = make_tile_block();
const uint8_t kFlashColours[] = {9, 3, 7, 5, 2, 7, 3, 255};
// 255 ends the list here too, so it cannot serve as a colour.
const uint8_t kEndingColours[] = {2, 3, 7, 9, 5, 255};
// This is where the 16-character "CONGRATULATIONS!" begins: row 6, column (28 - 16) / 2 = 6. It is
// written out by hand, so it must be changed whenever that line moves or changes length.
const uint16_t kEndingColourCell = colour_cell(6, 6);

}  // namespace vantrel::data
