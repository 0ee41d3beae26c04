// The character selects over the 12-character roster and the next-opponent
// screen between arcade matches: each a step machine run one frame at a time
// by its caller, which watches `select_finished`.
//
// - the arcade select (`select_step`): the fight task's select of screen
//   style 0 and after a new challenger, and the demonstration's recorded one;
// - the list select (`select_list_step`, screen style 1) and the grid select
//   (`select_grid_step`, screen style 0) of play kinds 2 and 3.
//
// The screens read the pads' raw bits: Up 0x1000, Right 0x2000, Down 0x4000,
// Left 0x8000, START 0x800, choose any of 0xfc.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr uint16_t kPadUp = 0x1000, kPadRight = 0x2000, kPadDown = 0x4000, kPadLeft = 0x8000;
constexpr uint16_t kPadStart = 0x0800, kPadChoose = 0x00FC, kPadAltChoose = 0x0020;
constexpr int16_t kSelectClock = 1500;
constexpr int16_t kListSelectClock = 8252;
constexpr uint8_t kSelectInputDelay = 30;
constexpr int16_t kConfirmFrames = 45;
constexpr uint8_t kLateJoinFrames = 4;
constexpr uint8_t kRedrawForce = 255;
// The intro signal raised at once (a special stage, the quick boot): 255,
// which ends the wait under either edition's rule (non-zero, or negative).
constexpr uint8_t kIntroDone = 255;

// The one select record all three screens use.
struct SelectState {
    uint8_t step;
    uint8_t sub_step;
    int16_t clock;        // counts down in the choosing steps; nothing ends the select at 0
    uint8_t hold;         // while 0 a side's auto mark is updated
    uint8_t joined_mask;  // bit n: side n joined during this select
    uint8_t late_join;    // 4 after a late join; the auto mark stays up while it counts down
    uint8_t input_delay;  // no side reacts until it is 0
    int16_t wait;         // frames of the final wait
    uint8_t last_choice;  // the character chosen last by a joined side
    uint8_t intro_signal; // raised when the stage intro (or a side's step) is done
    uint8_t game_pick;    // the character chosen first in the game
    uint8_t map_spare;    // spare (the map waits on the travelling marker's flow signal)
    uint8_t auto_confirm; // set from outside: a side that may choose confirms at once
    uint8_t alt_countdown; // the versus select: the alternate colour waits while it counts
};
// The record lies at the start of the screen phase block, which every scene
// reset clears.
extern SelectState& select_state;

// Raised when the select is done; the caller clears it.
extern uint8_t select_finished;
// The arcade select's two 16-entry lists, cleared with a new game.
extern uint8_t arcade_select_lists[2][16];
// Bit n set once character n was chosen in a game that is not the
// demonstration.
extern uint16_t cleared_character_mask;

// What the match end hands the next select and the continue screens: the
// winner's and loser's characters, colours, whether each is a player, and
// their sides.
struct NextSelect {
    uint8_t winner_character, loser_character;
    uint8_t winner_is_player, loser_is_player;
    uint8_t winner_side, loser_side;
};
extern NextSelect next_select;

void select_step();
void select_list_step();
void select_grid_step();
// One frame of the next-opponent screen (round step 1); its end moves the
// round steps on.
void next_opponent_step();

// Nothing unless the play kind is 0: the first opponent-list entry (the
// working stage order up to its end mark) equal to the character becomes -1.
void opponent_mark_beaten(int32_t character);

// The colour rules of every select. Normal (each choose): the side's
// alternate colour becomes 1 when the other side plays or joined, holds the
// same character, has chosen or finished and has colour 0. Alternate (first,
// for the alternate choose): the opposite of the other side's colour when it
// plays or joined with the same character, else 1.
void colour_rule_normal(FighterRecord& side);
void colour_rule_alternate(FighterRecord& side);

// A side's choose: the colour rule, chosen, sound 34, the last choice of a
// joined side, the clear mark, the 45-frame confirm; the game's first choice
// picks the stage order.
void side_choose(FighterRecord& side, bool alternate);

// A join request of 0 on the select: every playing side back on its
// default character (side 0 on `defaults[0]`, side 1 on `defaults[1]`) with
// the normal colour; with both sides enabled their portraits reset.
void select_join_none(const uint8_t defaults[2]);
// A joining side plays: pad-driven, its panel active.
void select_side_plays(FighterRecord& f);

// The arcade select's step of one side over the edition's cursor: the
// confirm countdown, `cursor`, the auto mark, the choose, the redraw.
void arcade_side_step_with(FighterRecord& side, void (*cursor)(FighterRecord&));
// The step of a side in the list or grid select over an edition's rules: a
// side that finished goes back to choosing on the held word 0x0003 (counting
// its post-confirm hold down first when `hold_counts`); the confirm
// countdown (the grid spawns the chosen character and holds the side 48
// frames at its end); the cursor (`human_cursor` for a pad-driven side,
// `computer_cursor` for a side the other pad steers); the choose on a press,
// or on the select's clock running out when `time_out_confirms`.
struct SideStepForm {
    void (*human_cursor)(FighterRecord&);
    void (*computer_cursor)(FighterRecord&);
    bool hold_counts;
    bool time_out_confirms;
};
constexpr int32_t kGridHold = 48;
void select_side_step_with(FighterRecord& side, const FighterRecord& pad, const SideStepForm& form);
// A side's caption ("1P" or "2P" and the character's number) drawn again
// when its character or colour changed; true when it was.
bool select_caption_draw(FighterRecord& side);
// Marks character n cleared (nothing in the demonstration) and reports event
// `all_event` when more than `all_above` characters are marked, else
// `some_event` when more than `some_above` are.
struct ClearMarkEvents {
    int all_above, all_event, some_above, some_event;
};
void character_clear_mark_with(int32_t character, ClearMarkEvents events);

// The stage-intro object of the arcade select, with the stage and the shown
// character; the intro signal rises when its animation ends.
// The travelling map marker from one location to another (the flow signal
// cleared: it turns negative when the marker has arrived).
void map_flight_spawn(int32_t departure, int32_t destination);
// The stage intro: the marker's flight from the shown character's location
// to the stage's.
void stage_intro_spawn(int32_t stage, int32_t character);
// The chosen-character object of a side whose confirm countdown ended.
void chosen_character_spawn(const FighterRecord& side);

}  // namespace galvo
