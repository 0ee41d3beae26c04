// The training task of the two further play kinds (3 training, 2 the other):
// the select, the rounds with the training menu between them (round step 3
// of its table, one entry more than the fight task's before the round
// intro, so the fight task's move to round step 3 after a round lands on
// the menu), the ending, the continue question and the closing screen.
#pragma once
#include <cstdint>

namespace galvo {

// Menu items (the cursor): 0 fight (the dummy keeps its stance), 1 record,
// 2 play back, 3 back to the select, 4 the dummy's stance.
enum : uint8_t { kTrainingFight = 0, kTrainingRecord = 1, kTrainingPlayBack = 2, kTrainingSelect = 3,
                 kTrainingStance = 4 };
constexpr int32_t kTrainingItems = 5;

struct TrainingMenu {
    uint8_t cursor;
    uint8_t recording;      // the buffer holds a recording
    uint8_t saved_text_slot;
    uint16_t saved_layer_order;
    uint16_t saved_colours[16];  // source set 6, colours 224-239
};
extern TrainingMenu training_menu;
// The stance a playback replaced, plus 1 (0 none): the next menu shows it.
extern uint8_t training_saved_stance;
// The continue question's choice: 0 train again, 1 leave.
extern uint8_t training_choice;

// The buffer's head: word 0 the stance, word 1 the random state, word 2
// zero, word 3 the speed pattern's position; the inputs from word 4.
constexpr int32_t kTrainingHeadWords = 4;

[[noreturn]] void training_task();
// One frame of it without the sleep (a second pass when the extra-pass flag
// is set).
void training_frame();

void training_setup();
void training_run();
// The dummy side's pads cleared, every round frame.
void training_pad_clear();
void training_round_steps();
void training_menu_step();
void training_match_end();

// The menu's pieces.
void training_menu_setup();
void training_menu_frame();
void training_menu_leave();
void training_menu_cursor(uint16_t presses);
void training_menu_draw();

// The player's pad (0 when the player side is set, else 1) and the dummy's
// side.
int32_t training_player_pad();

// Text entries of the menu, the question and the closing caption.
constexpr int32_t kTrainingTextEntry = 200;

}  // namespace galvo
