// The stage-clear sequence: the clear's title, the stage bonus and the
// mega-crash bonus tallied into the living players' scores, the mega-crash
// top-up and the energy refill, the fade, the interlude picture with its
// mission text, the players put in place for the next stage, the checkpoint
// save, and the next stage's start. A failed last stage shows the retry
// texts and is prepared again.
#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/common/work_area.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/objects/ending/ending.h"
#include "games/mira2/objects/mission_texts/mission_texts.h"
#include "shell/save/system_update.h"

namespace mira2 {

namespace {

// Carries the game from a cleared stage to the next one. Each pass of stage_clear holds the
// scroll, shows the title, pays out the bonuses, plays the interlude, places the players and then
// calls stage_start, which plays a whole stage before it returns. The helpers are blocking code
// that waits frames inside its loops, so their order is the order on screen, and the values they
// share are kept in game_state.flow and the player records. The mark 'D' in collisions_off selects
// the failed path, and it has to stay set until the save decision near the end of the pass.
constexpr uint8_t kFailedMark = 'D';
constexpr uint8_t kCutScene = 136;
constexpr int32_t kLastStage = 6;
constexpr uint16_t kBrightnessStep = 0x1000;
// A colour keeps its brightness level in the top four bits and the colour itself in the low
// twelve, so adding or subtracting 0x1000 moves it by one level.
constexpr uint16_t kBrightnessMask = 0xF000;
constexpr uint8_t kCrashTopUp = 3;
constexpr uint8_t kAwardTallyStep = 3;  // award kind 3: 200 points
constexpr uint16_t kGameButtons = kControlShot | kControlCrash;
constexpr uint16_t kIconGlyph = 96, kTimesGlyph = 125;
constexpr uint16_t kPlayerBonusAttributes[3] = {2, 17, 16};

// Digit glyphs lie in a row in the table, so d has to be 0 to 9; callers reduce it with % 10
// first.
uint16_t big_digit(int d) { return glyph_table[static_cast<size_t>(kGlyphBigDigits + d)]; }
uint16_t tall_digit(int d) { return glyph_table[static_cast<size_t>(kGlyphTallDigits + d)]; }

// A blank character of 2 x 2 (big) or 1 x 2 (tall) cells; the next cell.
TextCursor big_blank(TextCursor cell) {
    // Covers both halves of the character, then steps two cells on, so a blank can stand in for a
    // digit in a drawing loop.
    for (const TextCursor c : {cell, text_cell_prev_column(cell)}) {
        text_cell_put(c, kBlankGlyph, 0);
        text_cell_put(text_cell_next(c), kBlankGlyph, 0);
    }
    return text_cell_next(text_cell_next(cell));
}

TextCursor tall_blank(TextCursor cell) {
    text_cell_put(cell, kBlankGlyph, 0);
    text_cell_put(text_cell_prev_column(cell), kBlankGlyph, 0);
    return text_cell_next(cell);
}

// Takes eight bytes with one decimal digit in each; the tally loops use it as their end test.
bool digits_zero(const uint8_t* digits) {
    for (int i = 0; i < 8; ++i)
        if (digits[i] != 0) return false;
    return true;
}

// Every colour of the bank at brightness level 14.
void bank_at_level_14(int bank) {
    // Only the level is replaced: 0x7ABC becomes 0xEABC. A common level means that fourteen darker
    // steps bring every colour of the bank to level 0 together.
    for (uint16_t& c : palette_memory[bank]) c = static_cast<uint16_t>((c & ~kBrightnessMask) | 0xE000);
}

// There is no stop at level 0: 0x0123 would wrap to 0xF123, the top level. Callers must limit the
// number of steps to the level the bank starts from.
void bank_darker(int bank) {
    for (uint16_t& c : palette_memory[bank]) c = static_cast<uint16_t>(c - kBrightnessStep);
}

void banks_changed() {
    for (uint8_t& changed : palette_changed) changed = 1;
}

// `steps` fade steps of `frames` frames over the four banks (bank 1 alone on
// the fifteenth step when `last_bank1_only`).
void banks_fade_out(int steps, int frames, bool last_bank1_only) {
    // Steps count from 1. Banks set to level 14 reach 0 on step 14, and one more step would wrap
    // them to 15. Bank 1 is not set to level 14 by stage_clear, so the fifteenth step is for it
    // alone.
    for (int step = 1; step <= steps; ++step) {
        banks_changed();
        if (last_bank1_only && step == 15) {
            bank_darker(1);
        } else {
            for (int bank : {1, 2, 3, 0}) bank_darker(bank);
        }
        wait_frames(frames);
    }
}

// Goes from 0x0FFF to 0x5FFF, one level a frame; the first value shown is 0x1FFF.
void brightness_ramp_up() {
    game_state.display.brightness = 0x0FFF;
    for (int i = 0; i < 5; ++i) {
        game_state.display.brightness = static_cast<uint16_t>(game_state.display.brightness + 0x1000);
        wait_frame();
    }
}

// Expects the 0x5FFF that brightness_ramp_up leaves: five steps bring it to 0x0FFF, and the last
// line clears the low bits. Starting below 0x5000 would wrap the 16-bit value.
void brightness_ramp_down() {
    for (int i = 0; i < 5; ++i) {
        game_state.display.brightness = static_cast<uint16_t>(game_state.display.brightness - 0x1000);
        wait_frame();
    }
    game_state.display.brightness = 0;
}

// The tally line of player p: the icon, the times sign, the count's cells
// and the bonus's cells in each plane.
struct TallyLine {
    TextCursor count[3];
    TextCursor bonus[3];
};

// The icon takes two cells, the times sign one, the two count digits two more, and one cell stays
// free. The count therefore starts three cells after the icon and the bonus six.
TallyLine tally_line(int p) {
    TallyLine line{};
    TextCursor icon[3];
    cells_at(place_tally_icon[p], icon);
    for (int plane = 0; plane < 3; ++plane) {
        const TextCursor times = text_cell_next(text_cell_next(icon[plane]));
        line.count[plane] = text_cell_next(times);
        line.bonus[plane] = text_cell_next(text_cell_next(text_cell_next(line.count[plane])));
    }
    return line;
}

void stage_title() {
    GameFlowWords& f = game_state.flow;
    if (stage_index() == kLastStage) {
        if (f.collisions_off == kFailedMark) {
            line_offsets_all(6);
            wait_frame();
            text_print(item_mission_failed);
        } else {
            text_print(item_final_clear);
        }
    } else {
        text_print(item_stage_clear);
        TextCursor cells[3];
        cells_at(place_stage_digit, cells);
        // The index counts from 0 and the title from 1, so index 0 shows "1". The last stage takes
        // the other branch and has no digit.
        for (const TextCursor& cell : cells) put_big_char(big_digit((stage_index() + 1) % 10), 3, cell);
    }
    wait_frames_60();
}

void failed_last_stage() {
    text_print(item_retry[0]);
    line_offsets_all(6);
    wait_frames_60();
    text_print(item_retry[1]);
    wait_frames_60();
    banks_fade_out(14, 6, false);
    task_kill(5);
    text_play_area_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
    wait_frames_60();
    // stage_clear adds one to stage_number on both paths, so taking one off here starts the same
    // stage again: 6 becomes 5, then 6. It also makes players_for_next_stage see 5, as if the
    // stage before had just been cleared.
    --game_state.flow.stage_number;
    line_offsets_all(1);
}

void stage_bonus_tally() {
    GameFlowWords& f = game_state.flow;
    text_print(item_bonus_heading);
    // The tally counts this copy down, so the table keeps its value for the next time the stage is
    // cleared.
    std::memcpy(f.stage_bonus, stage_bonus_table[stage_index()], sizeof f.stage_bonus);
    TextCursor cells[3];
    cells_at(place_stage_bonus, cells);
    bonus_digits_draw(cells);
    wait_frames_60();
    sound_request(81);
    // The loop ends only when all eight digits are zero, so the table's bonus and stage_tally_step
    // must fit together to land there. Every step pays 200 points, so the step must also be worth
    // 200 for the score gained to equal the bonus shown.
    while (!digits_zero(f.stage_bonus)) {
        bcd8_sub(f.stage_bonus, stage_tally_step);
        bonus_digits_draw(cells);
        // Each player in play gets the full bonus, not a share of it. The request holds the player
        // above the low six bits and the award kind within them: the second player's is 1 * 64 + 3
        // = 67.
        for (int p = 0; p < 3; ++p)
            if (player_in_play(game_state.players[p])) score_request(p * 64 + kAwardTallyStep);
        wait_frame();
    }
    bonus_digits_draw(cells);
    sound_cmd_241();
    wait_frames_60();
}

void crash_bonus_tally() {
    GameFlowWords& f = game_state.flow;
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        // Cleared before the check for play, so a player who is out has a zero bonus and the
        // countdown below passes over him without asking again.
        std::memset(f.player_bonus[p], 0, 8);
        if (!player_in_play(player)) continue;
        TextCursor icon[3];
        cells_at(place_tally_icon[p], icon);
        const TallyLine line = tally_line(p);
        for (int plane = 0; plane < 3; ++plane) {
            const TextCursor next = put_big_char(kIconGlyph, 7, icon[plane]);
            text_cell_put(text_cell_prev_column(next), kTimesGlyph, 4);
            const uint8_t count = player.crash_count;
            // The count is BCD: 0x12 gives the digits 1 and 2. The % 10 keeps the glyph index
            // within the ten digits whatever the half-byte holds.
            put_tall_char(tall_digit((count >> 4 & 15) % 10), 2, line.count[plane]);
            put_tall_char(tall_digit((count & 15) % 10), 2, text_cell_next(line.count[plane]));
        }
        // One bonus a mega crash; the count is two decimal digits (at most 99).
        uint8_t left = player.crash_count;
        for (int n = 0; left != 0 && n < 99; ++n) {
            bcd8_add(f.player_bonus[p], crash_bonus);
            // The amount to take off is the first argument. BCD steps from 0x10 to 0x09, so a
            // count of 0x10 adds ten bonuses, where a plain byte count would add sixteen.
            left = bcd_sub_byte(1, left);
        }
        player_bonus_draw(kPlayerBonusAttributes[p], line.bonus, f.player_bonus[p]);
    }
    wait_frames_60();
    sound_request(81);
    // All players count down in the same frames, so the longest bonus sets the length. When nobody
    // has a bonus, the first pass ends the loop without waiting a frame.
    for (;;) {
        bool left = false;
        for (int p = 0; p < 3; ++p) {
            if (digits_zero(f.player_bonus[p])) continue;
            bcd8_sub(f.player_bonus[p], crash_tally_step);
            player_bonus_draw(kPlayerBonusAttributes[p], tally_line(p).bonus, f.player_bonus[p]);
            score_request(p * 64 + kAwardTallyStep);
            left = left || !digits_zero(f.player_bonus[p]);
        }
        if (!left) break;
        wait_frame();
    }
    sound_cmd_241();
    wait_frames_30();
}

// Runs after crash_bonus_tally, so the crashes given here earn no bonus. Players who already hold
// three or more keep their count, and the sound and the pause are left out when nobody was topped
// up.
void crash_top_up() {
    bool topped = false;
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        // BCD bytes sort in the same order as the numbers they stand for, and 3 is written the
        // same way in both, so a plain comparison will do.
        if (!player_in_play(player) || player.crash_count >= kCrashTopUp) continue;
        player.crash_count = kCrashTopUp;
        const TallyLine line = tally_line(p);
        for (const TextCursor& cell : line.count) put_digit_pair(kCrashTopUp, 0, cell);
        topped = true;
    }
    if (topped) {
        sound_request(65);
        wait_frames_60();
    }
}

