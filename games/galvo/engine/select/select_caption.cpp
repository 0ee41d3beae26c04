// A side's caption on the selects: "1P" or "2P" and the character's number,
// drawn again only when the character or colour changed.
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace {

constexpr uint8_t kCaptionAttribute[2] = {0x2E, 0x2F};

}  // namespace

bool select_caption_draw(FighterRecord& side) {
    if (side.shown_character == side.character && side.shown_colour == side.colour) return false;
    const int s = side.side & 1;
    char text[] = "1P 00";
    text[0] = char('1' + s);
    text[3] = char('0' + side.character / 10);
    text[4] = char('0' + side.character % 10);
    text_put_at(s == 0 ? 32 : 272, 40, &text_entries[kSideCaptionEntry + kSideCaptionEntries * s], kSideCaptionEntries,
                kSelectFontFlags, kCaptionAttribute[side.colour & 1], text, 8);
    side.shown_character = side.character;
    side.shown_colour = side.colour;
    return true;
}

}  // namespace galvo
