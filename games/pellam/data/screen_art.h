// The parts of PELLAM's screens that are ours: player 2's six-letter name,
// the three lines of the notice text and the title picture (8 rows of 15
// codes and colours). Texts are in the program's character form: a
// character c is shown as tile code c - 0x30, "@" is the blank.
#pragma once
#include <cstdint>

namespace pellam {

extern const char kPlayer2Name[7];  // six letters
constexpr int kNoticeLines = 3;
extern const char* const kNoticeText[kNoticeLines];  // rows 25, 26, 27 from column 3

constexpr int kTitleRows = 8;
constexpr int kTitleColumns = 15;
struct TitlePicture {
    uint8_t codes[kTitleRows][kTitleColumns];
    uint8_t colours[kTitleRows][kTitleColumns];
};
// Built at the first call, then the same every time.
const TitlePicture& title_picture();

}  // namespace pellam
