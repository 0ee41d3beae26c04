// The end of a game: game over with the score entry, the continue offer with
// its countdown, and the ending after the last stage.
#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace vantrel {

namespace {

// Carries a finished game to its next state through a chain of task_replace calls. ending leads
// into game_over, which waits for the score entry and passes on to continue_screen, and that ends
// in stage_start or attract_reset. ending_seen travels along this chain: ending sets it, and
// continue_screen reads it to withhold the offer and then clears it.
constexpr uint8_t kContinuing = 0x10;
constexpr uint8_t kBigDigitBase = 128;
// With kPassFrames this makes 30 x 3 = 90 frames for each number shown.
constexpr int kCountdownPasses = 30;
constexpr int kBestStageEvent = 7;
constexpr int kEndingColourSlot = 1;
constexpr int kPassFrames = 3;

int player_index() { return current_player == 2 ? 1 : 0; }

// The countdown's two BCD digits as big digits of 2 x 2 cells each.
void big_digits_draw(uint8_t bcd) {
    // 0x10 splits into 1 and 0, the tens first.
    const uint8_t digits[2] = {static_cast<uint8_t>(bcd >> 4), static_cast<uint8_t>(bcd & 15)};
    for (int i = 0; i < 2; ++i) {
        // The second digit starts two line steps on, as each digit is two cells wide. Digit 9 uses
        // the codes 164 to 167.
        const auto at = static_cast<uint16_t>(data::kContinueDigitsCell + 2 * kLineStep * i);
        const auto c = static_cast<uint8_t>(kBigDigitBase + 4 * digits[i]);
        text_fill_line(at, 1, c);
        text_fill_line(static_cast<uint16_t>(at + 1), 1, static_cast<uint8_t>(c + 1));
        text_fill_line(static_cast<uint16_t>(at + kLineStep), 1, static_cast<uint8_t>(c + 2));
        text_fill_line(static_cast<uint16_t>(at + kLineStep + 1), 1, static_cast<uint8_t>(c + 3));
    }
}

// 0x10 becomes 0x09, and 0x09 becomes 0x08. The value must not be 0, which would borrow from an
// empty tens digit; continue_offer leaves its loop before that.
uint8_t bcd_minus_one(uint8_t bcd) {
    return (bcd & 15) == 0 ? static_cast<uint8_t>(bcd - 0x10 + 9) : static_cast<uint8_t>(bcd - 1);
}

// The continue offer; true when the player took it.
bool continue_offer(uint8_t players_before) {
    const int p = player_index();
    const uint8_t start_bit = static_cast<uint8_t>(1u << p);
    text_block_list(data::kContinueLayout);
    lives = lives_from_table();
    draw_scores();
    text_block_write(data::kContinueMessage);
    uint8_t count = 0x10;
    big_digits_draw(count);
    int sub = kCountdownPasses;
    bool at_zero = false;
    for (;;) {
        task_sleep(kPassFrames);
        // A pressed button reads as 0. Once it is seen, the wait below lasts until both players'
        // bits are 1 again, so the same press is not carried into the game.
        if ((system_buttons & start_bit) == 0) {
            while ((system_buttons & 3) != 3) task_sleep(1);
            std::memset(game_counters, 0, sizeof game_counters);
            // continue_screen has overwritten this variable with 0x80, so the earlier value has to
            // be put back.
            players_in_game = players_before;
            // Must be set before player_reset, which reads it to keep the stage and then clears
            // it.
            player_flags |= kContinuing;
            std::memset(player_score[p], 0, kScoreDigits);
            player_reset(0);
            recorder_note_continue(0);
            return true;
        }
        if (--sub != 0) continue;
        sub = kCountdownPasses;
        // Zero stays on screen for a full 90 frames too: eleven numbers from 10 to 0, 990 frames
        // in all before the offer lapses.
        if (at_zero) break;
        count = bcd_minus_one(count);
        big_digits_draw(count);
        if (count == 0) at_zero = true;
    }
    players_in_game &= static_cast<uint8_t>(~(1u << p));
    return false;
}

// Cycles the ending text's colour cell through the colour table, every 4
// frames (slot 1).
[[noreturn]] void ending_colour_task() {
    // Looks one entry ahead, so the closing 255 is not drawn as a colour. The table needs at least
    // one colour before it.
    for (int i = 0;; i = data::kEndingColours[i + 1] == 255 ? 0 : i + 1) {
        text_fill_line(static_cast<uint16_t>(data::kEndingColourCell), 1, data::kEndingColours[i]);
        task_sleep(4);
    }
}

// The ending's lines: each typed a cell at a time, then a pause and a sound.
void ending_text() {
    const uint8_t* text = data::kEndingText;
    // The first byte of the text is the wait for each cell; the lines follow it, and a 0 where a
    // line would begin ends them.
    for (const uint8_t* p = text + 1; *p != 0;) {
        p = type_line(p, text[0]);
        task_sleep(10);
        play_sound(27);
        task_sleep(40);
    }
}

}  // namespace

