// The heads-up display in the text layer (or, with the shell's display mode
// 1, in the status areas beside the picture): labels and scores, the lives
// column, the player mark, and the text layer's fills.
#include <cstring>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/platform/settings_store.h"

namespace vantrel {

// Turns the scores, lives and player flags into character codes and colours. Each draw asks
// status_areas where to write, so a change of display mode shows at the next redraw, and cells
// already written to the other target stay until they are cleared. In the text layer the colour of
// a cell lies kTextAttrBit above its code. draw_scores paints both player labels and
// draw_player_mark then alters one, so they must run in that order.
const uint16_t kTopScoreCell = data::kTopScoreCell;
const uint16_t kPlayerScoreCell[2] = {data::kPlayerScoreCells[0], data::kPlayerScoreCells[1]};
const uint16_t kLivesCell = data::kLivesCell;
const uint16_t kLoopCell = data::kLoopCell;

namespace {

bool status_areas() { return settings_display_mode() == 1; }

// The lives column with n ships: one 66 a hundred, one 65 a ten, one 64 a
// ship; from the first 64 on the colour is 50.
void lives_column(int n) {
    // Built in full before it is written, so both display targets get the same column and cells
    // left over from a higher count are blanked.
    uint8_t codes[data::kLivesCells];
    uint8_t colours[data::kLivesCells];
    std::memset(codes, kBlankCode, sizeof codes);
    std::memset(colours, 49, sizeof colours);
    int c = 0;
    if (n > 0) {
        // 23 ships give two 65 and three 64. The bound on c keeps the marks inside the arrays.
        for (int h = 0; h < n / 100 && c < data::kLivesCells; ++h) codes[c++] = 66;
        for (int t = 0; t < (n / 10) % 10 && c < data::kLivesCells; ++t) codes[c++] = 65;
        // For 23 this is cell 2: cells 0 and 1 keep colour 49 and the rest get 50. With 20 there
        // is no single ship, and the whole column stays 49.
        const int first_ship = c;
        for (int s = 0; s < n % 10 && c < data::kLivesCells; ++s) codes[c++] = 64;
        if (n % 10 != 0)
            for (int i = first_ship; i < data::kLivesCells; ++i) colours[i] = 50;
    }
    if (status_areas()) {
        std::memcpy(status2_codes, codes, sizeof codes);
        std::memcpy(status2_attrs, colours, sizeof colours);
        return;
    }
    for (int i = 0; i < data::kLivesCells; ++i) {
        const auto at = static_cast<uint16_t>(data::kLivesCell + kLineStep * i);
        text_fill_line(at, 1, codes[i]);
        text_fill_line(static_cast<uint16_t>(at + kTextAttrBit), 1, colours[i]);
    }
}

}  // namespace

void draw_scores() {
    if (status_areas()) {
        status_write(3, 4, data::kStatusLabels[0]);
        status_write(3, 7, data::kStatusLabels[1]);
        status_write(2, 10, data::kStatusLabels[2]);
        status_fill(0, 4, 8, 25);
        status_fill(0, 7, 8, 25);
        status_fill(0, 10, 8, 26);
        // Each number sits on the line below its label.
        for (int line : {5, 8, 11}) status_fill(0, line, 8, 51);
        status_digits(0, 5, player_score[0], 7);
        status_digits(0, 8, player_score[1], 7);
        status_digits(0, 11, top_score, 7);
        return;
    }
    text_fill_line(static_cast<uint16_t>(data::cell(1, 0) + kTextAttrBit), 28, 51);
    text_fill_line(static_cast<uint16_t>(data::cell(0, 0) + kTextAttrBit), 28, 25);
    // Must follow the 28-cell fill, which would otherwise paint the top score's label 25 as well.
    text_fill_line(static_cast<uint16_t>(data::cell(0, 9) + kTextAttrBit), 10, 26);
    text_block_write(data::kHudLabels);
    draw_digits(data::kTopScoreCell, top_score, 0x88);
    draw_digits(data::kPlayerScoreCells[0], player_score[0], 0x88);
    draw_digits(data::kPlayerScoreCells[1], player_score[1], 0x88);
}

void draw_player_mark() {
    if ((play_flags & kInPlay) == 0) return;
    // The mark works by contrast: the label of the player not in play gets colour 0, while the
    // other keeps the one from draw_scores.
    const int other = (player_flags & 1) != 0 ? 0 : 1;
    if (status_areas())
        status_fill(0, other == 0 ? 4 : 7, 8, 0);
    else
        text_fill_line(static_cast<uint16_t>(data::kPlayerLabelCells[other] + kTextAttrBit), 3, 0);
}

void draw_lives() { lives_column(lives); }
// Leaves out the ship in play: 3 lives draw two marks, and 0 lives pass -1, which gives a blank
// column.
void draw_reserve() { lives_column(lives - 1); }

void text_layer_clear() {
    // Both targets are cleared whatever the display mode, so nothing stays behind after a change
    // of mode.
    std::memset(text_codes, kBlankCode, sizeof text_codes);
    std::memset(text_attrs, 0, sizeof text_attrs);
    std::memset(status1_codes, kBlankCode, sizeof status1_codes);
    std::memset(status1_attrs, 0, sizeof status1_attrs);
    std::memset(status2_codes, kBlankCode, sizeof status2_codes);
    std::memset(status2_attrs, 0, sizeof status2_attrs);
}

void message_area_clear() {
    text_fill_rect(data::kMessageAreaCell, 28, data::kMessageAreaRows, kBlankCode);
    text_fill_rect(static_cast<uint16_t>(data::kMessageAreaCell + kTextAttrBit), 28, data::kMessageAreaRows, 0);
    // In display mode 1 this also wipes the lives column, which must be drawn again if it is to
    // stay. The status colours are left as they are.
    std::memset(status1_codes, kBlankCode, sizeof status1_codes);
    std::memset(status2_codes, kBlankCode, sizeof status2_codes);
}

void frame_redraw() {
    text_fill_rect(data::kFrameBlockCells[0], 14, 32, 248);
    text_fill_rect(data::kFrameBlockCells[1], 14, 32, 128);
}

void tile_block_draw() {
    // The block goes into the text layer in both display modes; only its position changes.
    text_copy_rect(data::kTileBlockCells[status_areas() ? 1 : 0], data::kTileBlock.data(), 23, 6);
}

void hud_redraw() {
    draw_scores();
    draw_player_mark();
}

}  // namespace vantrel
