// Each player's continue and game over, called from the players' life
// tasks, and the closing of a player's game with its initials.
#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/scores/scores.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_session.h"

namespace mira2 {

namespace {

// Matches byte values of 32 and up: 32 & 0xE0 is non-zero, 31 & 0xE0 is zero.
constexpr uint8_t kStillPlaying = 0xE0;  // in play, joining or waiting for the continue offer

// Players 1 to 3 have slots 2, 3 and 4.
int16_t life_task_slot(int p) { return static_cast<int16_t>(2 + p); }

// Runs inside the player's life task and blocks for many frames. It waits for the continue offer,
// saves what the player carries and runs the countdown. A continue returns 1 at once; otherwise
// the game over and the name entry follow, and it returns 0 only if someone else is still in the
// game. With nobody left the task exits and the caller gets no result.
int32_t player_join(int p) {
    GameFlowWords& f = game_state.flow;
    PlayerState& player = game_state.players[p];
    while (f.continue_state[p] != kContinueWaiting) {
        interlude_text_refresh();
        wait_frame();
    }
    // In a demonstration the task is killed from outside.
    while (f.play_state == kPlayNone) wait_frame();

    vibration_player_stop(&player);
    // Out of energy and waiting for the continue: the player no longer counts
    // in the game (never below 0); placed again, the entry counts it in.
    if (f.players_in_game != 0) --f.players_in_game;
    // Saved before the countdown, so the values are there if the player continues; a game that
    // ends zeroes them below.
    player.kept_max_health = player.max_health;
    player.kept_crash_count = player.crash_count;
    player.kept_speed_class = player.speed_class;
    player.kept_weapon_level = player.weapon_level;

    uint8_t* score = game_state.scores.score[p];
    // Done before every countdown, so the name entry later gets the best of all the player's runs,
    // not just the last.
    if (bcd8_compare(f.best_score[p], score) == 2) std::memcpy(f.best_score[p], score, 8);

    TextCursor digit_cells[3];
    cells_at(place_continue_digit[p], digit_cells);
    // The mask picks the player's bit: 0x80, 0x40 or 0x20. A result of 0 means the player
    // continued.
    if (continue_countdown(0x80 >> p, &f.continue_digit[p], &game_state.sound_pads.control_current[p],
                           item_continue_panel[p], digit_cells) == 0)
        return 1;

    vibration_player_stop(&player);
    scene_set_menu_lock(p, -1);
    f.continue_state[p] = kContinueOut;
    player.kept_max_health = player.kept_crash_count = player.kept_speed_class = player.kept_weapon_level = 0;
    text_print(item_game_over_panel[p]);
    text_erase(item_status[p]);

    // The other two players, wrapping round: for p = 1 they are 2 and 0.
    const int a = (p + 1) % 3, b = (p + 2) % 3;
    if (f.continue_state[a] < 17 && f.continue_state[b] < 17) {
        // The last player's game has ended: the end of play.
        task_kill(13);
        task_kill(1);
        task_create(0, end_of_play_task);
        for (const int other : {a, b}) {
            // kContinueNever is set only after a player's name entry, so a player still entering a
            // name keeps its task and panel.
            if (f.continue_state[other] != kContinueNever) continue;
            // Player 3's task and panel are left alone in a two-player game.
            if (other == 2 && f.two_player_only != 0) continue;
            task_kill(life_task_slot(other));
            text_print(item_game_over_panel[other]);
        }
        f.play_state = kPlayAllOut;
        text16_print(item_game_over_title);
        text_erase(item_continue_box);
        sound_cmd_240();
        sound_request(13);
        wait_frame();
    }
    // 360 frames in all, leaving the game-over text up before the name entry prints in the same
    // panel.
    wait_frames_240();
    wait_frames_60();
    wait_frames_60();

    TextCursor initials[3];
    cells_at(place_initials[p], initials);
    player_name_entry(p, item_entry_prompt[p], item_panel[p], f.best_score[p], initials);
    net_player_quit(p);

    // Tested afresh, because the other players' states can change during the waits and the name
    // entry.
    const bool others = ((f.continue_state[a] | f.continue_state[b]) & kStillPlaying) != 0;
    // Set last: the loop above, run by another player's task, kills the life task of a player in
    // this state.
    f.continue_state[p] = kContinueNever;
    if (others) return 0;
    task_exit();
}

}  // namespace

int32_t player1_join() { return player_join(0); }
int32_t player2_join() { return player_join(1); }
int32_t player3_join() { return player_join(2); }

// The score must reach the name entry before it is zeroed, and the panel text comes last because
// it replaces what the entry leaves on the score line.
void player_name_entry(int32_t player, const uint8_t* entry_text, const uint8_t* panel_text, uint8_t* best_score,
                       TextCursor* cells) {
    scene_set_menu_lock(player, 0);
    shell_request_save();
    net_player_join(player);
    hiscore_name_entry(player, entry_text, best_score, cells);
    std::memset(best_score, 0, 8);
    text_print(panel_text);
}

// Called every frame while a life task waits, so the texts are printed again for as long as the
// mark is set.
void interlude_text_refresh() {
    if (game_state.flow.interlude_mark == 0) return;
    text_print(item_interlude6[0]);
    text_print(item_interlude6[1]);
}

}  // namespace mira2
