// The battle engine's selects and the screen between matches:
//
// - the name-list select (screen style 1): for each pad-driven side a list of
//   the twelve names with its choice blinking; up and down move along the
//   list, an attack button confirms, START confirms with the other colour; a
//   side that joins while the other chooses is placed on the list at once;
// - the select task's last two steps (the run's next stage, the hand-back and
//   the fade) and the helpers every select of the battle engine takes;
// - the between-match screen of screen style 0: the two screen characters'
//   portraits while the winner's message is typed, held 300 frames, the fade
//   and the road to the next match.
//
// All of them work on the one select record (`select_state`) and the two
// sides' records, one frame a call.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// ---- The name-list select ------------------------------------------------

constexpr uint8_t kNameSelectDefault[2] = {0, 4};  // each side's character without a past one
constexpr uint8_t kNameSelectDelay = 30;
constexpr uint16_t kNameSelectBlink = 8252;
constexpr uint16_t kNameSelectJoinBlink = 1500;
constexpr uint16_t kNameSelectLock = 45;
constexpr int32_t kNameSelectMusic = 14;
constexpr int32_t kNameSelectJoinMusic = 21;
constexpr uint8_t kNameSelectScreen = 17;
// Row r of the list begins at this text entry for side 0, 67 on for side 1.
constexpr int16_t kNameRowEntry[12] = {110, 113, 116, 123, 130, 136, 143, 148, 155, 161, 165, 170};
constexpr int16_t kNameSideEntries = 67;
// The row of each character (and slot of the select ring).
constexpr uint8_t kNameRowOf[12] = {0, 2, 4, 6, 1, 3, 5, 7, 11, 10, 8, 9};
// The character of each row.
constexpr uint8_t kNameCharacterAt[12] = {0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8};
constexpr uint8_t kNameNormal = 47, kNameShown = 46;

// The character of the side being stepped as it was before its cursor
// moved (`select_move` compares with it).
extern uint8_t select_prev_character;

// One frame: both pads latched, then the step of the record's step byte (0
// the set-up's three sub-steps, 1 the choosing, 2 and 3 the task's last
// steps). The flow calls it until the select-done byte rises.
void name_select_step();

void name_select_setup();
void name_select_init();
void name_select_join_resolve();
void name_select_start();
void name_select_choose();
void name_select_side_step(FighterRecord& side);
void name_select_side_draw(FighterRecord& side);
void name_select_colour_toggle(FighterRecord& side);
void name_select_colour_fix(FighterRecord& side);
void name_select_late_join();
void name_select_list_draw(const FighterRecord& side);
// The name texts of the list (our own, in the font's codes), by row.
const char* name_select_name(int row);

// ---- The select task's last steps and the helpers -----------------------

constexpr int16_t kSelectStageWait = 60;

// Step 2: the run's next stage (the forced one when the stage is fixed),
// 60 frames, then step 3.
void select_task_stage_step();
// Step 3: the select-done byte, the pads handed back when the stage is fixed
// or in the demonstration, and the fade out waited for.
void select_task_end_step();
// Sound 34 for the side.
void select_sound_confirm(const FighterRecord& side);
// The side's cursor through the 12-slot ring (up the previous slot, down the
// next), sound 33 and the choice flag cleared on a new character, then the
// side's list redrawn; nothing while its hold word is set.
void select_move(FighterRecord& side);
// The select's caption into the text layer.
void select_caption();
// Our 256 colours into source palette set 7.
void palette7_load();
// The palette fade out at `speed`, then 31 x speed frames of sleep and
// frame by frame while the fade still runs.
void fade_out_and_wait(int32_t speed);

// ---- The between-match screen -------------------------------------------

constexpr int16_t kBetweenMatchHold = 300;
constexpr int32_t kBetweenMatchMusic = 16;

// Steps 2 to 6 of the screen, by the flow's detail word (0 the set-up, 1
// the message typed, 2 its hold, 3 the fade's end, 4 the closing step).
void winner_screen_steps();
void between_match_setup();
void between_match_type();
void between_match_hold();
// Detail 2, the message's hold, the edition's form (GALVO's in
// games/galvo/program/screens/, `between_match_hold`).
void result_screen_step();
void between_match_fade();
void between_match_close();

}  // namespace galvo
