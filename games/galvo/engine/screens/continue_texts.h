// The texts of the continue screen of style 0: the winner's typed quote, the
// continue text chosen at random for the continuing character (never the
// same twice in a row while another can be taken), and the continue panel.
#pragma once
#include <cstdint>

namespace galvo {

// The last two choices (as choice + 1) and the character they were made
// for; `held` while a text is shown; `text` the number shown.
struct ContinueTextMemory {
    uint8_t character;
    uint8_t older, newer;
    uint8_t held;
    uint8_t text;
};
extern ContinueTextMemory continue_text_memory;

// Up to 10 random tries at the loser character's row (an entry with bit 7
// clear whose choice + 1 is neither remembered choice), then the first
// usable entry of the row (entry 0 when none is); a new character forgets
// the two choices. Returns the text number (also in the memory).
uint8_t continue_text_pick();
// The chosen text written shown or hidden.
void continue_text_show(int32_t visible);
// The panel's list and three entries (the loser character, state 0, the
// stage-image index), then the portraits' colours.
void continue_panel_spawn();
// The portraits' colours from the fighter colour file at 0x540 (192 bytes
// a character, 96 a colour): the side of the side-order byte into source set
// 6 colours 32-79, the loser (the second portrait) into 96-143.
void continue_portraits_colour();
// The screen of the portraits (the continue screen of screen style 0 and the
// screen between matches): the select file with the font patterns, the two
// screen characters' portrait lists, the screen-object pointers into the
// half `side_mode` selects, the image list, layer 2 and the dark colours.
void portrait_screen_load();
// Steps 5 to 9 of both continue screens: the wait for the continuing side's
// countdown, the panel (the side's continue object, music 17, the layer
// order, text slot 12, the fade-in; in style 0 the panel's objects and the
// continue text, in style 1 the caption and the common colours), its end once
// the countdown is over (a continued side's voice and 96 frames, the
// challenger's road, or game over with the continue-over flag and the
// loser's voice; a join of the other side during the countdown takes the
// challenger's road), the fade and the select.
void continue_panel_step(bool style0);
// The message script of a winner's quote (our own texts).
const uint8_t* win_quote_script(uint8_t quote);

}  // namespace galvo
