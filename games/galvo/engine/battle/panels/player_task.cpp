// The player task and the panels' states: join prompt, continue, name
// entry, game over; the ranking table's place and insert.
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/panels/panel_game_over.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/battle/panels/panel_messages.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/text/font_pages.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/play_recorder.h"

namespace galvo {

uint8_t continue_sides;
uint8_t player_count;
uint8_t credits;
uint8_t credit_cost;
uint8_t free_play = 1;
uint8_t panels_off;
uint8_t continue_offered;
uint8_t ranking_allowed;
uint8_t text_hold;
uint8_t joins_deferred;
uint8_t list_select;
uint8_t continues_taken;
uint8_t credit_checks;
RankEntry ranking[kRankEntries + 1];
RankEntry ranking_saved[kRankEntries];

// Our letter tiles (A-Z and a full stop) and an empty name's three.
const uint8_t name_letter_tiles[kNameLetters] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N',
                                                 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '.'};
const uint8_t name_default_tiles[3] = {131, 144, 147};

namespace {

constexpr uint16_t kStart = 0x0800, kLeft = 0x8000, kRight = 0x2000, kAttackButtons = 0xFC;
constexpr uint16_t kConfirmRaw = 64, kCancelRaw = 32;
// Ten periods of 80 steps, counts 9 down to 0, make 800 steps when nothing is pressed. Attack
// buttons cut a period short only below 7, so counts 9, 8 and 7 run in full.
constexpr int16_t kContinueCounts = 9, kContinueFrames = 80, kContinueLocked = 7;
constexpr int16_t kGameOverFrames = 128;
constexpr int16_t kNameFrames = 1250, kNameIdle = 720, kNameIdleAgain = 300;
constexpr int16_t kRepeatFirst = 20, kRepeatAgain = 14;
constexpr int kNameX[2] = {60, 300};
constexpr int kNameY = 232;
constexpr uint8_t kNameAttribute = 13;
constexpr int32_t kPlayerTaskSlot = 2;
constexpr int32_t kContinueSound = 35;

// The panel side being stepped and its pad; the start-press latch; the
// raw-button latch of each side's name entry.
FighterRecord* g_side = nullptr;
// player_task_frame sets both pointers just before each panel_step and nulls them after the loop.
// panel_step dereferences g_side without a test, so it may run only from there; the pad's users do
// test for null.
const PadState* g_pad = nullptr;
uint8_t g_start_latch = 0;
uint8_t g_button_latch[2];

uint8_t side_bit(const FighterRecord& f) { return uint8_t(1 << (f.side & 1)); }

// The first table but in the name-list select's first screen.
int32_t message_table() {
    if (run_complete) return 0;
    if (list_select && play_kind == 0 && game_flow.step == 1 && (game_flow.sub_step == 0 || game_flow.sub_step == 6))
        return 1;
    return 0;
}

// START held on the side's pad; each test locks the pause button of the pad,
// the second of a frame also both pads for the frame.
bool start_pressed(const FighterRecord& f) {
    scene_set_menu_lock(f.side & 1, 0);
    if (++g_start_latch == 2) scene_set_menu_lock(-1, 1);
    return g_pad != nullptr && (g_pad->held & kStart) != 0;
}

void join_prompt(FighterRecord& f) {
    if (f.panel_substep == 0) {
        f.blink = 0;
        panel_message(kMessageJoin + (f.side & 1), 1);
        f.panel_substep = 1;
        return;
    }
    ++f.blink;
    // Redraws fall on every eighth step: blank at 8, shown at 16 and 24, blank at 32 and 40, so
    // the prompt is lit 16 steps in 32. While text_hold is set panel_message_rest does nothing and
    // the prompt stays lit.
    if ((f.blink & 7) == 0) {
        if (f.blink & 16) {
            panel_message(kMessageJoin + (f.side & 1), 1);
        } else {
            panel_message_rest(f);
        }
    }
    // start_pressed comes first in the test because it also sets the menu locks; with run_complete
    // first, a complete run would skip them.
    if (!start_pressed(f) || run_complete) return;
    ++credit_checks;
    if (!free_play) {
        // Credits must exceed the cost: a join takes the cost and one more.
        if (credits <= credit_cost) return;
        // With a cost of 1, two credits become 0 and a single credit is refused above, so the
        // subtraction cannot wrap.
        credits = uint8_t(credits - credit_cost - 1);
    }
    // Any credits are already taken here. State 0 with sub-step 2 parks the join until panel_step
    // sees joins_deferred clear and calls panel_join, with no second charge and START no longer
    // needed.
    if (joins_deferred) {
        f.panel_state = 0;
        f.panel_substep = 2;
        return;
    }
    panel_join(f, false);
}

void continue_countdown(FighterRecord& f) {
    if (!continue_offered || run_complete) {
        f.panel_state = 3;
        f.panel_substep = 0;
        return;
    }
    switch (f.panel_substep) {
    case 0:
        continue_sides = uint8_t(continue_sides | side_bit(f));
        panel_message(kMessageContinue + (f.side & 1), 1);
        f.continue_count = kContinueCounts;
        f.continue_timer = kContinueFrames;
        f.panel_substep = 1;
        return;
    case 1:
        // A timer of 1 runs out at the decrement below, so a press drops the count in this same
        // step.
        if (f.continue_count < kContinueLocked && g_pad != nullptr && (g_pad->pressed & kAttackButtons) != 0)
            f.continue_timer = 1;
        if (start_pressed(f)) {
            f.panel_substep = joins_deferred ? 3 : 2;
            return;
        }
        if (--f.continue_timer != 0) return;
        if (f.continue_count > 0) {
            --f.continue_count;
            f.continue_timer = kContinueFrames;
            panel_message(kMessageContinue + (f.side & 1), 1);
            sound_play(0, kContinueSound, f.side & 1);
            return;
        }
        continue_sides = uint8_t(continue_sides & ~side_bit(f));
        f.panel_state = 3;
        f.panel_substep = 0;
        return;
    case 3:
        if (joins_deferred) return;
        [[fallthrough]];
    default: panel_join(f, true); return;
    }
}

void place_text(const FighterRecord& f) {
    const int side = f.side & 1;
    text_entry_set(kNameX[side] - 24, kNameY, kNameEntries[side] + 3, 0x1C, kNameAttribute, uint16_t('1' + f.name_rank), 0, 0);
}

void name_draw(const FighterRecord& f, bool input) {
    const int side = f.side & 1;
    for (int i = 0; i < 3; ++i) {
        uint8_t code = f.name[i];
        if (i == f.name_length && f.name_cursor < kNameLetters) code = name_letter_tiles[f.name_cursor];
        // Bit 2 of the falling timer blinks the slot to be filled next, four steps on and four
        // off; input keeps it lit so that a cursor move is seen.
        const bool hidden = i == f.name_length && (f.name_timer & 4) == 0 && !input;
        const int entry = kNameEntries[side] + i;
        text_entry_set(kNameX[side] + 12 * i, kNameY, entry, 0x1C, kNameAttribute, tile_page_code(code), 0, 0);
        if (hidden) text_entries[entry].page = 0;  // (a page byte of 0 names a page)
    }
}

void name_delete(FighterRecord& f) {
    if (f.name_length > 0) {
        --f.name_length;
        f.name[f.name_length] = kNameBlank;
    }
    f.name_cursor = kNameDeletePosition;
}

void name_blank(FighterRecord& f) {
    for (uint8_t& c : f.name) c = kNameBlank;
}

void name_entry(FighterRecord& f) {
    if (!ranking_allowed) {
        panel_message_rest(f);
        return;
    }
    if (f.panel_substep == 0) {
        recorder_note_score(f.side & 1);
        f.name_length = 0;
        f.name_cursor = 0;
        f.name_repeat = 0;
        name_blank(f);
        f.name_timer = kNameFrames;
        f.name_idle = kNameIdle;
        // The place must be taken before the score is cleared below. Places 5 and 6 skip the entry
        // and go straight to the game-over wait.
        const int32_t place = ranking_place(f);
        if (place > 4) {
            f.panel_state = 4;
            f.panel_substep = 0;
            f.score = 0;
            name_blank(f);
            return;
        }
        f.name_rank = int8_t(place);
        place_text(f);
        f.panel_substep = 1;
        return;
    }
    name_entry_step(f);
}

void game_over(FighterRecord& f) {
    if (f.panel_substep == 0) {
        // continue_count serves as this wait's timer: 128 steps after the one that draws the
        // message.
        f.continue_count = kGameOverFrames;
        panel_message(kMessageGameOver + (f.side & 1), 1);
        f.panel_substep = 1;
        return;
    }
    if (--f.continue_count > 0) return;
    panel_message_rest(f);
    // panel_flow_link runs before the panel steps, so it sees this cleared bit in the next frame.
    // State 0 then brings the join prompt back.
    active_sides = uint8_t(active_sides & ~side_bit(f));
    f.panel_state = 0;
    f.panel_substep = 0;
}

}  // namespace