void energy_refill() {
    text_print(item_refill_heading);
    bool done[3];
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        // Players out of play count as done from the start; otherwise the loop below would wait
        // for bars that it does not step.
        done[p] = !player_in_play(player);
        if (done[p]) continue;
        // The sum is an int, so 250 + 16 gives 266 and is then cut to the maximum instead of
        // wrapping to 10 in a byte. With 20 health and a maximum of 32, the player gets 32.
        const int health = player.health + 16;
        player.health = static_cast<uint8_t>(health < player.max_health ? health : player.max_health);
    }
    sound_request(82);
    do {
        for (int p = 0; p < 3; ++p) {
            if (done[p]) continue;
            PlayerState& player = game_state.players[p];
            TextCursor cells[3];
            cells_at(place_life_bar[p], cells);
            hud_life_bar_step(player, cells);
            // Health was raised at once above; only the drawn bar follows step by step. The loop
            // relies on hud_life_bar_step bringing bar_health to exactly the value of health.
            done[p] = player.bar_health == player.health;
        }
        wait_frames_3();
    } while (!(done[0] && done[1] && done[2]));
    sound_cmd_242();
}

}  // namespace

// A list ends at a record with x = -1 or after sixteen records, whichever comes first. Records
// whose spawner is not found are passed over. The position goes into the world words before the
// call, while the routine gets the record itself as bytes.
void interlude_scene_run(const InterludeRecord* list) {
    for (int n = 0; n < 16 && list[n].x != -1; ++n) {
        const SpawnRoutine spawn = spawner_lookup(list[n].spawner);
        if (spawn == nullptr) continue;
        game_state.world.spawn_x = list[n].x;
        game_state.world.spawn_y = list[n].y;
        spawn(reinterpret_cast<const uint8_t*>(&list[n]));
    }
}

