// The bytes the screens of the flow share with their objects and with the
// battle engine: the step flag the screen objects count up, the bonus count's
// flags, the title lights' state, the winner caption's signal, the three
// clear marks, the two screen words of the run, the three screen-object data
// pointers, and the screens' common palette.
#pragma once
#include <cstdint>

namespace galvo {

// Counted up by the screen objects of the title, select and round-end
// screens when their animation ends; the title sets 255 once it stands.
extern uint8_t screen_step_flag;

// The bonus count's result flag (set: the closing caption stays hidden).
// The count itself is the round tally's (its tally flags).
extern uint8_t bonus_result;

// 0 while the title sequence builds up, 1 while the title stands, 2 when it
// fades; read by the light objects.
extern uint8_t title_lights_state;

// 0 while the winner caption object waits, 1 once the win poses have played.
extern uint8_t winner_caption_signal;
// Raised when a special stage's result is shown.
extern uint8_t result_shown;
// Raised by win_quote_pick.
extern uint8_t quote_flag;
// The winner's quote id win_quote_pick took.
extern uint8_t winner_quote;

// Three masks by character: cleared the game; cleared it with a player;
// cleared it without a lost round.
extern uint16_t clear_marks[3];

// The two screen words of the run (the battle engine's background set).
extern int16_t run_screen_words[2];

// Where the screen's object data lie in the loaded screen files.
extern const uint8_t* screen_object_data[3];

// The clearing side and its character, noted at the match end of a run's
// last stage.
extern uint8_t clearing_side;
extern uint8_t clearing_character;

}  // namespace galvo

namespace galvo {

// The text colours of the flow's screens (our own): in source set 8 the
// groups of text attributes 39 to 47 (colour 0 of each clear, 1 to 15 a
// ramp to the group's colour), and in set 6 the groups of attributes 0 and
// 13 (the cursor and the high-score table).
void screen_text_colours();

// The scroll words the flow's screens set, on the battle engine's three
// scroll records (battle/planes/scroll_records.h): layer 1's are the
// camera's (the record bg1_setup takes), layer 2's bg2_scroll's, the cell
// layer's fg_scroll's. All three records' pixel words (x, y) to 0.
void scroll_words_clear();

}  // namespace galvo
