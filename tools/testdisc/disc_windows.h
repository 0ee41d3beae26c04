// The test disc's window images: stand-ins of our own laid out as the menus'
// widgets read them, each piece in a colour of its own so that a frame shows
// which piece went where.
//
// WINDOW.AIM (256 x 288, 8-bit): the window body (u 0-241, v 0-104) with an
// edged border, the title plates (v 104-124 and v 193-210), the item bars
// (u 164-199, v 104-127: normal, style 1; u 200-235: selected), the frame
// corners (v 125-192), the guide bar (u 36-99, v 125-148), the gauge fill (u
// 100-103, v 145-148) and the gauge frame (u 36-233, v 149-158; clear inside),
// the popup corners (u 0-35, v 212-283); clear elsewhere.
// B_PSPBUTTON.AIM (256 x 16, 4-bit): button icons 0-9 in the columns the
// cell list reads (icons 0-3 20 wide from u 0, 4-5 26 wide from u 80, 6 and
// up 20 wide from u 140), rows 0-14.
// KYARAMOJI.AIM (128 x 256, 4-bit): the title plates' captions, 84 x 10,
// caption t at v 10t (title_captions()), white letters; the results' flag
// marks (u 0 and 42, v 130, 42 x 12: not achieved and achieved), white; the
// settings' arrows (u 92 plain and 104 lit, v 130, 12 x 13), a triangle
// pointing left in kKeyArrow and kKeyArrowLit. LOGO.AIM (64 x 64): the logo
// tile.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/testdisc/pack_writer.h"

namespace testdisc {

// Colours of the window image's pieces (red lowest, alpha highest). The
// menus write black texts, and grey ones (0x808080, 0x999999) for what cannot
// be chosen, on the window body, the frame's tiled fill and the item bars:
// these are pale (a brightness of 236 or more of 255, as a 5551 screen shows
// them), so that even the grey texts stand 80 or more apart from them. The
// caps, the cursor bar and the plates are darker colours of their own, under
// black texts or the white caption strips.
constexpr uint32_t kWinBody = 0xFFF8ECE4, kWinBodyEdge = 0xFFE0B070;
constexpr uint32_t kWinPlate = 0xFF2890E0, kWinPlate3 = 0xFF2050C0;
constexpr uint32_t kWinItem = 0xFFC0F4FF, kWinItemCap = 0xFF5888B0;
constexpr uint32_t kWinItemSelected = 0xFF30E0F0, kWinItemStyle1 = 0xFF40A040;
constexpr uint32_t kWinCorner = 0xFFC8C8C8;
constexpr uint32_t kWinGuide = 0xFFD8D8D8, kWinGuideCap = 0xFFA0A0A0;
constexpr uint32_t kWinGaugeFill = 0xFF20C0FF, kWinGaugeFrame = 0xFFFFFFFF;
constexpr uint32_t kWinPopupCorner = 0xFFF0F0F0;
// The lobby's row bars: the host panel's rows (u 200-235, v 116-127) and its
// start bar (u 164-205, v 128-141).
constexpr uint32_t kWinLobbyRow = 0xFF50B0D0, kWinLobbyStart = 0xFF2060E0;
// The two shades of the frame's tiled fill, "DATA/WINDOW/PAUSETILE.AIM".
constexpr uint32_t kWinFillA = 0xFFFFF8F0, kWinFillB = 0xFFFFECE0;
// Button icon n's colour; a caption's ink (its coverage as alpha).
uint32_t button_icon_colour(int icon);
constexpr uint32_t kCaptionInk = 0xFFFFFFFF;
// The settings' arrows, dark and lit, on the pale window body.
constexpr uint32_t kKeyArrow = 0xFF505050, kKeyArrowLit = 0xFF2040E0;
// The words of KYARAMOJI.AIM's 13 title captions ("" a clear one) and of the
// flag marks.
const std::vector<std::string>& title_captions();
constexpr const char* kMarkAchievedText = "YES";
constexpr const char* kMarkMissedText = "NO";
// How the caption pictures are drawn: the font's pixel size at most, and the
// coverage levels of a 4-bit picture's ink (indices 1 to kCaptionLevels).
constexpr int kCaptionPixels = 11;
constexpr uint32_t kCaptionLevels = 13, kArrowIndex = 14, kArrowLitIndex = 15;
// A caption's coverage (0-255, rows of `width`), as the pictures draw it.
std::vector<uint8_t> caption_coverage(const std::string& text, int width, int height);
// The logo tile lies behind the results' rows and the lobby, where black,
// grey (0xC0C0C0) and white texts are drawn over it: its two shades are of a
// middle brightness (88 and 105 of 255), 80 or more from each of them.
constexpr uint32_t kLogoA = 0xFF905840, kLogoB = 0xFFA06850;

std::vector<uint8_t> window_aim();
std::vector<uint8_t> button_aim();
std::vector<uint8_t> caption_aim();

// The pack members of the window images, the tiles, the white image and the
// logo.
std::vector<PackMember> window_pack_members();

}  // namespace testdisc
