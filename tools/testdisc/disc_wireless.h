// The test disc's pictures of the wireless lobby, of our own making, laid out
// as the lobby's widgets read them and each piece in a colour of its own:
//
// COM_MOJI.AIM (128 x 192, 8-bit): the 19 caption strips, strip k at v 10k
// from u 0, as wide as the caption and 10 high, its word (lobby_captions())
// centred in it: white on kCaptionStrip; the answers' dim look (14, 15) grey,
// their lit look (16, 17) white on kCaptionStripLit.
// COM_WINDOW.AIM (96 x 20, 8-bit): the name plate, an edged block.
// COM_OPTION.AIM (256 x 256, 8-bit): the console picture (u 0-112, v 0-47),
// the four game-screen pictures in a row from v 48 ((95, 48) 34 x 34,
// (129, 48) 27 x 32, (34, 48) 61 x 34, (0, 48) 34 x 61), the line strip (u
// 0-119, v 109, white in the rows beside it too, so that a stretched line
// filters to white), the bar pieces (v 104-114: u 164, 176, 188 plain, 200, 212,
// 224 lit), the two stars (u 77 lit, 87 dark, v 150-159) and the arrows (v
// 158-169: u 0 plain, 11 held).
// COM_TUSINMAKU.BG and COM_TUSINMAKU_01.BG to _05.BG: the curtain's base
// picture (a 120 x 40 band at (180, 200)) and its five frames (a 16 x 16
// square each, one step further right, at y 212).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/testdisc/pack_writer.h"

namespace testdisc {

constexpr uint32_t kCaptionStrip = 0xFF303030, kCaptionMark = 0xFFFFFFFF;
constexpr uint32_t kCaptionStripLit = 0xFFC06020, kCaptionMarkDim = 0xFFA0A0A0;
// The letters' coverage levels in COM_MOJI.AIM.
constexpr uint32_t kCaptionShades = 8;
// The words of the 19 caption kinds ("" a blank strip) and whether a kind is
// an answer's lit look.
const std::vector<std::string>& lobby_captions();
bool lobby_caption_lit(int kind);
constexpr uint32_t kPlateBody = 0xFF5080C0, kPlateEdge = 0xFFE0E0E0;
constexpr uint32_t kOptConsole = 0xFF404040, kOptScreen = 0xFF40C0F0, kOptLine = 0xFFFFFFFF;
// The console picture's edge: grey, as the white "SCORE" caption runs across it.
constexpr uint32_t kOptConsoleEdge = 0xFF808080;
// The bars: pale under their black and grey (0x999999) values.
constexpr uint32_t kOptBar = 0xFFE0FFF0, kOptBarCap = 0xFF407090, kOptBarLit = 0xFF30E0F0;
constexpr uint32_t kOptStarLit = 0xFF00D0FF, kOptStarDark = 0xFF505050;
constexpr uint32_t kOptArrow = 0xFFC0C0C0, kOptArrowHeld = 0xFF00FF00;
// The curtain's base: pale, as the host's name shows over its top in black.
constexpr uint32_t kCurtainBase = 0xFFE0B0D0;
// Frame n (1-5) of the curtain.
uint32_t curtain_frame_colour(int frame);
constexpr int kCurtainBaseX = 180, kCurtainBaseY = 200, kCurtainFrameY = 212;
constexpr int curtain_frame_x(int frame) { return 186 + 20 * (frame - 1); }

std::vector<uint8_t> caption_strips_aim();
std::vector<uint8_t> name_plate_aim();
std::vector<uint8_t> option_aim();

// The lobby's pictures for the pack.
std::vector<PackMember> wireless_pack_members();

}  // namespace testdisc
