// The attract cycle's handlers and the input step.
#include "games/pellam/program/attract/attract.h"

#include <cstring>

#include "games/pellam/data/demo_scripts.h"
#include "games/pellam/data/level_data.h"
#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/craft/craft_contacts.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/program/core/sprite_list.h"

namespace pellam {

// The title crafts' speeds: the craft speed table's layout with our own
// values (X steps of headings 1 and 3, fall and rise steps).
const uint8_t kTitleSpeedTable[16] = {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x80,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80};

namespace {

// The command and its argument travel in the cpu cells a and b, so a call here overwrites whatever
// the caller had in them.
void queue(uint8_t command, uint8_t argument) {
    cpu.a = command;
    cpu.b = argument;
    tr_queue_command();
}

// The low six bits of the frame count are zero on one frame in 64, for example at low bytes 0x00,
// 0x40, 0x80 and 0xC0.
bool tick_frame() { return (mem.frame_count[1] & 0x3F) == 0; }

// The next input of one player's recorded script. The stream has no end
// mark; should a script ever reach the end of the table it holds there with
// nothing pressed rather than read past it.
void script_step(console::Ref32<const uint8_t>& script, uint8_t& hold, uint8_t& input) {
    // While the hold runs, the input byte is left as it stands. A pair {input, hold} with hold 3
    // thus covers four calls: the one that loads it and three that count down.
    if (hold != 0) {
        --hold;
        return;
    }
    const uint8_t* p = script.get();
    const uint8_t* end = demo_input_scripts.data() + kDemoScriptBytes;
    // Both bytes of a pair must lie inside the table. On this path neither the script nor the hold
    // changes, so later calls end up here again and keep the input at 0.
    if (p == nullptr || p < demo_input_scripts.data() || p + 2 > end) {
        input = 0;
        return;
    }
    input = p[0];
    hold = p[1];
    script = p + 2;
}

void craft_place(uint8_t* craft, uint16_t x) {
    craft[obj::kState] = 1;
    craft[obj::kAction] = 0;
    craft[obj::kAction + 1] = 0;
    craft[craft::kShotsFree] = 0;
    craft[obj::kY] = 136;
    set_be16(craft + obj::kX, x);
}

// The title screen's sprites: the items, then the two crafts.
void title_sprites() {
    // The sprite routines take their record in cpu.x, so the caller's x is saved first and put
    // back after the list is closed.
    uint8_t* const saved = cpu.x;
    tr_sprites_begin();
    for (int i = 0; i < kItems; ++i) {
        cpu.x = mem.items + i * kObjectRecordSize;
        tr_sprite_one();
    }
    cpu.x = mem.craft_p1;
    tr_sprite_one();
    cpu.x = mem.craft_p2;
    tr_sprite_one();
    tr_sprites_end();
    cpu.x = saved;
}

// The information screens count the low byte of phase_timer only.
bool info_wait() { return --mem.phase_timer[1] == 0; }

// Both information screens share these steps and differ in one queued command, 9 or 10. The
// timer's low byte is loaded here for info_wait, which the following state polls.
void info_screen(uint8_t rank_command) {
    if (tr_screen_wait()) return;
    queue(16, 0);
    queue(rank_command, 0);
    queue(2, 10);
    queue(3, 0x38);
    queue(7, 0);
    mem.phase_timer[1] = kInfoScreenFrames;
    flow_next(kLevelState);
}

}  // namespace

void tr_inputs_step() {
    // The previous inputs must be copied before slots 0 and 1 are overwritten, or both pairs would
    // hold the same frame and a new press could not be told from a held one.
    mem.game_input[2] = mem.game_input[0];
    mem.game_input[3] = mem.game_input[1];
    if (mem.in_play) {
        mem.game_input[0] = mem.input_latch[1];
        mem.game_input[1] = mem.input_latch[2];
        return;
    }
    script_step(mem.demo_script_p1, mem.demo_hold_p1, mem.game_input[0]);
    script_step(mem.demo_script_p2, mem.demo_hold_p2, mem.game_input[1]);
    // Fire is added after the scripts have run, since a freshly loaded pair replaces the whole
    // input byte.
    if ((mem.frame_count[1] & 7) == 0) {
        mem.game_input[0] |= kInputFire;
        mem.game_input[1] |= kInputFire;
    }
}

void tr_demo_setup() {
    if (tr_screen_wait()) return;
    mem.terrain_ptr = level_terrain_block(0);
    // The start pointer is kept beside the running one, and both are set before the terrain copy
    // is called.
    mem.terrain_start = mem.terrain_ptr;
    tr_terrain_copy();
    mem.map_column = 0;
    // The demonstration is set up as a two-player game with one life apiece and neither player
    // out, before tr_crafts_setup runs.
    mem.two_player_flag = 1;
    lives_p1() = 1;
    lives_p2() = 1;
    mem.player_out[0] = 0;
    mem.player_out[1] = 0;
    tr_crafts_setup();
    mem.video_latch_a = 1;
    queue(1, 0x19);
    mem.screen_busy = 1;
    overlay_rows_clear();
    flow_next(kLevelState);
}

void tr_demo_titles() {
    if (tr_screen_wait()) return;
    queue(16, 0);
    queue(2, 10);
    queue(3, 0x38);
    queue(7, 0);
    queue(16, 0);
    queue(2, 11);
    // A request of 255 becomes 0 and any other value becomes 1, so 255 holds the request back for
    // one pass through the titles.
    port.frame_shell_request = port.frame_shell_request == 255 ? 0 : 1;
    flow_next(kLevelState);
}

void tr_demo_crafts() {
    set_be16(mem.camera_x, 0);
    mem.scroll_mode = 1;
    craft_place(mem.craft_p1, 28);
    craft_place(mem.craft_p2, 208);
    mem.demo_script_p1 = demo_input_scripts.data() + kTitleScriptP1;
    mem.demo_script_p2 = demo_input_scripts.data() + kTitleScriptP2;
    // With the holds at zero, the first input step loads the opening pair of each title script at
    // once instead of waiting out a leftover count.
    mem.demo_hold_p1 = 0;
    mem.demo_hold_p2 = 0;
    tr_craft_frame();
    // Written after tr_craft_frame, so the title speeds stand whatever that first frame left in
    // the field.
    set_ref_field(mem.craft_p1 + craft::kSpeed, kTitleSpeedTable);
    set_ref_field(mem.craft_p2 + craft::kSpeed, kTitleSpeedTable);
    flow_next(kLevelState);
}

void tr_demo_enemies() {
    uint8_t* first = mem.items;
    uint8_t* second = mem.items + kObjectRecordSize;
    const uint8_t kinds[2] = {8, 9};
    for (int i = 0; i < 2; ++i) {
        uint8_t* r = i == 0 ? first : second;
        r[obj::kState] = 1;
        r[item::kKind] = kinds[i];
        r[obj::kAction] = 0;
        r[obj::kAction + 1] = 0;
    }
    // The items run one frame with action 0 before action 2 and their places are written. Moving
    // those writes above this call would let the frame work on them.
    tr_items_frame();
    const uint16_t xs[2] = {92, 144};
    for (int i = 0; i < 2; ++i) {
        uint8_t* r = i == 0 ? first : second;
        r[obj::kAction] = 2;
        r[obj::kAction + 1] = 0;
        set_be16(r + obj::kX, xs[i]);
        r[obj::kY] = 180;
    }
    // Ten ticks of 64 frames give at most 640 frames; the first tick can fall anywhere in its 64,
    // so the demo may end up to 63 frames sooner.
    set_be16(mem.phase_timer, kTitleDemoTicks);
    flow_next(kLevelState);
}

void tr_demo_run() {
    // Inputs come first so the crafts move on this frame's script, contacts follow once crafts and
    // items have both moved, and the sprites show the result.
    tr_inputs_step();
    tr_craft_frame();
    tr_items_frame();
    tr_craft_items_p1();
    tr_craft_items_p2();
    title_sprites();
    if (!tick_frame()) return;
    const uint16_t before = be16(mem.phase_timer);
    set_be16(mem.phase_timer, static_cast<uint16_t>(before - 1));
    // The test uses the count before the decrement, so the phase changes on the tick that takes
    // the timer from 1 to 0.
    if (before == 1) flow_next(kLevelPhase);
}

void tr_attract_play_setup() {
    overlay_rows_clear();
    set_be16(mem.timers.demo_play_timer, kDemoPlayTicks);
    // Cleared so that the next input step copies "nothing pressed" as the previous input instead
    // of a button left over from the title demo.
    mem.game_input[0] = 0;
    mem.game_input[1] = 0;
    mem.demo_hold_p1 = 0;
    mem.demo_hold_p2 = 0;
    mem.two_players = 1;
    mem.demo_script_p1 = demo_input_scripts.data() + kDemoScriptP1;
    mem.demo_script_p2 = demo_input_scripts.data() + kDemoScriptP2;
    flow_next(kLevelPhase);
}

void tr_attract_play() {
    // Cleared on every pass before the play sequence, because tr_inputs_step reads the recorded
    // scripts only while in_play is 0.
    mem.in_play = 0;
    tr_game_play();
    if (!tick_frame()) return;
    const uint16_t left = static_cast<uint16_t>(be16(mem.timers.demo_play_timer) - 1);
    set_be16(mem.timers.demo_play_timer, left);
    // With 30 loaded, the demonstration runs for 30 ticks, at most 1920 frames, then leaves no
    // sprites or scroll offset behind for the information screens.
    if (left != 0) return;
    tr_sprites_clear();
    mem.scroll_position = 0;
    flow_next(kLevelPhase);
}

void tr_screens_clear_a() {
    if (tr_screen_wait()) return;
    queue(1, 0x19);
    mem.screen_busy = 1;
    overlay_rows_clear();
    flow_next(kLevelState);
}

void tr_screens_first() { info_screen(9); }

void tr_screens_wait_a() {
    if (!info_wait()) return;
    queue(1, 0x19);
    mem.screen_busy = 1;
    overlay_rows_clear();
    flow_next(kLevelState);
}

void tr_screens_second() { info_screen(10); }

void tr_screens_wait_b() {
    if (!info_wait()) return;
    // Phase 5, the credit screen, follows when there is a credit or play is free; otherwise the
    // cycle returns to phase 0. The phase is written directly, so the levels below it are cleared
    // by hand.
    mem.game_phase = (be16(mem.credits) != 0 || mem.free_play != 0) ? 5 : 0;
    flow_clear_below(kLevelPhase);
}

void tr_credit_clear() {
    if (tr_screen_wait()) return;
    tr_sprites_clear();
    mem.scroll_position = 0;
    mem.column_pending = 0;
    queue(1, 0x19);
    overlay_rows_clear();
    mem.screen_busy = 1;
    flow_next(kLevelState);
}

void tr_credit_show() {
    if (tr_screen_wait()) return;
    tr_sprites_clear();
    queue(2, 12);
    queue(2, 10);
    queue(16, 0);
    queue(7, 0);
    queue(3, 0x24);
    queue(14, 0);
    // Both timer bytes are loaded here because tr_credit_wait uses tr_frame_wait, whereas the
    // information screens load and count the low byte alone.
    set_be16(mem.phase_timer, kInfoScreenFrames);
    flow_next(kLevelState);
}

void tr_credit_wait() {
    if (!tr_frame_wait()) return;
    overlay_rows_clear();
    // Back to phase 0 once the wait is over, so the attract cycle starts again from its beginning.
    mem.game_phase = 0;
    flow_clear_below(kLevelPhase);
}

}  // namespace pellam
