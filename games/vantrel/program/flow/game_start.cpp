// A new game: the checkpoint the shell holds taken back, the set-up with the
// stage select, and the players' resets before the first stage.
#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/platform/game_interface.h"
#include "shell/save/save_content.h"

namespace vantrel {

namespace {

constexpr int kStageSelectEvent = 6;

bool checkpoint_held() { return save_content_is_dirty() != 0; }

// Player 1's score into the top score when it is not lower.
void top_score_from_player() {
    if (std::memcmp(player_score[0], top_score, kScoreDigits) >= 0)
        std::memcpy(top_score, player_score[0], kScoreDigits);
}

}  // namespace

void game_start() {
    if (checkpoint_held()) save_content_restore_block();
    play_flags = kInPlay;
    task_replace(game_setup);
}

void game_setup() {
    task_kill(13);
    play_screen_reset();
    text_block_list(data::kGameLayout);
    lives = lives_from_table();
    draw_scores();
    tile_block_draw();
    play_mode_request = kPlayRequestNone;
    current_player = 1;
    players_in_game = 0x81;
    const bool checkpoint = checkpoint_held();
    if (!checkpoint) {
        if (stage_select_switch() != 0) {
            game_event_hook(kStageSelectEvent, 1);
            start_stage = static_cast<uint8_t>(stage_select());
        } else {
            start_stage = 0;
        }
    }
    text_clear();
    player_flags = 0;
    player2_flags = 0;
    if (!checkpoint) std::memset(player_score, 0, sizeof player_score);
    std::memset(game_counters, 0, sizeof game_counters);
    // A large bomber's price counts the ones shot down in this game only.
    large_bombers_shot = 0;
    play_flags = kInPlay;
    draw_scores();
    task_replace(game_resume);
}

void game_resume() {
    player_reset(0);
    player_reset(1);
    if (checkpoint_held()) {
        save_content_restore_block();
        top_score_from_player();
        save_content_clear();
    }
    if ((players_in_game & 1) != 0) {
        current_player = 1;
    } else if ((players_in_game & 2) != 0) {
        current_player = 2;
        player_flags = 1;
    }
    play_flags = 0x83;
    sprite_table_clear();
    text_layer_clear();
    task_replace(stage_start);
}

}  // namespace vantrel