namespace {

// The scene list of the player with the most energy (ties go to the later
// player).
const InterludeRecord* interlude_scene_pick() {
    const PlayerState* p = game_state.players;
    int best = 0;
    // With health 40, 40 and 30 the second player is picked: 40 >= 40 sets best to 1, and 30 is
    // below the higher value, 40. Three equal values pick the third.
    if (p[1].health >= p[0].health) best = 1;
    const uint8_t higher = p[0].health > p[1].health ? p[0].health : p[1].health;
    if (p[2].health >= higher) best = 2;
    return interlude_scene_lists[best];
}

void interlude() {
    GameFlowWords& f = game_state.flow;
    object_pools_clear();
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        // Two bytes go into each word, the state in the low half: state 0x80 with saved state 0x40
        // gives 0x4080. The players' words are 0 to 2 and their splashes' 3 to 5. The states are
        // then zeroed for the picture and must be put back before players_for_next_stage reads
        // them.
        f.saved_heads[p] = static_cast<uint16_t>(player.head.state | player.head.saved_state << 8);
        f.saved_heads[3 + p] = static_cast<uint16_t>(player.splash.state | player.splash.work0[0] << 8);
        player.head.state = 0;
        player.splash.state = 0;
    }
    vram_blank_first_tiles();
    text_play_area_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
    line_offsets_all(2);
    wait_frames_2();
    stage_load(8);
    standard_palettes_load();
    // The palettes go black before anything is drawn, so the picture stays unseen until
    // palette_fade_in.
    for (int bank : {0, 1, 2, 3}) palette_black(palette_memory[bank]);
    backdrop_offsets_reset(0);
    PlanePosition& b = game_state.world.plane_b;
    // Positions are 16.16 fixed point, so this is 16 pixels in display mode 1. Setting prev_x as
    // well keeps the shift from counting as a frame's movement.
    b.x = b.prev_x = display_mode() == 1 ? 16 * 65536 : 0;

