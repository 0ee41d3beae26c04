/*
 * Types a stage's report into all text planes at once, from inside a task. The task picks the
 * record by stage number; the typing routine then walks its codes with two cursors for each plane,
 * the line's start and the current cell, so the planes may start at different places and still
 * stay in step.
 */
#include "games/mira2/objects/mission_texts/mission_texts.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"

namespace mira2 {

namespace {

constexpr uint16_t kPeriodGlyph = '.', kQuoteGlyph = '"';

// Low byte first, read one byte at a time, so a record needs no alignment: the bytes 17, 0 give
// 17.
uint16_t word_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

void mission_text_type(const uint8_t* record) {
    const uint16_t attribute = word_at(record + 2);
    const int16_t wait = static_cast<int16_t>(word_at(record + 4));
    const int8_t* pos = text_pos_lookup(record);
    TextCursor line[kTextPlanes], cell[kTextPlanes];
    for (int32_t plane = 0; plane < kTextPlanes; ++plane) {
        const int32_t x = pos != nullptr ? pos[2 * plane] : record[0];
        const int32_t y = pos != nullptr ? pos[2 * plane + 1] : record[1];
        line[plane] = cell[plane] = text_cell_address(x, y, plane);
    }
    const uint8_t* text = record + 6;
    // The limit ends a record that has no '@'.
    for (int32_t n = 0; n < kTextItemLimit; ++n) {
        const uint8_t code = text[n];
        if (code == '@') return;
        bool typed = true;
        for (int32_t plane = 0; plane < kTextPlanes; ++plane) {
            TextCursor& c = cell[plane];
            switch (code) {
                case ' ': c = text_cell_next(c); break;
                case '%': c = text_cell_next(c), typed = false; break;
                case '/':
                    // The line cursor moves as well, so the next '/' counts from this line and not
                    // from where the typing stopped.
                    line[plane] = c = text_cell_prev_column(text_cell_prev_column(line[plane]));
                    typed = false;
                    break;
                case '.':
                    text_cell_put(text_cell_prev_column(c), kPeriodGlyph, attribute);
                    c = text_cell_next(c);
                    break;
                case '"':
                    text_cell_put(c, kQuoteGlyph, attribute);
                    c = text_cell_next(c);
                    break;
                default:
                    // The cast wraps codes below 65 to the end of the table: '0' is 48, and 48 -
                    // 65 gives entry 239.
                    c = put_tall_char(mission_font[static_cast<uint8_t>(code - 65)], attribute, c);
                    break;
            }
        }
        if (!typed) continue;
        sound_request(kKeyClickSound);
        // A wait of 0 frames does not wait (wait_frames would take it as 256).
        if (wait > 0) wait_frames(wait);
    }
}

void mission_text_task() {
    // The stage flow starts the task after stages 0-4 only; a stage past the
    // table types nothing.
    const uint8_t stage = game_state.flow.stage_number;
    if (stage < kMissionTexts) mission_text_type(mission_texts[stage]);
    // Cleared even when nothing was typed, and before task_exit, which does not return.
    game_state.flow.interlude_busy = 0;
    task_exit();
}

}  // namespace mira2
