#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/flow/game_flow.h"

namespace mira2 {

namespace {

constexpr int32_t kTitleStage = 8;
constexpr uint32_t kBank1 = 2, kBank3 = 8;
// The table's first cell (column, row) in each text plane; each row of the
// table lies three columns before the one above it. In planes 0 and 1 a
// row's two lines take the two columns of line-offset table 3 that share an
// offset (the third, blank, column between rows has its own), so a big
// character's halves meet.
constexpr int32_t kTableStart[kTextPlanes][2] = {{39, 2}, {39, 2}, {44, 2}};
constexpr int32_t kRowColumns = 3;
constexpr uint16_t kDotGlyph = '.';
constexpr uint16_t kLabelAttribute = 2, kLetterAttribute = 3, kDigitAttribute = 1;

// Two cells of a big character's first line and two of its second, blank.
void big_blank(TextCursor c) {
    const TextCursor below = text_cell_prev_column(c);
    for (const TextCursor k : {c, text_cell_next(c), below, text_cell_next(below)}) text_cell_put(k, kBlankGlyph, 0);
}

TextCursor skip_big(TextCursor c) { return text_cell_next(text_cell_next(c)); }

// One row into one plane from the row's first cell.
void table_row_put(const HighScoreRow& entry, int32_t place, TextCursor c) {
    for (int32_t k = 0; k < 4; ++k) c = put_big_char(glyph_table[static_cast<size_t>(4 * place + k)], kLabelAttribute, c);
    for (int32_t k = 0; k < 3; ++k) {
        const char ch = entry.name[k];
        if (ch == '.') {
            text_cell_put(text_cell_prev_column(c), kDotGlyph, kLetterAttribute);
            c = skip_big(c);
        } else if (ch >= 'A' && ch <= 'Z') {
            c = put_big_char(glyph_table[static_cast<size_t>(kGlyphBigLetters + (ch - 'A'))], kLetterAttribute, c);
        } else {
            // A blank, and anything the entry row cannot give, blanks the
            // character's cells.
            big_blank(c);
            c = skip_big(c);
        }
    }
    bool leading = true;
    for (int32_t d = 1; d < 8; ++d) {
        const uint8_t digit = entry.score[d];
        if (digit != 0) leading = false;
        if (leading || digit > 9) {
            c = skip_big(c);
        } else {
            c = put_big_char(glyph_table[static_cast<size_t>(kGlyphBigDigits + digit)], kDigitAttribute, c);
        }
    }
}

}  // namespace

void high_score_table_draw() {
    game_state.display.text_x = game_state.display.text_y = 0;
    for (int32_t place = 0; place < kHighScoreRows; ++place) {
        if (save_image != nullptr) {
            for (int32_t plane = 0; plane < kTextPlanes; ++plane) {
                const TextCursor first = text_cell_address(kTableStart[plane][0] - kRowColumns * place,
                                                           kTableStart[plane][1], plane);
                table_row_put(save_image->high_scores[place], place, first);
            }
        }
        wait_frames_18();
    }
}

void high_score_screen() {
    title_active = 0;
    stage_load(kTitleStage);
    line_offsets_select(3);
    line_offsets_choose(3, 3, 3);
    standard_palettes_load();
    text16_print(high_score_heading);
    backdrop_offsets_reset(0);
    PlanePosition& b = game_state.world.plane_b;
    b.x = b.prev_x = display_mode() == 1 || display_mode() == 2 ? 0 : -32 * 65536;
    b.y = b.prev_y = 0;
    colours_level(palette_memory[3], 16, 14);
    palette_changed[3] = 1;
    wait_frames_30();
    high_score_table_draw();
    wait_frames_300();
    for (int32_t step = 0; step < 14; ++step) {
        banks_step_down(kBank1 | kBank3);
        wait_frames_2();
    }
    text_planes_clear();
    scroll_map_b_clear();
    wait_frame();
}

}  // namespace mira2
