// The player task (slot 0 during a stage): the ship's appearance (the
// take-off from the deck, or flying in after a miss), then a pass a frame:
// input, movement or the running script, the stage end's approach and
// landing, the escorts, the shot buttons and the shots.
#include "games/vantrel/data/player_data.h"
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"

namespace vantrel {

// Brings the ship in and then plays the stage one frame_pass at a time, each ending in a sleep of
// one frame. While bit 0 of manoeuvre is set a script moves the ship; otherwise end_state chooses
// between play, approach, landing and the end. The order within a pass matters: the ship moves
// before the escorts, which copy its position, and rapid_buttons sets the shot bit before
// fire_button reads it. The tasks of slot 2 move the escorts alongside and report through arrived.
uint8_t loops_left = 3;
uint8_t approach_delay = 0;
uint8_t fire_held = 0;
uint8_t fire_repeat = 0;
uint8_t rapid_count = 0;
uint8_t player_dying = 0;
uint8_t mix_byte = 0;
uint8_t flip_counter = 2;
uint8_t escorts_sent_away = 0;

namespace {

constexpr int kLoopCheat = 2;

bool in_game() { return (play_flags & kInPlay) != 0; }
int pad_player() { return current_player == 2 ? 1 : 0; }

void attribute_flip() {
    ship_sprite.attr = static_cast<uint8_t>(ship_sprite.attr | 0x0E);
    // The counter runs from 2 to 0, so bit 0 of attr changes every second call.
    if (--flip_counter == 0) {
        flip_counter = 2;
        ship_sprite.attr ^= 1;
    }
    ship_sprite_put();
}

void sprites_1_to_3_clear() {
    for (int i = 1; i <= 3; ++i) {
        sprite_table[i].attr = 0;
        sprite_table[i].x = 0;
    }
}

void large_sprites_clear() {
    if (giant_bomber_on != 0) return;
    for (int i = 4; i < 16; ++i) sprite_table[i] = SpriteEntry{};
}

void stage_end_begin() {
    player_dying = 1;
    play_sound(16);
    text_fill_rect(data::kMessageRowsCell, 28, data::kMessageRows, kBlankCode);
    // Slot 2 may still hold a rejoin or an earlier leave, which would move the same escorts.
    task_kill(2);
    task_create(2, escort_leave_task);
    task_create(5, stage_tally_task);
    // From state 2 on ship_move_apply moves the ship by 1 pixel a frame.
    end_state = 2;
}

// The approach: the simulated input steers to x 112-113 and up to y 94-95.
void approach() {
    if (approach_delay != 0) {
        --approach_delay;
        ship_sprite_put();
        return;
    }
    // This drops the player's buttons, shot and rapid shot included, so no shot is fired once the
    // delay has run out.
    player_input = 0;
    if (player_x < 112) player_input |= kInRight;
    if (player_x > 113) player_input |= kInLeft;
    if (player_y < 94) player_input |= kInUp;
    if (player_y > 95) player_input |= kInDown;
    ship_move();
    // At 1 pixel a frame the ship cannot jump over these two-pixel windows; an axis that is inside
    // stays there while the other one goes on.
    if (player_x >= 112 && player_x <= 113 && player_y >= 94 && player_y <= 95) end_state = 3;
}

void landing_wait() {
    if (scroll_section == 0 || scroll_section > 66 || (scroll_clock & 0xFF) >= 64) {
        end_state = 4;
        script_entries = 0;
        player_input = 0;
        // Bit 1 and not bit 0, so that frame_pass still reaches case 4, which steps this script
        // and leaves the escorts out.
        manoeuvre |= 2;
        play_sound(15);
        script_start(data::kLandingScript);
    }
    ship_sprite_put();
}

void loop_start() {
    // The caller has checked that loops_left is not 0, so the byte cannot wrap. In play the cheat
    // makes the loop free.
    if (!(in_game() && cheat_is_on(kLoopCheat) != 0)) --loops_left;
    draw_loop_marks();
    live_main_shots = 0;
    if (in_game()) vibration_start(1, pad_player());
    play_sound(6);
    shots_clear();
    script_entries = 0;
    manoeuvre |= 1;
    script_start(data::kLoopScript);
}

// One frame of play. Returns at the end of the frame (after its sleep).
void frame_pass() {
    move_flags = 0;
    player_input = player_read_input();
    mix_byte = static_cast<uint8_t>(mix_byte + (player_input & 0x2F));
    bool skip_escorts = false;
    if ((manoeuvre & 1) != 0) {
        // A stage can end in the middle of a loop: the tally and the leave start at once, and the
        // approach waits until the script is over.
        if (end_state == 1) stage_end_begin();
        script_step();
    } else {
        switch (end_state) {
            case 1:
                stage_end_begin();
                approach();
                break;
            case 2:
                approach();
                break;
            case 3:
                landing_wait();
                skip_escorts = true;
                break;
            case 4:
                player_input = 0;
                script_step();
                skip_escorts = true;
                break;
            case 5:
                // stage_clear does not return, so the case needs no break before the default.
                stage_clear();
            default:
                if ((player_input & kInLoop) != 0 && loops_left != 0)
                    loop_start();
                else
                    ship_move();
                break;
        }
    }
    if (!skip_escorts) {
        // escorts_sent_away lets this happen once; otherwise the leave would start anew in each
        // frame with the mark set.
        if (large_plane_mark != 0 && escorts_sent_away == 0) {
            escorts_sent_away = 1;
            task_kill(2);
            task_create(2, escort_leave_task);
        }
        escorts_step();
        // An escort that gets its entry here makes its first move in the next frame's
        // escorts_step.
        if (escort_pending != 0) escorts_place();
    }
    attribute_flip();
    rapid_buttons();
    fire_button();
    mix_byte = static_cast<uint8_t>(mix_byte + ((player_input & kInShot) != 0 ? 1 : 0) + (fire_held != 0 ? 1 : 0));
    // A shot fired just above moves in the same pass: with the ship at y 40 it is placed at 51 and
    // is at 57 when the frame ends.
    for (int i = 0; i < 3; ++i)
        if ((player_shots[i].flags & kShotInFlight) != 0) main_shot_step(i);
    task_sleep(1);
}

bool escorts_in_place() {
    for (const Escort* e : {&escort_left, &escort_right})
        if ((e->flags & (kEscortPresent | kEscortAttached)) == (kEscortPresent | kEscortAttached) && (e->arrived & 1) == 0)
            return false;
    return true;
}

void appearance() {
    pause_state = 0x80;
    end_state = takeoff_phase = script_entries = player_input = move_flags = 0;
    for (Escort* e : {&escort_left, &escort_right}) {
        // Flag and arrived bit must be set up before the rejoin task starts: it raises only
        // escorts whose bit is clear, and the flag keeps escort_step off their y.
        e->flags |= kEscortRejoining;
        e->arrived &= static_cast<uint8_t>(~1);
    }
    if (scroll_section != 0) {
        ship_sprite.code = 128;
        ship_sprite.attr = 78;
        player_x = 112;
        player_y = 40;
        rejoin_target_y = 40;
        task_create(2, escort_rejoin_task);
        task_create(14, stage_intro_task);
        play_sound((stage_index & 3) == 3 ? 19 : 18);
        ship_sprite_put();
    } else {
        if (in_game()) vibration_start(2, pad_player());
        ship_sprite.code = 183;
        ship_sprite.attr = 14;
        takeoff_phase = 1;
        manoeuvre = 1;
        if ((player_flags & 0x20) != 0) {
            // The ship keeps its x and comes down 1 pixel every 2 frames: from 160 that takes 64
            // frames. At 128 or lower it stays where it is.
            while (player_y > 128) {
                --player_y;
                ship_sprite_put();
                task_sleep(2);
            }
        } else {
            player_x = 120;
            player_y = 40;
        }
        ship_sprite_put();
        rejoin_target_y = 49;
        task_create(2, escort_rejoin_task);
        task_create(14, stage_intro_task);
        play_sound(13);
        script_entries = 0;
        script_start(data::kTakeoffScript1);
        // The first script runs without frame_pass, so there is no input, shot or escort step yet;
        // the second one below gets full passes.
        while ((manoeuvre & 1) != 0) {
            task_sleep(1);
            script_step();
        }
        takeoff_phase = 0;
        if (in_game()) vibration_start(1, pad_player());
        play_sound(6);
        shots_clear();
        live_main_shots = 0;
        sprites_1_to_3_clear();
        manoeuvre |= 1;
        large_sprites_clear();
        script_entries = 0;
        script_start(data::kTakeoffScript2);
        while ((manoeuvre & 1) != 0) frame_pass();
    }
    // Lets escort_rejoin_task leave its waiting loop and clear the rejoining flags.
    takeoff_running = 0;
    play_sound(12);
    while (!escorts_in_place()) {
        attribute_flip();
        task_sleep(1);
    }
    if (in_game()) pause_state = 0;
}

}  // namespace

void rapid_buttons() {
    const bool slow = (player_input & kInRapidSlow) != 0, fast = (player_input & kInRapidFast) != 0;
    if (!slow && !fast) {
        rapid_count = 0;
        return;
    }
    // With autofire the shot bit is set in 2 of 10 frames (slow) or 2 of 5 (fast), so fire_button
    // sees a new press every 10 or 5 frames. Without it a held rapid button acts like the held
    // shot button. Releasing both resets the count, so the next press begins with a shot.
    const bool autofire = settings_autofire(pad_player()) != 0;
    if (slow && (!autofire || rapid_count % 10 < 2)) player_input |= kInShot;
    if (fast && (!autofire || rapid_count % 5 < 2)) player_input |= kInShot;
    rapid_count = static_cast<uint8_t>((rapid_count + 1) % 10);
}

void fire_button() {
    const bool may_fire = end_state < 3 && ((manoeuvre & 1) == 0 || script_entries > 14) && live_main_shots < 3;
    // fire_held and fire_repeat stand still meanwhile: a button first pressed while three shots
    // are live fires when one of them ends, if it is still down.
    if (!may_fire) return;
    if ((player_input & kInShot) == 0) {
        fire_held = 0;
        return;
    }
    if (fire_held == 0) {
        fire_held = 1;
        fire_main_shot();
        play_sound(5);
        fire_repeat = 0;
        return;
    }
    if (++fire_repeat == 33) {
        fire_main_shot();
        play_sound(5);
    } else if (fire_repeat > 65) {
        // The 33 frames from count 33 to 66 and the two from 31 to 33 make 35 between shots.
        fire_repeat = 31;
    }
}

void player_task() {
    appearance();
    for (;;) frame_pass();
}

}  // namespace vantrel
