// The first edition's icon row and names on the selects.
#include "games/qv2/program/select/select_draws.h"

#include <cstring>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace {

constexpr uint8_t kPlayable = 8, kAll = 12;
constexpr int16_t kScreenRight = 384, kRightMargin = 16, kGlyph = 8;
constexpr uint8_t kNameAttribute = 46;

// An icon's cell: the character's number glyph (0-9, then A and B).
char icon_glyph(int c) { return char(c < 10 ? '0' + c : 'A' + (c - 10)); }

}  // namespace

void select_icons_draw(FighterRecord& side) {
    select_caption_draw(side);
    // The mask keeps the side within the two rows of entries and lines.
    const int s = side.side & 1;
    const int icons = side.pad_driven ? kPlayable : kAll;
    const bool confirmed = side.chosen || side.select_done;
    TextEntry* row = &text_entries[kIconEntry + kIconEntries * s];
    // Goes through all twelve entries even for eight icons, so that icons left from a twelve-icon
    // row are hidden.
    for (int c = 0; c < kIconEntries; ++c) {
        if (c >= icons) {
            row[c].page = 0;  // hidden
            continue;
        }
        uint8_t palette = kIconPalette;
        // Once confirmed the cursor holds the even palette; before that the frame counter's lowest
        // bit alternates the two.
        if (c == side.character) palette = confirmed || (frame_counter & 1) == 0 ? kCursorEven : kCursorOdd;
        const char glyph[2] = {icon_glyph(c), 0};
        // Each icon is its own one-character text, which lets it have its own palette. The last of
        // twelve starts at x 144 + 16 x 11 = 320.
        text_put_at(kIconX + kIconStep * c, kIconLine[s], &row[c], 1, kSelectFontFlags, palette, glyph, kIconStep);
    }
    select_names_draw();
}

int16_t select_name_x(int side, uint8_t character) {
    if (side == 0) return kNameLeftX;
    // The length sets the start so that names of different lengths end at the same x: four letters
    // start at 384 - 32 - 16 = 336 and end at 368. An id past 11 is measured as character 0,
    // matching the fallback in select_names_draw.
    const auto length = int16_t(std::strlen(kCharacterNames[character < kAll ? character : 0]));
    return int16_t(kScreenRight - kGlyph * length - kRightMargin);
}

void select_names_draw() {
    const bool wireless = play_kind == kPlayVersus;
    for (int s = 0; s < 2; ++s) {
        const uint8_t c = fighters[s].character < kAll ? fighters[s].character : 0;
        // Bit 0 of active_sides stands for side 0 and bit 1 for side 1; outside the versus play
        // kind the bits are not looked at.
        const char* name = (wireless && !(active_sides & (1 << s))) ? "" : kCharacterNames[c];
        // Side 1's entries begin at 288 + 6 = 294, directly after side 0's six.
        screen_text_put(kNameEntry + kNameEntries * s, kNameEntries, select_name_x(s, c), kNameLine, kNameAttribute, name);
    }
}

}  // namespace galvo