void panel_message(int32_t n, int32_t shown) {
    if (const uint8_t* s = panel_message_script(message_table(), n)) text_layer_put(s, run_complete ? 0 : shown);
}

void panel_message_rest(const FighterRecord& f) {
    if (text_hold) return;
    // The blank line is the same in both tables, so table 0 will do. Its sixteen spaces cover the
    // sixteen text entries of the side's panel, and nothing of a longer message remains.
    if (const uint8_t* s = panel_message_script(0, f.side & 1)) text_layer_put(s, 0);
}

void panel_join(FighterRecord& f, bool continued) {
    recorder_note_continue(f.side & 1);
    join_request = uint8_t(join_request | side_bit(f));
    active_sides = uint8_t(active_sides | side_bit(f));
    player_count = continued ? 1 : uint8_t(player_count + 1);
    // A player who joins the run (not one who continues) ends its ending
    // without the credits.
    if (!continued) ending_join_flag = 1;
    f.continued = continued ? 1 : 0;
    // A nonzero panel_active makes panel_step skip the side. State 2 is set in advance: if the
    // mark is later cleared with the state untouched, the panel opens at the continue countdown.
    // panel_flow_link overrides this with state 4.
    f.panel_active = 2;
    f.panel_state = 2;
    f.panel_substep = 0;
    panel_message_rest(f);
    score_add_bonus(0, 0);
    score_add_bonus(1, 0);
    if (!continued) return;
    ++continues_taken;
    continue_sides = uint8_t(continue_sides & ~side_bit(f));
    score_draw(0);
    score_draw(1);
}

