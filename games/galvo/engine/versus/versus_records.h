// The versus records screen after every versus match: each side's matches
// won, lost and drawn by character and in all, the match's portraits in
// grey, and the way on: START or confirm on either console starts both
// players again (the exchange released), a non-zero status code of wireless
// player 0 other than 12 goes back to the select, and code 12 (once the
// lobby's slots agree) reloads the edition, back to the front.
#pragma once
#include <cstdint>

namespace galvo {

// Phase 2 of the versus task: the steps set-up, grey, frame, leave.
void versus_records();
void versus_records_setup();
void versus_records_grey();
void versus_records_frame();
void versus_records_leave();

void versus_records_table_draw();
void versus_records_blink();
// One pass over 16 colours: the smallest of the three 4-bit components
// (bits 11-14, 6-9 and 1-4) up by 1, each of the others down by T[d], d its
// distance to the raised smallest (when above 0); the other bits 0. T[12]
// is 3, so no component goes below the smallest.
void palette_row_desaturate(uint16_t* colours);
extern const uint8_t kDesaturateSteps[16];

// Each character's row height (the records' rows stand at 164 - height).
extern const uint8_t kRecordRowHeight[12];
extern uint8_t records_blink;
// The winner's faces: the start of the loaded faces and two per-character
// offsets into them.
extern const uint8_t* records_faces[3];

}  // namespace galvo
