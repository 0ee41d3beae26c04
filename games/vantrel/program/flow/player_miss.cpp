// The player's miss (slot 0, created by the hit tests): the ship's explosion
// with the escorts', then the next ship, the final tally and game over on
// the last one, or back to the attract cycle after the demo.
#include <cstring>

#include "games/vantrel/data/player_data.h"
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/save/play_recorder.h"

namespace vantrel {

namespace {

// player_miss runs the whole sequence in one task, sleeping between steps, so the order of its
// kills, sprite writes and sleeps is the order seen on screen. It stops the wave spawner and
// clears the shots, then borrows sprites 0 and 1 for the ship while explosion steps through its
// frames. play_flags then separates a real game from the demo. Each path ends by replacing the
// task with the next one: game_over, stage_start or attract_cycle.
constexpr uint8_t kExplodingAttr = 14;

bool in_game() { return (play_flags & kInPlay) != 0; }

void sprite_hide(int entry) {
    sprite_table[entry].attr = 0;
    sprite_table[entry].x = 0;
    sprite_table[entry].y = 0;
}

// Both flags must be set; an escort that is present but not attached does not count.
bool attached(const Escort& e) {
    return (e.flags & (kEscortPresent | kEscortAttached)) == (kEscortPresent | kEscortAttached);
}

// Each row holds the codes of sprites 0 and 1 and the frames to show them; a first code of 0 ends
// the table. Escorts take every second byte of their own table, from index 1, and keep their last
// code once it runs out.
void explosion() {
    const uint8_t* row = data::kShipExplosion;
    for (int n = 0; row[0] != 0; ++n, row += 3) {
        sprite_table[0].code = row[0];
        sprite_table[1].code = row[1];
        for (Escort* e : {&escort_left, &escort_right})
            if (attached(*e) && 2 * n + 1 < static_cast<int>(sizeof kEscortExplosion)) {
                e->code = kEscortExplosion[2 * n + 1];
                escort_sprite_put(*e);
            }
        task_sleep(row[2]);
    }
}

}  // namespace

void player_miss() {
    recorder_note_miss();
    player_dying = 1;
    start_stage = stage_index;
    task_kill(14);
    player_flags &= static_cast<uint8_t>(~0x20);
    if (in_game()) {
        text_fill_rect(data::kMessageRowsCell, 28, data::kMessageRows, kBlankCode);
    } else {
        task_kill(13);
        text_block_write(data::kFlashMessage);
    }

    wave_spawner_pause(0xFFFF);
    for (int n : {0, 15, 11, 16, 2}) play_sound(n);
    for (int e = 1; e <= 3; ++e) sprite_hide(e);
    for (int i = 0; i < 3; ++i) player_shots[i].flags = 0;
    if (giant_bomber_on == 0) {
        for (int e = 4; e < 16; ++e) sprite_table[e] = SpriteEntry{};
        task_sleep(2);
    } else if (giant_state != 0 && (escort_left.flags & kEscortLeaving) == 0 &&
               (escort_right.flags & kEscortLeaving) == 0) {
        // Emptied escorts lose their present and attached flags, so explosion passes them over.
        escort_left = Escort{};
        escort_right = Escort{};
    }

    // The ship's position is copied into both halves, 8 above and 8 below it, before ship_sprite
    // is cleared further down.
    sprite_table[0] = ship_sprite;
    sprite_table[1] = ship_sprite;
    sprite_table[0].y = static_cast<uint8_t>(ship_sprite.y - 8);
    sprite_table[1].y = static_cast<uint8_t>(ship_sprite.y + 8);
    for (Escort* e : {&escort_left, &escort_right}) {
        escort_remove_unattached(*e);
        e->attr = kExplodingAttr;
        e->flags |= kEscortExploding;
    }
    if (in_game()) vibration_start(0, current_player == 2 ? 1 : 0);

    explosion();

    ship_sprite = SpriteEntry{};
    sprite_table[0] = SpriteEntry{};
    sprite_table[1] = SpriteEntry{};
    for (Escort* e : {&escort_left, &escort_right})
        if ((e->flags & kEscortPlaced) != 0) {
            // The zero position goes out through escort_sprite_put while the record still has its
            // flags; emptying the escorts first would fail the test above and leave their sprites
            // standing.
            e->attr = 0;
            e->x = 0;
            e->y = 0;
            escort_sprite_put(*e);
        }
    escort_left = Escort{};
    escort_right = Escort{};
    task_kill(2);
    task_kill(3);
    task_sleep(3 * 30);
    pause_state = 0x80;
    play_sound(0);
    powerup_taken = 0;
    powered_shot = powered_shot_from_cheat();
    formation_wave_counter = 0;

    if (in_game()) {
        task_kill(4);
        if (lives == 1) {
            text_block_list(data::kGameOverLayout);
            text_block_write(data::kGameOverMessage);
            // Cleared before the tally task is created, so that the wait below lasts until the
            // flag is set again. With lives left there is no tally, and the flag is set at once to
            // pass the wait.
            stage_end_flags &= static_cast<uint8_t>(~kTallyDone);
            scroll_control = 0;
            task_create(5, final_tally_task);
            play_sound(22);
        } else {
            stage_end_flags |= kTallyDone;
        }
        while ((stage_end_flags & kTallyDone) == 0) task_sleep(8);
        scroll_control = 0;
        // old is the count before the decrement, so 1 means the last ship is gone. The code relies
        // on task_replace not returning: otherwise the last ship would run on into stage_start,
        // and a game into the demo's ending.
        const uint8_t old = lives--;
        if (old == 1) task_replace(game_over);
        task_kill(1);
        sprite_table_clear();
        text_layer_clear();
        task_replace(stage_start);
    }
    task_sleep(64);
    for (int slot : {1, 4, 5}) task_kill(slot);
    scroll_control = 0;
    // The demo is over: START on the next screen opens the play menu.
    demo_running = 0;
    task_replace(attract_cycle);
}

}  // namespace vantrel
