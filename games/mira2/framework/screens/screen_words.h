// The work block's words of the title, opening, ending and mission-text
// screens (GameState::screens). All 0 at the start of a cycle of play.
#pragma once
#include <cstdint>

namespace mira2 {

struct ScreenWords {
    uint8_t title_word;         // the flow word the title screen clears
    // The opening.
    uint8_t opening_step;       // the character introduction next shown
    uint8_t text_column_clear;  // 136 while text columns scrolling out are blanked
    uint8_t quake_state;        // 7 while the earthquake shakes plane B
    uint8_t opening_state[16];  // the opening's 16-byte state
    uint8_t opening_x_negated;  // 1 while the main plane's x is negated for the lists
    uint8_t start_flag[3];      // 0x88: the player was placed at the fly-in's start point
    // The fly-in's speed lists: the pair each plane is on and the frames left of it.
    uint8_t fly_pair[2];
    int16_t fly_frames[2];
    // The ending and the staff roll.
    uint8_t ending_go;          // 136: an actor lets the ending scene go on
    uint8_t roll_done;          // 136 once the roll's text has ended
    uint8_t saved_player_state[3];
    uint32_t roll_cursor;       // offset of the roll's next line in the roll text
    int16_t roll_velocity;      // the text layer's, 1/256 pixel a frame
    // The text layer's previous position (16.16; its position is the
    // display's text_x, text_y).
    int32_t text_prev_x, text_prev_y;
};

}  // namespace mira2