void game_over() {
    pause_state = 0x80;
    draw_lives();
    play_tasks_kill();
    const int p = (player_flags & 1) != 0 ? 1 : 0;
    // The digits are stored highest first, so a byte comparison orders them as numbers. An equal
    // score counts as reaching the top.
    if (std::memcmp(player_score[p], top_score, kScoreDigits) >= 0)
        player_flags |= 0x80;
    else
        player_flags &= 0x7F;
    task_sleep(30);
    play_sound(16);
    // Cleared before the entry task exists, or an old 0xFF would end the wait at once.
    entry_done = 0;
    task_create(2, score_entry_task);
    while (entry_done != 0xFF) task_sleep(2);
    // Bit 7 survives the mask, so play_sound still passes the request that follows.
    play_flags &= 0x84;
    play_sound(0);
    task_replace(continue_screen);
}

void continue_screen() {
    const int p = player_index();
    recorder_note_score(p);
    scene_set_menu_lock(p, -1);
    // Kept before the next line clears both players' bits; an accepted offer restores it.
    const uint8_t players_before = players_in_game;
    players_in_game = 0x80;
    play_screen_reset();

    bool continued = false;
    if (continue_allowed != 0 && ending_seen == 0) {
        continued = continue_offer(players_before);
    }
    if (start_stage > best_stage && start_stage < 32) best_stage = start_stage;
    // Tested on every pass through this screen from best stage 15 on, not just when the value has
    // risen.
    if (best_stage > 14) game_event_hook(kBestStageEvent, 1);
    if (ending_seen != 0) players_in_game &= static_cast<uint8_t>(~(1u << p));
    ending_seen = 0;
    scene_set_menu_lock(p, 0);

    if (continued && (players_in_game & (1u << p)) != 0) {
        task_kill(1);
        sprite_table_clear();
        text_layer_clear();
        task_replace(stage_start);
    }
    shell_request_save();
    task_replace(attract_reset);
}

void ending() {
    recorder_note_game_end();
    pause_state = 0x80;
    scroll_control = 0;
    play_tasks_kill();
    sprite_table_clear();
    text_fill_rect(data::kMessageAreaCell, 28, data::kMessageAreaRows, kBlankCode);
    for (int n : {0, 11, 16, 15}) play_sound(n);
    text_block_list(data::kEndingLayout);
    // Cleared before the tally task starts, so the wait below cannot pass on a bit left from an
    // earlier tally.
    stage_end_flags &= static_cast<uint8_t>(~kTallyDone);
    task_create(5, final_tally_task);
    while ((stage_end_flags & kTallyDone) == 0) task_sleep(1);
    task_sleep(40);
    message_area_clear();
    // Makes continue_screen skip the offer after the game over that follows.
    ending_seen = 1;
    task_create(kEndingColourSlot, ending_colour_task);
    ending_text();
    // The highest of the eight digits, so 10,000,000 points.
    uint8_t bonus[kScoreDigits] = {1, 0, 0, 0, 0, 0, 0, 0};
    add_score(bonus);
    ship_sprite = SpriteEntry{kShipBankCodes[3], 14, 112, 94};
    ship_sprite_put();
    task_sleep(256 + 60);
    // The colour task loops without end, so it has to be killed before the game over screen.
    task_kill(kEndingColourSlot);
    // game_over draws the lives column, which is blank for 0.
    lives = 0;
    powered_shot = powered_shot_from_cheat();
    task_replace(game_over);
}

}  // namespace vantrel
