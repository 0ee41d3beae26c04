// The idle hint signs: while the players leave the screen standing, a task
// in slot 9 checks where they stand and shows one of five flashing signs at
// the screen's right-hand side, as the stage's hint map gives for the cell of
// their mean position.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kHintSignParam = 900;
constexpr int16_t kHintSteps = 15;        // steps of 8 frames after the last scroll movement
constexpr int16_t kHintStepsAgain = 10;   // and between checks
constexpr int kHintStepFrames = 8;

// The task body (the stage flow starts it in slot 9 and kills it); never returns.
[[noreturn]] void hint_task();
// One check of hint_task's: the reference player, the mean position, its
// cell's sign shown.
void hint_check();

// Sign n (1-5): a pool-A object, or null when the pool is full.
GameObject* hint_sign_1();
GameObject* hint_sign_2();
GameObject* hint_sign_3();
GameObject* hint_sign_4();
GameObject* hint_sign_5();
void hint_sign_init(GameObject& o, const ObjectDescriptor& d);

// The sign (0 none, 1-5) of a cell of stage `stage`'s hint map: none for a
// stage past 6, a cell past the map's columns or rows, or a value past 5.
int hint_cell(int stage, uint32_t column, uint32_t row);

}  // namespace mira2
