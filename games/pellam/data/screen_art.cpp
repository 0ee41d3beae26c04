// Our own screen parts (screen_art.h).
#include "games/pellam/data/screen_art.h"

namespace pellam {

const char kPlayer2Name[7] = "TOLVEN";

const char* const kNoticeText[kNoticeLines] = {
    "PELLAM@MODULE@EDITION",
    "MADE@FOR@THE@HOME@CONSOLE",
    "HAVE@A@GOOD@GAME",
};

namespace {

TitlePicture g_title;
bool g_made = false;

// The title picture: a framed band of numbered tiles, codes 0x03 to 0x79
// with blank cells at the corners and along the middle row.
void make_title() {
    int code = 0x03;
    for (int r = 0; r < kTitleRows; ++r) {
        for (int c = 0; c < kTitleColumns; ++c) {
            const bool corner = (r == 0 || r == kTitleRows - 1) && (c == 0 || c == kTitleColumns - 1);
            const bool gap = r == 4 && c % 2 == 1;
            if (corner || gap) {
                g_title.codes[r][c] = 0x10;
                g_title.colours[r][c] = 0;
            } else {
                g_title.codes[r][c] = static_cast<uint8_t>(code);
                g_title.colours[r][c] = 0xA7;
                code = code >= 0x79 ? 0x03 : code + 1;
                if (code == 0x10) ++code;  // the blank keeps its own place
            }
        }
    }
}

}  // namespace

const TitlePicture& title_picture() {
    if (!g_made) {
        make_title();
        g_made = true;
    }
    return g_title;
}

}  // namespace pellam
