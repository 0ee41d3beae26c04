#include "games/mira2/framework/flow/flow_texts.h"

#include <array>
#include <cstddef>

#include "games/mira2/framework/text/item_forms.h"

namespace mira2 {

namespace {

constexpr auto kStageClear = item8(18, 10, 3, "STAGE    CLEAR@");
constexpr auto kFinalClear = item8(18, 10, 3, "FINAL STAGE CLEAR@");
constexpr auto kMissionFailed = item8(18, 10, 3, "MISSION FAILED@");
constexpr auto kRetry1 = item8(22, 12, 2, "THE ENEMY IS STILL THERE@");
constexpr auto kRetry2 = item8(22, 14, 2, "TRY IT AGAIN@");
constexpr auto kBonusHeading = item8(20, 12, 2, "STAGE BONUS@");
constexpr auto kRefillHeading = item8(20, 20, 2, "ENERGY REFILL@");
constexpr auto kInterlude1 = item8(16, 10, 2, "THE LAST BASE LIES AHEAD@");
constexpr auto kInterlude2 = item8(16, 12, 2, "MOVE OUT@");

constexpr auto kContinue1 = item8(1, 4, 4, "CONTINUE@");
constexpr auto kContinue2 = item8(17, 4, 4, "CONTINUE@");
constexpr auto kContinue3 = item8(33, 4, 4, "CONTINUE@");
constexpr auto kGameOver1 = item8(1, 4, 4, "GAME OVER@");
constexpr auto kGameOver2 = item8(17, 4, 4, "GAME OVER@");
constexpr auto kGameOver3 = item8(33, 4, 4, "GAME OVER@");
constexpr auto kStatus1 = item8(1, 3, 1, "1P@");
constexpr auto kStatus2 = item8(17, 3, 1, "2P@");
constexpr auto kStatus3 = item8(33, 3, 1, "3P@");
constexpr auto kEntry1 = item8(1, 5, 4, "ENTER YOUR INITIALS@");
constexpr auto kEntry2 = item8(17, 5, 4, "ENTER YOUR INITIALS@");
constexpr auto kEntry3 = item8(33, 5, 4, "ENTER YOUR INITIALS@");
constexpr auto kPanel1 = item8(1, 5, 4, "PUSH START@");
constexpr auto kPanel2 = item8(17, 5, 4, "PUSH START@");
constexpr auto kPanel3 = item8(33, 5, 4, "PUSH START@");
constexpr auto kContinueBox = item8(18, 16, 4, "CONTINUE ?@");

constexpr std::array<uint16_t, 12> kGameOverTitle = {
    text_head(20, 14), 3, tall_char('G'), tall_char('A'), tall_char('M'), tall_char('E'), 32,
    tall_char('O'), tall_char('V'), tall_char('E'), tall_char('R'), 0x4040};
constexpr std::array<uint16_t, 15> kSelectTitle = {
    text_head(16, 4), 2, tall_char('S'), tall_char('T'), tall_char('A'), tall_char('G'), tall_char('E'), 32,
    tall_char('S'), tall_char('E'), tall_char('L'), tall_char('E'), tall_char('C'), tall_char('T'), 0x4040};
constexpr std::array<uint16_t, 7> kChoiceSelect = {tall_char('S'), tall_char('E'), tall_char('L'), tall_char('E'),
                                                    tall_char('C'), tall_char('T'), 0x4040};
constexpr std::array<uint16_t, 7> kChoiceNormal = {tall_char('N'), tall_char('O'), tall_char('R'), tall_char('M'),
                                                    tall_char('A'), tall_char('L'), 0x4040};
constexpr uint8_t kPressStart[] = "  PRESS START BUTTON TO PLAY  @";

}  // namespace

void cells_at(CellPlace place, TextCursor cells[3]) {
    for (int32_t plane = 0; plane < 3; ++plane) cells[plane] = text_cell_address(place.column, place.row, plane);
}

const uint8_t* const item_stage_clear = kStageClear.data();
const CellPlace place_stage_digit = {24, 10};
const uint8_t* const item_final_clear = kFinalClear.data();
const uint8_t* const item_mission_failed = kMissionFailed.data();
const uint8_t* const item_retry[2] = {kRetry1.data(), kRetry2.data()};
const uint8_t* const item_bonus_heading = kBonusHeading.data();
const CellPlace place_stage_bonus = {20, 14};
const uint8_t* const item_refill_heading = kRefillHeading.data();
const uint8_t* const item_interlude6[2] = {kInterlude1.data(), kInterlude2.data()};

const CellPlace place_score[3] = {{1, 2}, {17, 2}, {33, 2}};
const CellPlace place_life_bar[3] = {{1, 6}, {17, 6}, {33, 6}};
const CellPlace place_tally_icon[3] = {{18, 16}, {18, 18}, {18, 20}};
const uint8_t* const item_continue_panel[3] = {kContinue1.data(), kContinue2.data(), kContinue3.data()};
const uint8_t* const item_game_over_panel[3] = {kGameOver1.data(), kGameOver2.data(), kGameOver3.data()};
const uint8_t* const item_status[3] = {kStatus1.data(), kStatus2.data(), kStatus3.data()};
const uint8_t* const item_entry_prompt[3] = {kEntry1.data(), kEntry2.data(), kEntry3.data()};
const uint8_t* const item_panel[3] = {kPanel1.data(), kPanel2.data(), kPanel3.data()};
const CellPlace place_initials[3] = {{1, 7}, {17, 7}, {33, 7}};
const CellPlace place_continue_digit[3] = {{10, 4}, {26, 4}, {42, 4}};
const uint16_t* const item_game_over_title = kGameOverTitle.data();
const uint8_t* const item_continue_box = kContinueBox.data();

const uint16_t* const item_select_title = kSelectTitle.data();
const TextString16 select_choices[2] = {{18, 10, kChoiceSelect.data()}, {18, 13, kChoiceNormal.data()}};
uint16_t item_select_stage[10] = {text_head(20, 16), 2, 32, 32, 32, 0x2F2F, 32, 32, 32, 0x4040};
const TextString select_press_start = {15, 0, kPressStart};

}  // namespace mira2
