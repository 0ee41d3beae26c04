// The game flow's spine: its variables, the START watcher in slot 6, the
// sound gate, the demo's input, the title's blinking message and the
// per-player game reset with the save block of the player not playing.
#include "games/vantrel/program/flow/game_flow.h"

#include <cstring>
#include <utility>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/media/data_files.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_data.h"

namespace vantrel {

// Turns a START press into a game and holds the state that the flow's tasks share. game_flow_task
// stays in its own slot and changes the task in slot 0 from attract_reset to game_start, while the
// kInPlay bit of play_flags tells the loop and play_sound whether a game is on. One set of
// variables serves the player in play; the other player's values wait in g_saved_block, and
// player_reset exchanges the two around its work for player 2. demo_begin sets the script that
// demo_next_input then steps through call by call.
uint8_t players_in_game = 0;
uint8_t current_player = 1;
uint8_t player_flags = 0;
uint8_t player2_flags = 0;
uint8_t lives = 0;
uint8_t stage_index = 0;
uint8_t start_stage = 0;
uint8_t title_ready = 0;
uint32_t start_held = 0;
uint8_t ending_seen = 0;
uint8_t stage_counter = 0;
const uint8_t* demo_script = nullptr;
const uint8_t* demo_start = nullptr;
uint8_t demo_count = 0;
uint8_t demo_input = 0;
uint8_t attract_count = 0;
uint8_t title_animation_count = 0;
uint8_t stage_end_flags = 0;
uint8_t game_counters[2][8] = {};
uint8_t intro_running = 0;
uint8_t game_level = 0;
uint8_t frame_counter = 0;

namespace {

constexpr uint8_t kLivesTable[4] = {5, 2, 1, 3};
constexpr uint8_t kContinuing = 0x10;
constexpr int kPowerShotCheat = 1;
constexpr int kPlayModeMenu = 0;

// The START bits of both pads (pad 2's sixteen bits up).
uint32_t start_bits() { return (pad_held[0] & kPadStart) | (pad_held[1] & kPadStart) << 16; }

// Every variable a player's game carries, as one block: the one of the
// player in play lives in the game's variables, the other one's here.
struct PlayerBlock {
    // A field added here must also be copied in both block_of_play and block_into_play, or its
    // value is lost at an exchange.
    uint8_t stage_index;
    uint8_t scroll_section;
    uint8_t lives;
    uint8_t loops_left;
    // Row 0 is the game's count and row 1 the stage's, here and in counted.
    uint8_t kills[2][3];
    uint8_t counted[2][3];
    Escort escorts[2];
    uint8_t powerup_taken;
    uint8_t powered_shot;
    uint8_t next_extend[2];
    uint8_t pace_index;
    uint8_t pace_step;
    uint8_t formation_state;
    uint8_t formation_param;
    uint8_t formation_type;
    uint8_t extra_life_shown;
    uint8_t shot_type;
};
PlayerBlock g_saved_block{};

PlayerBlock block_of_play() {
    PlayerBlock b{};
    b.stage_index = stage_index;
    b.scroll_section = scroll_section;
    b.lives = lives;
    b.loops_left = loops_left;
    std::memcpy(b.kills[0], kills_game, 3);
    std::memcpy(b.kills[1], kills_stage, 3);
    std::memcpy(b.counted[0], counted_game, 3);
    std::memcpy(b.counted[1], counted_stage, 3);
    b.escorts[0] = escort_left;
    b.escorts[1] = escort_right;
    b.powerup_taken = powerup_taken;
    b.powered_shot = powered_shot;
    std::memcpy(b.next_extend, next_extend, 2);
    b.pace_index = pace_index;
    b.pace_step = pace_step;
    b.formation_state = formation_state;
    b.formation_param = formation_param;
    b.formation_type = formation_type;
    b.extra_life_shown = extra_life_shown;
    b.shot_type = shot_type;
    return b;
}

void block_into_play(const PlayerBlock& b) {
    stage_index = b.stage_index;
    scroll_section = b.scroll_section;
    lives = b.lives;
    loops_left = b.loops_left;
    std::memcpy(kills_game, b.kills[0], 3);
    std::memcpy(kills_stage, b.kills[1], 3);
    std::memcpy(counted_game, b.counted[0], 3);
    std::memcpy(counted_stage, b.counted[1], 3);
    escort_left = b.escorts[0];
    escort_right = b.escorts[1];
    powerup_taken = b.powerup_taken;
    powered_shot = b.powered_shot;
    std::memcpy(next_extend, b.next_extend, 2);
    pace_index = b.pace_index;
    pace_step = b.pace_step;
    formation_state = b.formation_state;
    formation_param = b.formation_param;
    formation_type = b.formation_type;
    extra_life_shown = b.extra_life_shown;
    shot_type = b.shot_type;
}

void blocks_swap() {
    // The copy comes first because block_into_play overwrites the variables it is read from. A
    // second call undoes the first.
    const PlayerBlock in_play = block_of_play();
    block_into_play(g_saved_block);
    g_saved_block = in_play;
}

}  // namespace

// An options_byte of 0x80 gives index 2 and so 1 ship, 0x40 gives index 1 and 2 ships. The mask
// keeps the index inside the four entries.
uint8_t lives_from_table() { return kLivesTable[(options_byte >> 6) & 3]; }

void play_sound(int32_t n) {
    if ((play_flags & kInPlay) != 0) sound_request(n);
}

uint8_t powered_shot_from_cheat() {
    return (play_flags & kInPlay) != 0 && cheat_is_on(kPowerShotCheat) != 0 ? 0x80 : 0;
}

void reset_stage_state() {
    scroll_clock = 0;
    scroll_clock_copy = 0;
    palette_selector = 0;
    palette_selector_copy = 0;
    palette_pair_reload();
}

void play_screen_reset() {
    scroll_control = 0;
    // The slot is emptied first, so the pool task starts again at its entry.
    task_kill(kRandomPoolSlot);
    task_create(kRandomPoolSlot, random_pool_task);
    reset_stage_state();
    sprite_table_clear();
    frame_redraw();
    play_tasks_kill();
    text_layer_clear();
}

void game_flow_task() {
    ending_seen = 0;
    start_held = 0;
    sprite_table_clear();
    text_layer_clear();
    frame_redraw();
    reset_stage_state();
    stage_select_cursor = best_stage;
    std::memset(player_score, 0, sizeof player_score);
    // Created last, so the attract task begins with the scores at zero and the stage state reset.
    task_create(0, attract_reset);
    for (;;) {
        if (title_ready == 1) {
            const uint32_t held = start_bits();
            // A bit counts as fresh on the pass where it goes from up to down. START kept down on
            // pad 1 gives nothing more, yet a press on pad 2 meanwhile still shows, as its bit
            // lies sixteen higher.
            const uint32_t fresh = held & ~start_held;
            start_held = held;
            // start_held was updated above even during a game, so a START held since then is not
            // fresh when the game ends.
            if (fresh != 0 && (play_flags & kInPlay) == 0) {
                if (demo_running != 0) {
                    shell_reset_request = 1;
                } else {
                    scene_request_menu(kPlayModeMenu);
                    task_sleep(1);
                    // Read after a frame's sleep. With kPlayRequestNone the attract task in slot 0
                    // goes on, and another fresh press asks again.
                    if (play_mode_request != kPlayRequestNone) {
                        scene_set_menu_lock(0, 0);
                        play_flags = kInPlay;
                        // The attract task has to leave slot 0 before game_start takes it; this
                        // loop survives because it runs in a different slot.
                        task_kill(0);
                        task_create(0, game_start);
                    }
                }
            }
        }
        ++frame_counter;
        task_sleep(1);
    }
}

void demo_begin(const uint8_t* script) {
    // demo_script stays on the first pair instead of moving past it, so the first reload reads
    // that pair again. The script must open with a nonzero count.
    demo_start = demo_script = script;
    demo_count = script[0];
    demo_input = script[1];
}

uint8_t demo_next_input() {
    if (demo_script == nullptr) return 0;
    // With the pairs (3, A), (2, B), A is returned five times in the first round: twice from
    // demo_begin's count, then three times from the reload. B follows for two calls.
    if (--demo_count != 0) return demo_input;
    // A zero count ends the script and sends it back to its first pair, which then lasts exactly
    // its count.
    if (demo_script[0] == 0) demo_script = demo_start;
    demo_count = demo_script[0];
    demo_input = demo_script[1];
    demo_script += 2;
    return demo_input;
}

void title_blink_task() {
    for (;;) {
        // The wait comes before the first write, so the line starts blank: 20 frames off and 60
        // on, until the task is killed.
        task_sleep(20);
        text_block_write(data::kFlashMessage);
        task_sleep(60);
        text_fill_line(data::kFlashCell, data::kFlashLength, kBlankCode);
    }
}

void player_reset(int which) {
    const uint8_t keep_start = start_stage;
    // Player 2's flags are exchanged with the current ones for the reset
    // and exchanged back after it, as its block is.
    if (which == 1) {
        blocks_swap();
        std::swap(player_flags, player2_flags);
    }
    // Tested after the exchange, so it is the stage of the player being reset. From index 31 on a
    // continue is dropped and the player starts from an empty block.
    if (stage_index > 30) player_flags &= static_cast<uint8_t>(~kContinuing);
    const bool continuing = (player_flags & kContinuing) != 0;
    // A continuing player keeps the stage, scroll section, loops, pace, formation and shot type.
    // The kill counts, escorts and power-up are cleared below in both cases.
    if (!continuing) block_into_play(PlayerBlock{});
    // Set after the empty block, which would zero the pair. Option bit 0x10 gives 0, 8; without it
    // the pair is 1, 0.
    next_extend[0] = (options_byte & 0x10) != 0 ? 0 : 1;
    next_extend[1] = (options_byte & 0x10) != 0 ? 8 : 0;
    if (!continuing) {
        scroll_section = 0;
        pace_index = 0;
        pace_step = 0;
        formation_state = formation_param = formation_type = 0;
        extra_life_shown = 0;
        shot_type = 0;
    }
    escort_left = Escort{};
    escort_right = Escort{};
    powerup_taken = 0;
    std::memset(kills_game, 0, 3);
    std::memset(kills_stage, 0, 3);
    std::memset(counted_game, 0, 3);
    std::memset(counted_stage, 0, 3);
    powered_shot = powered_shot_from_cheat();
    bonus_plane_countdown = 200;
    // Leaves just bit 0, the player's number, so kContinuing holds for a single reset and must be
    // set again before the next continue.
    player_flags = static_cast<uint8_t>(which);
    start_stage = keep_start;
    stage_counter = start_stage;
    lives = lives_from_table();
    if (which == 1) {
        // Puts player 1's values back in play and leaves player 2's fresh ones in the saved block.
        // stage_counter and bonus_plane_countdown are outside the block, so both players share
        // them.
        std::swap(player_flags, player2_flags);
        blocks_swap();
    }
}

}  // namespace vantrel