    // After stage index 5 there is only text, shown for a fixed time; this branch reads no
    // buttons, so it cannot be skipped.
    if (stage_index() == 5) {
        f.interlude_mark = 1;
        text_print(item_interlude6[0]);
        text_print(item_interlude6[1]);
        brightness_ramp_up();
        palette_fade_in(3);
        wait_frames_300();
        f.interlude_mark = 0;
    } else {
        interlude_scene_run(interlude_scene_pick());
        brightness_ramp_up();
        palette_fade_in(3);
        wait_frames_30();
        // Set before the task is created, because the loop below waits for it to become 0 and
        // would otherwise end at once.
        f.interlude_busy = kCutScene;
        task_create(8, mission_text_task);
        bool skipped = false;
        while (f.interlude_busy != 0) {
            const uint8_t* presses = game_state.sound_pads.control_presses;
            // A new press of shot or crash on any of the three controls ends the wait, and the
            // closing pause is dropped too.
            if (((presses[0] | presses[1] | presses[2]) & kGameButtons) != 0) {
                skipped = true;
                break;
            }
            wait_frame();
        }
        if (!skipped) wait_frames_60();
    }

    task_kill(1);
    // After a skip the text task may still be running, and it must not print over the cleared
    // planes. Slot 1 holds the object task that stage_clear started.
    task_kill(8);
    brightness_ramp_down();
    palette_fade_out(2);
    text_play_area_clear();
    scroll_map_b_clear();
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        player.head.state = static_cast<uint8_t>(f.saved_heads[p]);
        player.head.saved_state = static_cast<uint8_t>(f.saved_heads[p] >> 8);
        player.splash.state = static_cast<uint8_t>(f.saved_heads[3 + p]);
        player.splash.work0[0] = static_cast<uint8_t>(f.saved_heads[3 + p] >> 8);
    }
}

