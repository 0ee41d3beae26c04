#include "games/mira2/framework/test_card.h"

#include "games/mira2/framework/tasks.h"
#include "games/mira2/framework/work_area.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace mira2 {

uint32_t test_card_turns[kTaskSlotCount];
int32_t title_active = 0;
int32_t start_marks[3];
uint8_t net_cycle_restart = 0;
const uint16_t high_score_heading[] = {0x4040};

namespace {

// Slot n's task: a turn every n + 1 frames.
[[noreturn]] void sleeper_task() {
    const int slot = game_state.current_slot_number;
    for (;;) {
        ++test_card_turns[slot];
        task_sleep(slot + 1);
    }
}

}  // namespace

void test_card_task() {
    clear_words(test_card_turns, kTaskSlotCount);
    title_active = 1;
    game_state.flow.play_state = kPlayNone;
    // The stage load that the game flow starts with clears the busy flag;
    // the test card loads nothing.
    game_state.busy_flag = 0;
    // The card is shown as a local play, so START opens the shell's pause
    // menu, whose end of play is the leave request that ends the cycle.
    {
        SystemDataRef sd;
        sd->playMode = 0;
    }
    for (int16_t slot = 1; slot < kTaskSlotCount; ++slot) task_create(slot, sleeper_task);
    for (;;) {
        ++test_card_turns[0];
        task_sleep(1);
    }
}

void attract_loop() { test_card_task(); }

void demo_next() { task_replace(0, test_card_task); }

void high_score_table_draw() {}

}  // namespace mira2