// The entry ends when name_timer reaches 0, by three routes: its 1250 steps run out, the side
// stays idle, or the end position is confirmed. The last two set the timer to 1, and the decrement
// further down finishes the entry in that same step.
void name_entry_step(FighterRecord& f) {
    const int side = f.side & 1;
    const uint16_t held = g_pad != nullptr ? g_pad->held : 0;
    // The cursor: a move at once, again after 20 frames, then every 6.
    if (held & (kLeft | kRight)) {
        bool move = f.name_repeat == 0;
        // Held steps 1, 20, 26 and 32 move the cursor: falling back to 14 leaves six steps up to
        // 20.
        if (++f.name_repeat >= kRepeatFirst) {
            move = true;
            f.name_repeat = kRepeatAgain;
        }
        if (move) {
            if (f.name_length >= 3) {
                f.name_cursor = int8_t(f.name_cursor == kNameDeletePosition ? kNameEndPosition : kNameDeletePosition);
            } else if (held & kLeft) {
                f.name_cursor = int8_t(f.name_cursor == 0 ? kNameEndPosition : f.name_cursor - 1);
            } else {
                f.name_cursor = int8_t(f.name_cursor == kNameEndPosition ? 0 : f.name_cursor + 1);
            }
        }
    } else {
        f.name_repeat = 0;
    }
    // The raw buttons, taken only once every button has been let go.
    const bool confirm = psx_pad_button_down(side, kConfirmRaw) != 0;
    const bool cancel = psx_pad_button_down(side, kCancelRaw) != 0;
    if (!confirm && !cancel) {
        // Both buttons must be up to release the latch, so holding one blocks the other and a long
        // press counts once.
        g_button_latch[side] = 0;
    } else if (!g_button_latch[side]) {
        g_button_latch[side] = 1;
        if (cancel || (confirm && f.name_cursor == kNameDeletePosition)) {
            name_delete(f);
        } else if (f.name_cursor == kNameEndPosition) {
            f.name_timer = 1;
        } else if (f.name_length < 3) {
            // Positions 28 and 29 were taken by the branches above and 27 is the blank, so the
            // table index stays within 0-26.
            f.name[f.name_length] = f.name_cursor == kNameBlankPosition ? kNameBlank : name_letter_tiles[f.name_cursor];
            if (++f.name_length == 3) f.name_cursor = kNameEndPosition;
        }
    }
    place_text(f);
    const bool input = held != 0 || confirm || cancel;
    if (input) {
        f.name_idle = kNameIdleAgain;
    } else if (--f.name_idle <= 0) {
        f.name_timer = 1;
    }
    if (--f.name_timer > 0) {
        name_draw(f, input);
        return;
    }
    f.panel_state = 4;
    f.panel_substep = 0;
    recorder_note_rankscore(side);
    uint8_t name[3];
    // An empty name gets the default tiles even with the cursor on a letter. With one or two
    // letters stored, the letter under the cursor is added: A and B with the cursor on C give ABC.
    // Confirming the end leaves the cursor at 29, so nothing is added then.
    if (f.name_length == 0) {
        for (int i = 0; i < 3; ++i) name[i] = name_default_tiles[i];
    } else {
        if (f.name_cursor < kNameLetters && f.name_length < 3) f.name[f.name_length++] = name_letter_tiles[f.name_cursor];
        for (int i = 0; i < 3; ++i) name[i] = f.name[i];
    }
    ranking_insert(f.score, name);
    for (int i = 0; i < kRankEntries; ++i) ranking_saved[i] = ranking[i];
    f.score = 0;
    name_blank(f);
}