// Must run before stage_number goes up, since player_start_positions expects the number of the
// stage just finished. State 0 is an empty slot and is left alone; a state of 64 or more goes on
// as a normal player.
void players_for_next_stage() {
    for (int p = 0; p < 3; ++p) {
        PlayerState& player = game_state.players[p];
        const uint8_t state = player.head.state;
        if (state == 0) continue;
        player.head.state = kPlayerNormal;
        player.layer = 4;
        player.splash.layer = 5;
        if (state < 64) {
            // Not alive at the clear: it is offered a continue as the stage begins.
            player.splash.state = 0;
            // Undoes the normal state set above, so this player is not counted when the starting
            // row is chosen below.
            player.head.state = 0;
            vibration_player_stop(&player);
            game_state.flow.continue_state[p] = kContinueWaiting;
        }
    }
    for (int p = 0; p < 3; ++p) player_stage_reset(p);
    player_start_positions(game_state.flow.stage_number);
}

}  // namespace

ChainStep stage_clear() {
    GameFlowWords& f = game_state.flow;
    for (;;) {
        task_kill(9);
        for (PlayerState& player : game_state.players) vibration_player_stop(&player);
        if (stage_index() == kLastStage && f.collisions_off != kFailedMark) f.final_cleared = kGameTrue;

        WorldWords& w = game_state.world;
        // Equal old and new positions, together with zero speeds, leave no scroll movement over
        // from the last frame of play.
        w.plane_a.prev_x = w.plane_a.x;
        w.plane_a.prev_y = w.plane_a.y;
        w.plane_b.prev_x = w.plane_b.x;
        w.plane_b.prev_y = w.plane_b.y;
        w.scroll_vel_x = w.scroll_vel_y = w.bg_vel_x = w.bg_vel_y = 0;
        f.stage_phase = 64;
        if (f.collisions_off != kFailedMark) sound_request(14);

        for (int bank : {0, 3, 2}) palette_changed[bank] = 1;
        for (int bank : {0, 2, 3}) bank_at_level_14(bank);
        line_offsets_all(0);
        wait_frame();

        stage_title();
        if (f.collisions_off == kFailedMark) {
            failed_last_stage();
        } else {
            stage_bonus_tally();
            crash_bonus_tally();
            crash_top_up();
            energy_refill();

            f.stage_counter = 0;
            // Objects run from this task while the sequence waits through the fade and the
            // interlude, until interlude kills slot 1.
            task_create(1, object_task);
            f.chain_stop = kCutScene;
            f.clear_pending = 0;
            wait_frames_60();
            banks_fade_out(15, 6, true);

            task_kill(5);
            if ((system_session_mode() == 1 || net_session_state() != 0) && f.stage_number > 0)
                frame_state.end_of_play_request = 1;
            if (stage_index() == kLastStage) ending_sequence();
            interlude();
        }

        players_for_next_stage();
        ++f.stage_number;
        // The record only goes up, so playing an earlier stage again does not lower it.
        if (save_image != nullptr && save_image->highest_stage < f.stage_number)
            save_image->highest_stage = f.stage_number;
        // Reads the failed mark, so it has to come before collisions_off is cleared; a failed last
        // stage asks for no save.
        if (f.collisions_off != kFailedMark) shell_request_save_scene();

        sprite_lists_clear();
        f.collisions_off = 0;
        wait_frames_12();
        line_offsets_all(1);
        if (display_mode() != 2) game_state.display.text_x += 16 * 65536;

        // stage_start returns either an empty step, which ends the game, or stage_clear. The
        // second case goes round this loop, so the call stack does not grow with each stage.
        if (stage_start().next == nullptr) return ChainStep{};
    }
}

