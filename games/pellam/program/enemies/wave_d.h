// Wave D, the homing flyers: they turn towards the target craft a sixteenth
// of a turn at a time, fly in short bursts, pause after every nine turns and
// flee in a fixed heading when no craft is left to chase.
#pragma once
#include <cstdint>

namespace pellam {

// The two wave_d records: each live one's action, then the clear check.
void tr_wave_d_frame();
// The low byte of the screen X at 248 or more: action 3, step 2.
void tr_wave_d_view_check();
// Y at 248 or more: action 3, step 2.
void tr_wave_d_height_check();
// When the heading is non-zero: its figure.
void tr_wave_d_heading_anim();
// The motion step (table A while the screen scrolls, table B otherwise) by
// the heading, then one animation step.
void tr_wave_d_move();
// y = the target (+48); the heading's steering rule gives the new heading.
void tr_wave_d_steer();

// The two motion tables, 17 rows of 5 bytes (headings 0..16).
extern const uint8_t wave_d_table_a[85];
extern const uint8_t wave_d_table_b[85];

}  // namespace pellam