int32_t ranking_place(const FighterRecord& f) {
    int32_t place = kRankEntries;
    // Relies on the table being in falling order. With 50, 40, 30, 20, 10 a score of 30 gives
    // place 2, and an opponent at 35 makes it 3; a score of 5 gives place 5.
    for (int i = kRankEntries - 1; i >= 0; --i) {
        if (ranking[i].score > f.score) break;
        place = i;
    }
    const FighterRecord* opponent = f.opponent.get();
    if (opponent != nullptr && opponent->score > f.score) ++place;
    return place;
}

void ranking_insert(uint32_t score, const uint8_t* name) {
    RankEntry& scratch = ranking[kRankEntries];
    scratch.score = score;
    for (int i = 0; i < 3; ++i) scratch.name[i] = name[i];
    scratch.spare = 0;
    // The new entry climbs past equal scores, in line with ranking_place. The lowest of the old
    // five then ends in the scratch slot, where the next insert overwrites it; a score below all
    // five stays in that slot.
    for (int i = kRankEntries; i > 0 && ranking[i].score >= ranking[i - 1].score; --i) {
        const RankEntry t = ranking[i];
        ranking[i] = ranking[i - 1];
        ranking[i - 1] = t;
    }
}

// States 0 and 1 are the join prompt, 2 the continue, 3 the name entry and 4 the game-over wait,
// which returns to 0. A join leaves this path by setting panel_active.
void panel_step() {
    FighterRecord& f = *g_side;
    if (f.panel_active) return;
    if (attract_flag || demo_flag) {
        panel_message_rest(f);
        return;
    }
    switch (f.panel_state) {
    case 0:
        if (f.panel_substep == 2) {
            if (!joins_deferred) panel_join(f, false);
            return;
        }
        f.panel_state = 1;
        join_prompt(f);
        return;
    case 1: join_prompt(f); return;
    case 2: continue_countdown(f); return;
    case 3: name_entry(f); return;
    default: game_over(f); return;
    }
}

void player_task_frame() {
    g_start_latch = 0;
    // Placed before the panels_off test, so the game-over mark goes on while the panels are off.
    panel_flow_link();
    if (panels_off) return;
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        // With a menu open no panel_step runs, so the countdowns and the name entry stand still
        // until paused_side is 0 again.
        if (paused_side == 0) {
            g_side = &f;
            g_pad = &pad_states[s];
            panel_step();
        } else if (!f.panel_active) {
            panel_message_rest(f);
        }
    }
    g_side = nullptr;
    g_pad = nullptr;
}

void player_task() {
    for (;;) {
        player_task_frame();
        task_sleep(1);
    }
}

}  // namespace galvo