void player_start_positions(int32_t stage) {
    const PlayerState* p = game_state.players;
    // The weights 1, 3 and 5 give each combination of players its own row: none 0, first 1, second
    // 3, first and second 4, third 5, first and third 6, second and third 8, all 9. Rows 2 and 7
    // are not reached.
    const int k = (p[0].head.state == kPlayerNormal ? 1 : 0) + (p[1].head.state == kPlayerNormal ? 3 : 0) +
                  (p[2].head.state == kPlayerNormal ? 5 : 0);
    // stage is the one before the stage about to begin, so the second table serves the stage with
    // index 3.
    const PlanePoint* row = player_start_table[stage == 2 ? 1 : 0][k];
    for (int n = 0; n < 3; ++n) {
        game_state.players[n].head.x = row[n].x * 65536;
        game_state.players[n].head.y = row[n].y * 65536;
    }
}

// Gives the touch and shot boxes, layer, direction and timer their starting values, and leaves
// health, crash count and position as they are. Numbers outside 0 to 2 are ignored.
void player_stage_reset(int32_t player) {
    if (player < 0 || player > 2) return;
    PlayerState& p = game_state.players[player];
    p.touch_w = p.touch_h = 6;
    p.touch_dx = -14;
    p.touch_dy = 0;
    p.shot_w = p.shot_h = 10;
    p.layer = 4;
    p.direction = 0;
    p.state_timer = 0;
    vibration_player_stop(&p);
}

void bonus_digits_draw(const TextCursor* cells) {
    const uint8_t* digits = game_state.flow.stage_bonus;
    for (int plane = 0; plane < 3; ++plane) {
        TextCursor cell = cells[plane];
        bool leading = true;
        for (int i = 0; i < 8; ++i) {
            // Once a digit other than zero appears, leading stays false and later zeros are drawn.
            // The last two places are drawn in any case, so zero shows as "00". Blanks are
            // written, not skipped, to wipe digits left from a longer number.
            leading = leading && digits[i] == 0 && i < 6;
            cell = leading ? big_blank(cell) : put_big_char(big_digit(digits[i] % 10), 1, cell);
        }
    }
}

// Follows the same rule for leading zeros as bonus_digits_draw, but in tall characters, with the
// digits and the colour attribute passed in for each player.
void player_bonus_draw(uint16_t attribute, const TextCursor* cells, const uint8_t* digits) {
    for (int plane = 0; plane < 3; ++plane) {
        TextCursor cell = cells[plane];
        bool leading = true;
        for (int i = 0; i < 8; ++i) {
            leading = leading && digits[i] == 0 && i < 6;
            cell = leading ? tall_blank(cell) : put_tall_char(tall_digit(digits[i] % 10), attribute, cell);
        }
    }
}

}  // namespace mira2
