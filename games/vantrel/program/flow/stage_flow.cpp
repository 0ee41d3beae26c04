// A stage's start and clear: the stage state cleared, the script located at
// the section reached, the play tasks started and the player task taking
// over slot 0; the intro messages; the clear after the landing, into the
// next stage or the ending.
#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"

namespace vantrel {

namespace {

constexpr int kLoopCheat = 2;
constexpr uint8_t kLoopMarkColour = 5;
constexpr uint8_t kUnderlineTile = 0x3C;
constexpr int kUnderlineCells = 18;
constexpr uint16_t kStartPause = 240;
constexpr int kLastStage = 32;

bool in_game() { return (play_flags & kInPlay) != 0; }

// Puts the play state back to what a stage begins with. It also wipes the shot records and the
// spawn countdown, so stage_start_after_clear fills those in afterwards; escorts that are still
// attached are carried over.
void stage_state_clear() {
    manoeuvre = 0;
    script_entries = 0;
    script_ptr = nullptr;
    script_wait = 0;
    script_speed = 0;
    script_down = 0;
    x_fraction = y_fraction = 0;
    live_main_shots = 0;
    escort_pending = 0;
    // An empty request list is filled with end marks, not zeros.
    std::memset(request_list, kScriptEnd, sizeof request_list);
    request_write = request_count = 0;
    squadron_state = squadron_param = 0;
    formation_state = formation_param = 0;
    stream_target = stream_count = stream_pending = 0;
    large_bomber_state = large_bomber_mark = giant_state = 0;
    bonus_plane_request = 0;
    spawn_countdown = 0;
    builders_clear();
    std::memset(squadron_counters, 0, sizeof squadron_counters);
    live_enemy_count = 0;
    max_live_shots = 0;
    max_live_enemies = 0;
    retreat = 0;
    player_dying = 0;
    giant_bomber_on = 0;
    large_plane_mark = 0;
    escorts_sent_away = 0;
    std::memset(player_shots, 0, sizeof player_shots);
    enemy_tables_clear();
    for (SpriteSlot& p : large_bomber_parts) p.slot = kNoSprite;
    std::memset(sprite_slot_used, 0, sizeof sprite_slot_used);
    // The wipe freed every entry, so 0-3 are marked as taken again; 1-3 are the ones
    // shot_slots_set gives to the three main shots.
    for (int e = 0; e < 4; ++e) sprite_slot_used[e] = 0x80;
    for (Escort* e : {&escort_left, &escort_right}) {
        // An attached escort goes on into the new stage without its hit, exploding and leaving
        // marks. Its entry was freed by the wipe as well and has to be marked again; sprite_slot
        // is the entry times 4, so 64 stands for entry 16.
        e->flags &= static_cast<uint8_t>(~(kEscortHit | kEscortExploding | kEscortLeaving));
        if ((e->flags & kEscortAttached) != 0) sprite_slot_used[(e->sprite_slot >> 2) & 31] = 0x80;
    }
    powerup_taken &= 3;
    takeoff_running = 1;
    flip_counter = 2;
    bank = 40;
    // Three loops, or four with the cheat on; outside a game, as in the demo, the cheat has no
    // effect.
    loops_left = in_game() && cheat_is_on(kLoopCheat) != 0 ? 4 : 3;
    // Bits 5-6 of the option byte are the level, 0-3: 0x40 gives 2. It is set before the fire
    // settings, which take it as an argument.
    game_level = static_cast<uint8_t>((second_option_byte >> 5) & 3);
    fire_settings_for_stage(stage_index, game_level);
}

// Main shot i uses entry i + 1; the escort shots travelling with it entries
// 18-23 left of the middle and 26-31 right of it.
void shot_slots_set() {
    // A slot is stored as the entry times 4: the main shots get 4, 8 and 12, and shot 3 gets 72 on
    // the left and 104 on the right. stage_state_clear zeroes these records, so this has to run
    // after it.
    for (int i = 0; i < 3; ++i) player_shots[i].sprite_slot = static_cast<uint8_t>((i + 1) * 4);
    for (int k = 3; k < 9; ++k) {
        player_shots[k].slot_left = static_cast<uint8_t>((18 + k - 3) * 4);
        player_shots[k].slot_right = static_cast<uint8_t>((26 + k - 3) * 4);
        player_shots[k].sprite_slot = player_shots[k].slot_left;
    }
}

void stage_hud() {
    draw_scores();
    draw_player_mark();
    draw_lives();
    text_fill_line(static_cast<uint16_t>(kLoopCell | kTextAttrBit), data::kLoopCells, kLoopMarkColour);
    draw_loop_marks();
}

void message_rows_clear() { text_fill_rect(data::kMessageRowsCell, 28, data::kMessageRows, kBlankCode); }

}  // namespace

// A start from here goes through reset_stage_state first; stage_clear leaves that out and replaces
// itself with stage_start_after_clear directly.
void stage_start() {
    reset_stage_state();
    task_replace(stage_start_after_clear);
}

void stage_start_after_clear() {
    hud_in_stage = 1;
    scroll_control = 0;
    play_sound(0);
    play_sound(16);
    std::memset(tile_ring, 0, sizeof tile_ring);
    std::memset(staged_row, 0, sizeof staged_row);
    std::memset(map_staging, 0, sizeof map_staging);
    row_in_section = 0;

    // The section reached is capped, so a start from section 12 begins at section 9.
    if (scroll_section > 9) scroll_section = 9;
    stage_index = start_stage;
    // script_pointer is set before the clear and outlives it: stage_state_clear nulls script_ptr,
    // which is a different variable.
    script_pointer = stage_script_locate(stage_index, scroll_section);

    stage_state_clear();
    pace_entry_apply();
    spawn_countdown = spawn_interval;
    stage_script_parse();
    wave_spawner_pause(kStartPause);

    shot_slots_set();
    stage_hud();
    // stage_clear sets bit 0x20, so going on from a cleared stage leaves out the redraw and the
    // background setup.
    if ((player_flags & 0x20) == 0) {
        frame_redraw();
        stage_background_setup(stage_index);
    }
    // The counts restart only at the stage's beginning. A start from a later section keeps them,
    // so that the tally's ratio covers the whole stage.
    if (scroll_section == 0) {
        std::memset(kills_stage, 0, sizeof kills_stage);
        std::memset(counted_stage, 0, sizeof counted_stage);
    }
    draw_reserve();

    // The four slots are emptied before they are filled, since tasks of the previous run may still
    // be in them.
    for (int slot : {9, 3, 4, 1}) task_kill(slot);
    task_create(9, pace_task);
    task_create(3, wave_spawner_task);
    task_create(4, map_streamer_task);
    task_create(1, enemy_object_task);
    // stage_clear waits on these bits; left over from the last stage, they would let the next
    // clear run through at once.
    stage_end_flags = 0;
    stream_flags = 0;
    scroll_control = 1;
    task_replace(player_task);
}

void stage_intro_task() {
    message_rows_clear();
    intro_running = 1;
    if (in_game()) {
        text_block_list(data::kIntroLayout);
        if (scroll_section == 0) {
            // True for stage_index 3, 7 and so on to 31. The names change every four stages: 0-3
            // use name 0, 28-31 use name 7.
            if ((stage_index & 3) == 3) text_block_write(data::kStageHeading);  // every fourth stage
            text_block_write(data::kStageNames[(stage_index >> 2) & 7]);
        }
        // stage_index counts from 0, so stage 31 leaves 1 and gets the final message, while stage
        // 20 leaves 12, written as the digits 1 and 2.
        const int left = kLastStage - stage_index;
        if (left == 1) {
            text_block_write(data::kFinalStageMessage);
        } else {
            text_block_write(data::kStagesLeftMessage);
            const uint8_t digits[2] = {static_cast<uint8_t>(left / 10 % 10), static_cast<uint8_t>(left % 10)};
            text_put_digits(data::kStagesLeftDigitsCell, digits, 2);
        }
        text_fill_line(data::kStageUnderlineCell, kUnderlineCells, kUnderlineTile);
        text_block_write(data::kPlayerMessage);
        text_block_write(data::kPlayerNumberMessage);
        task_sleep(1 + 220);
        message_rows_clear();
        // The message is already gone, but intro_running stays set through this second wait and
        // the sound.
        task_sleep(3 * 51);
        play_sound(17);
    } else {
        // The demo's message stays; the task lasts as long as the game's.
        text_block_write(data::kDemoMessage);
        task_sleep(1 + 220);
    }
    intro_running = 0;
    task_exit();
}

// Waits for two parties in turn: the tally task and the escorts' landing, in either order, then
// whoever sets kStageAdvanced. Only after that are the picture and the play tasks taken down.
void stage_clear() {
    constexpr uint8_t kBoth = kTallyDone | kEscortsLanded;
    while ((stage_end_flags & kBoth) != kBoth) task_sleep(1);
    play_sound(16);
    play_sound(0);
    while ((stage_end_flags & kStageAdvanced) == 0) task_sleep(1);
    message_area_clear();
    // Entries 0-3 are left as they are; everything above them is blanked.
    for (int e = 4; e < kSpriteEntries; ++e) sprite_table[e] = SpriteEntry{};
    extra_life_shown = 0;
    player_flags |= 0x20;
    if (stage_index != kLastStage) shell_request_save_scene();
    game_event_hook(0, 1);
    if (stage_index == kLastStage) game_event_hook(5, 1);
    for (int slot : {9, 3, 4, 1}) task_kill(slot);
    task_sleep(1);
    // The stages are 0-31, so an index of 32 after the advance means that the last one has been
    // flown.
    if (stage_index == kLastStage) {
        // With continue_allowed at 0, finishing the game opens the full range of the stage select,
        // 01-32.
        if (continue_allowed == 0) best_stage = 31;
        start_stage = 0;
        stage_index = 0;
        // This relies on task_replace not returning; otherwise the ending would be replaced by a
        // new stage right below.
        task_replace(ending);
    }
    task_replace(stage_start_after_clear);
}

}  // namespace vantrel
