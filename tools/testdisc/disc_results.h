// The test disc's pictures of the results screen: the frame picture
// (WAKU.AIM, 272 x 480, 4-bit: a border of 4 pixels in kResultFrameInk, clear
// inside), the prompt's texture (CHANGE.AIM, 260 x 82, 4-bit: the strip, the
// title and the pictures each in a colour of their own, see below), and the
// 30 captions "DATA/RESULT/USA/r_*.BG", each an 80 x 12 picture of its word
// in white letters on clear (the rows tint them grey and black), placed in
// the portrait frame: the caption of row r at (10, y) with
// y = kResultCaptionTop + kResultCaptionPitch * r; the alternative captions of
// rows 0, 1, 7 and 8 and the "_01" captions of rows 17 and 18 at x 14, so a
// test tells them apart; the band captions of row 12 ("r_time_00", "_01",
// "_02") at x 100, 110 and 120 in that row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/testdisc/pack_writer.h"

namespace testdisc {

constexpr int kResultCaptionTop = 36;
constexpr int kResultCaptionPitch = 20;
constexpr int kResultCaptionWidth = 80, kResultCaptionHeight = 12;
constexpr uint32_t kResultFrameInk = 0xFF2020A0;
// CHANGE.AIM's pieces: the strip (0, 0)-(146, 15), the title (146, 0)-(259, 8),
// the small pictures (0, 15)-(193, 31), the large picture (0, 31)-(120, 82).
constexpr uint32_t kPromptStrip = 0xFF808080, kPromptTitle = 0xFF1060E0;
constexpr uint32_t kPromptSmall = 0xFF10A010, kPromptLarge = 0xFFA01010;

struct ResultCaption {
    const char* name;  // file name without folder and ".BG"
    int row;           // the row it places
    int x;
    const char* text;  // the word it shows
};
// The 30 captions.
const std::vector<ResultCaption>& result_captions();

std::vector<PackMember> results_pack_members();

}  // namespace testdisc
