/*
 * Builds the flow's texts at compile time and publishes them through pointers and places, most of
 * the panel ones indexed by player. An item starts with its place and attribute; in the 8-bit
 * texts '/' starts a new line and '@' ends the text, and the 16-bit titles use 0x2F2F and 0x4040
 * for the same. The texts have static storage, so the pointers stay valid for the whole run. Only
 * item_select_stage can be written.
 */
#include "games/mira2/framework/flow/flow_texts.h"

#include <array>
#include <cstddef>

#include "games/mira2/framework/text/item_forms.h"

namespace mira2 {

namespace {

// The stage number is not part of the text; place_stage_digit gives its cell. The final stage's
// text needs none.
constexpr auto kStageClear = item8(18, 10, 3, "STAGE    CLEAR@");
constexpr auto kFinalClear = item8(18, 10, 3, "FINAL STAGE CLEAR@");
constexpr auto kMissionFailed = item8(18, 10, 3, "MISSION FAILED@");
constexpr auto kRetry1 = item8(22, 12, 2, "THE ENEMY IS STILL THERE@");
constexpr auto kRetry2 = item8(22, 14, 2, "TRY IT AGAIN@");
constexpr auto kBonusHeading = item8(20, 12, 2, "STAGE BONUS@");
constexpr auto kRefillHeading = item8(20, 20, 2, "ENERGY REFILL@");
constexpr auto kInterlude1 = item8(16, 10, 2, "THE LAST BASE LIES AHEAD@");
constexpr auto kInterlude2 = item8(16, 12, 2, "MOVE OUT@");

// The players' panels (flow_texts.h): player p's rows from kPanelFirstRow[p].
constexpr int kRow1 = kPanelFirstRow[0], kRow2 = kPanelFirstRow[1], kRow3 = kPanelFirstRow[2];
constexpr int kLabel = kPanelLabelLine, kScoreLine = kPanelScoreLine;
constexpr auto kScoreCaption = item8(kLabel, kRow1 + 3, 1, "SCORE@");
// Two rows before the panel's end, which gives rows 9, 18 and 29 for the three players; the count
// takes the next row.
constexpr auto kIconA1 = item8(kLabel, kPanelLastRow[0] - 2, 0, "*@");
constexpr auto kIconA2 = item8(kLabel, kPanelLastRow[1] - 2, 0, "*@");
constexpr auto kIconA3 = item8(kLabel, kPanelLastRow[2] - 2, 0, "*@");
// The same cells as the first kind's icons, so printing one kind replaces the other.
constexpr auto kIconB1 = item8(kLabel, kPanelLastRow[0] - 2, 0, "+@");
constexpr auto kIconB2 = item8(kLabel, kPanelLastRow[1] - 2, 0, "+@");
constexpr auto kIconB3 = item8(kLabel, kPanelLastRow[2] - 2, 0, "+@");
// The continue and game-over texts: the text on the score line, then the
// lines of the bar and the gauge blanked (nine cells, player 2's rows).
constexpr auto kContinue1 = item8(kScoreLine, kRow1, 4, "CONTINUE /         /         /         /         @");
constexpr auto kContinue2 = item8(kScoreLine, kRow2, 4, "CONTINUE /         /         /         /         @");
constexpr auto kContinue3 = item8(kScoreLine, kRow3, 4, "CONTINUE /         /         /         /         @");
// Exactly as long as the padded continue text on every line, so it covers that text completely
// without an erase.
constexpr auto kGameOver1 = item8(kScoreLine, kRow1, 4, "GAME OVER/         /         /         /         @");
constexpr auto kGameOver2 = item8(kScoreLine, kRow2, 4, "GAME OVER/         /         /         /         @");
constexpr auto kGameOver3 = item8(kScoreLine, kRow3, 4, "GAME OVER/         /         /         /         @");
constexpr auto kStatus1 = item8(kLabel, kRow1, 2, "1P@");
constexpr auto kStatus2 = item8(kLabel, kRow2, 2, "2P@");
constexpr auto kStatus3 = item8(kLabel, kRow3, 2, "3P@");
// Starts at the same cell as the "1P" label, which player_join erases before the name entry.
constexpr auto kEntry1 = item8(kLabel, kRow1, 4, "NAME@");
constexpr auto kEntry2 = item8(kLabel, kRow2, 4, "NAME@");
constexpr auto kEntry3 = item8(kLabel, kRow3, 4, "NAME@");
// The join prompt, over the game-over text it follows.
constexpr auto kPanel1 = item8(kScoreLine, kRow1, 4, "PUSH     /START    @");
// "PUSH" is padded to nine cells to wipe all of "GAME OVER".
constexpr auto kPanel2 = item8(kScoreLine, kRow2, 4, "PUSH     /START    @");
constexpr auto kPanel3 = item8(kScoreLine, kRow3, 4, "PUSH     /START    @");
constexpr auto kContinueBox = item8(18, 16, 4, "CONTINUE ?@");

// The size counts every word: head, attribute, four letters, a space, four letters and the end
// mark make 12. A larger size would only add zeros after the end mark; a smaller one does not
// compile.
constexpr std::array<uint16_t, 12> kGameOverTitle = {
    text_head(20, 14), 3, tall_char('G'), tall_char('A'), tall_char('M'), tall_char('E'), 32,
    tall_char('O'), tall_char('V'), tall_char('E'), tall_char('R'), 0x4040};
constexpr std::array<uint16_t, 15> kSelectTitle = {
    text_head(16, 4), 2, tall_char('S'), tall_char('T'), tall_char('A'), tall_char('G'), tall_char('E'), 32,
    tall_char('S'), tall_char('E'), tall_char('L'), tall_char('E'), tall_char('C'), tall_char('T'), 0x4040};
// No head or attribute here, unlike the titles: select_choices supplies the place.
constexpr std::array<uint16_t, 7> kChoiceSelect = {tall_char('S'), tall_char('E'), tall_char('L'), tall_char('E'),
                                                    tall_char('C'), tall_char('T'), 0x4040};
constexpr std::array<uint16_t, 7> kChoiceNormal = {tall_char('N'), tall_char('O'), tall_char('R'), tall_char('M'),
                                                    tall_char('A'), tall_char('L'), 0x4040};
constexpr uint8_t kPressStart[] = "  PRESS START BUTTON TO PLAY  @";

}  // namespace

// Fills all three entries, so the caller's array must hold three cursors.
void cells_at(CellPlace place, TextCursor cells[3]) {
    for (int32_t plane = 0; plane < 3; ++plane) cells[plane] = text_cell_address(place.column, place.row, plane);
}

// A namespace-scope const is local to its source file by default; the extern declarations in
// flow_texts.h are what make these pointers and places visible elsewhere.
const uint8_t* const item_stage_clear = kStageClear.data();
const CellPlace place_stage_digit = {24, 10};
const uint8_t* const item_final_clear = kFinalClear.data();
const uint8_t* const item_mission_failed = kMissionFailed.data();
const uint8_t* const item_retry[2] = {kRetry1.data(), kRetry2.data()};
const uint8_t* const item_bonus_heading = kBonusHeading.data();
const CellPlace place_stage_bonus = {20, 14};
const uint8_t* const item_refill_heading = kRefillHeading.data();
const uint8_t* const item_interlude6[2] = {kInterlude1.data(), kInterlude2.data()};

const uint8_t* const item_score_caption = kScoreCaption.data();
// First index the crash's kind, second the player.
const uint8_t* const item_crash_icon[2][3] = {{kIconA1.data(), kIconA2.data(), kIconA3.data()},
                                              {kIconB1.data(), kIconB2.data(), kIconB3.data()}};
// One row after the icon: 10, 19 and 30.
const CellPlace place_crash_count[3] = {{kLabel, kPanelLastRow[0] - 1}, {kLabel, kPanelLastRow[1] - 1},
                                        {kLabel, kPanelLastRow[2] - 1}};
const CellPlace place_score[3] = {{kScoreLine, kRow1}, {kScoreLine, kRow2}, {kScoreLine, kRow3}};
const CellPlace place_life_bar[3] = {{kPanelBarLine, kRow1}, {kPanelBarLine, kRow2}, {kPanelBarLine, kRow3}};
const CellPlace place_tally_icon[3] = {{18, 16}, {18, 18}, {18, 20}};
const uint8_t* const item_continue_panel[3] = {kContinue1.data(), kContinue2.data(), kContinue3.data()};
const uint8_t* const item_game_over_panel[3] = {kGameOver1.data(), kGameOver2.data(), kGameOver3.data()};
const uint8_t* const item_status[3] = {kStatus1.data(), kStatus2.data(), kStatus3.data()};
const uint8_t* const item_entry_prompt[3] = {kEntry1.data(), kEntry2.data(), kEntry3.data()};
const uint8_t* const item_panel[3] = {kPanel1.data(), kPanel2.data(), kPanel3.data()};
// The initials (tall letters) after "NAME", on the blanked bar's lines; the
// continue's count (a tall digit) under "CONTINUE".
const CellPlace place_initials[3] = {{kPanelBarLine, kRow1 + 2}, {kPanelBarLine, kRow2 + 2}, {kPanelBarLine, kRow3 + 2}};
// The line after the score line, four rows into the panel: player 2's digit is at row 12 + 4 = 16.
const CellPlace place_continue_digit[3] = {{kPanelBarLine, kRow1 + 4}, {kPanelBarLine, kRow2 + 4},
                                           {kPanelBarLine, kRow3 + 4}};
const uint16_t* const item_game_over_title = kGameOverTitle.data();
const uint8_t* const item_continue_box = kContinueBox.data();

const uint16_t* const item_select_title = kSelectTitle.data();
const TextString16 select_choices[2] = {{18, 10, kChoiceSelect.data()}, {18, 13, kChoiceNormal.data()}};
// Not const, so the glyphs can be replaced in place: entries 2-4 are the upper line and 6-8 the
// lower. The line break at 5 and the end mark at 9 must stay, or printing would not stop where the
// array does.
uint16_t item_select_stage[10] = {text_head(20, 16), 2, 32, 32, 32, 0x2F2F, 32, 32, 32, 0x4040};
const TextString select_press_start = {15, 0, kPressStart};

}  // namespace mira2
