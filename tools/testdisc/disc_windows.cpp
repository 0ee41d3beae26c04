/*
 * Paints the menus' window, button and caption images as palette indices and packs them with a few
 * checker tiles. Each painter fills a Canvas with rectangles, sets its palette and has
 * Canvas::aim() encode both; window_pack_members() calls the painters and gives the results their
 * pack paths. Later rectangles overwrite earlier ones, so the painting order is part of the
 * layout. caption_coverage() and button_icon_colour() also serve callers outside, which keeps word
 * drawing and icon colours the same everywhere.
 */
#include "tools/testdisc/disc_windows.h"

#include <cstddef>

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_font.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

namespace {

// An index image being painted: index 0 is clear.
struct Canvas {
    uint16_t width, height;
    // One palette index per pixel, row after row from the top. Each value must be below the
    // palette's size, and an index whose palette entry is never set shows as clear.
    std::vector<uint32_t> index;
    std::vector<uint32_t> palette;
    Canvas(uint16_t w, uint16_t h, size_t colours) : width(w), height(h), index(size_t{w} * h, 0), palette(colours, 0) {}
    // Inclusive corners.
    void fill(int l, int t, int r, int b, uint32_t i) {
        // Each pixel is clipped to the canvas, so a rectangle may hang over the edge; one with r <
        // l or b < t paints nothing.
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height) index[size_t(y) * width + size_t(x)] = i;
    }
    // A filled rectangle with a one-pixel border of another colour.
    void edged(int l, int t, int r, int b, uint32_t inside, uint32_t border) {
        // The border colour goes down first as a full rectangle and the inside covers its middle;
        // the other order would hide the inside.
        fill(l, t, r, b, border);
        fill(l + 1, t + 1, r - 1, b - 1, inside);
    }
    // The format must be an indexed one that suits the palette size given at construction: 256
    // colours for kIndex8, 16 for kIndex4.
    std::vector<uint8_t> aim(AimFormat format) const {
        AimDesc d;
        d.format = format;
        d.width = width;
        d.height = height;
        d.data = pack_pixels(format, index);
        d.palette = palette;
        return build_aim(d);
    }
};

// The order is that of the colour list in window_aim(), and kColours counts the entries. A new
// piece needs a place in both lists, or the colours after it shift.
enum : uint32_t {
    kClear, kBody, kBodyEdge, kPlate, kPlate3, kItem, kItemCap, kSelected, kStyle1, kCorner, kGuide, kGuideCap,
    kFill, kFrame, kPopup, kLobbyRow, kLobbyStart, kColours
};

}  // namespace

// A number outside 0-9 gets icon 0's colour.
uint32_t button_icon_colour(int icon) {
    static const uint32_t kIcons[10] = {0xFF3030E0, 0xFF30C030, 0xFFE06030, 0xFFC030C0, 0xFF30C0C0,
                                        0xFFC0C030, 0xFF8080FF, 0xFF80FF80, 0xFFFF8080, 0xFF4080C0};
    return kIcons[icon >= 0 && icon < 10 ? icon : 0];
}

std::vector<uint8_t> window_aim() {
    Canvas c(256, 288, 256);
    const uint32_t colours[kColours] = {0,         kWinBody,   kWinBodyEdge,  kWinPlate,      kWinPlate3,
                                        kWinItem,  kWinItemCap, kWinItemSelected, kWinItemStyle1, kWinCorner,
                                        kWinGuide, kWinGuideCap, kWinGaugeFill, kWinGaugeFrame, kWinPopupCorner,
                                        kWinLobbyRow, kWinLobbyStart};
    for (uint32_t i = 0; i < kColours; ++i) c.palette[i] = colours[i];
    c.edged(0, 0, 241, 104, kBody, kBodyEdge);          // window body: top cap, rows, bottom cap
    c.edged(0, 104, 144, 124, kPlate, kBodyEdge);       // title plate
    c.edged(0, 193, 143, 210, kPlate3, kBodyEdge);      // title plate of title 3
    // Bars are a cap, a middle and a cap, 12 pixels square each. They start at v 104, the row of
    // the body's bottom border, so they must be painted after the body.
    for (int v : {104, 116}) {                          // item bars: normal, then style 1
        const uint32_t mid = v == 104 ? kItem : kStyle1;
        c.fill(164, v, 175, v + 11, kItemCap);
        c.fill(176, v, 187, v + 11, mid);
        c.fill(188, v, 199, v + 11, kItemCap);
    }
    c.fill(200, 104, 211, 115, kItemCap);               // selected bar
    c.fill(212, 104, 223, 115, kSelected);
    c.fill(224, 104, 235, 115, kItemCap);
    c.fill(200, 116, 211, 127, kItemCap);               // the lobby's host rows
    c.fill(212, 116, 223, 127, kLobbyRow);
    c.fill(224, 116, 235, 127, kItemCap);
    // These three overlap and the later one wins: the middle takes u 176-177 from the left cap,
    // the right cap takes u 188-191 from the middle, which leaves the middle u 176-187.
    c.fill(164, 128, 177, 141, kItemCap);               // the lobby's start bar
    c.fill(176, 128, 191, 141, kLobbyStart);
    c.fill(188, 128, 205, 141, kItemCap);
    c.fill(0, 125, 35, 192, kCorner);                   // frame corners 10-13
    c.fill(36, 125, 59, 148, kGuideCap);                // guide bar
    c.fill(60, 125, 75, 148, kGuide);
    c.fill(76, 125, 99, 148, kGuideCap);
    c.fill(100, 145, 103, 148, kFill);                  // gauge fill
    c.fill(36, 149, 233, 158, kFrame);                  // gauge frame, clear inside
    // Painting index 0 cuts the hole and leaves a frame 2 pixels thick.
    c.fill(38, 151, 231, 156, kClear);
    c.fill(0, 212, 35, 283, kPopup);                    // popup corners
    return c.aim(AimFormat::kIndex8);
}

std::vector<uint8_t> button_aim() {
    Canvas c(256, 16, 16);
    for (int icon = 0; icon < 10; ++icon) {
        c.palette[size_t(icon) + 1] = button_icon_colour(icon);
        // The wide icons 4 and 5 start at 26 * 4 - 24 = 80 and 106; icon 6 starts at 20 * 6 + 20 =
        // 140.
        const int u0 = icon <= 3 ? 20 * icon : icon <= 5 ? 26 * icon - 24 : 20 * icon + 20;
        const int w = icon == 4 || icon == 5 ? 26 : 20;
        // Leaves two clear columns at either side: icon 5 paints u 108-129 of its 106-131. The
        // index is one up because 0 is clear.
        c.fill(u0 + 2, 1, u0 + w - 3, 13, uint32_t(icon) + 1);
    }
    return c.aim(AimFormat::kIndex4);
}

// The position in the list is the title's number and sets its row, 10 * t. Thirteen captions end
// at v 129, right above the flag marks at 130, so the list cannot grow without moving those.
const std::vector<std::string>& title_captions() {
    // Titles 3 (the play-mode menu), 6 (the pause menu and the framed
    // windows), 7 (display), 8 (sound) and 9 (key configuration) are drawn;
    // the others are left clear.
    static const std::vector<std::string> k = {"", "", "", "PLAY MODE", "", "", "PAUSE", "DISPLAY", "SOUND",
                                               "CONTROLS", "", "", ""};
    return k;
}

// The result can be empty, and the painters then draw nothing; check for that before indexing it.
std::vector<uint8_t> caption_coverage(const std::string& text, int width, int height) {
    return text_coverage(text, width, height, kCaptionPixels);
}

std::vector<uint8_t> caption_aim() {
    Canvas c(128, 256, 16);
    for (uint32_t i = 1; i <= kCaptionLevels; ++i)
        c.palette[i] = (kCaptionInk & 0x00FFFFFFu) | ((i * 255u + kCaptionLevels / 2) / kCaptionLevels) << 24;
    c.palette[kArrowIndex] = kKeyArrow;
    c.palette[kArrowLitIndex] = kKeyArrowLit;
    auto put = [&](const std::vector<uint8_t>& coverage, int u, int v, int w, int h) {
        for (int y = 0; y < h && !coverage.empty(); ++y)
            for (int x = 0; x < w; ++x) {
                // Full coverage gives exactly kCaptionLevels, 13, so letters never reach the
                // arrows' indices 14 and 15.
                const uint32_t level = (coverage[size_t(y) * size_t(w) + size_t(x)] * kCaptionLevels + 127u) / 255u;
                if (level != 0) c.fill(u + x, v + y, u + x, v + y, level);
            }
    };
    const auto& titles = title_captions();
    for (size_t t = 0; t < titles.size(); ++t)
        if (!titles[t].empty()) put(caption_coverage(titles[t], 84, 10), 0, 10 * int(t), 84, 10);
    // The results' flag marks, 42 x 12: not achieved, then achieved.
    put(caption_coverage(kMarkMissedText, 42, 12), 0, 130, 42, 12);
    put(caption_coverage(kMarkAchievedText, 42, 12), 42, 130, 42, 12);
    // The settings' arrows, 12 x 13, pointing left (the right one is drawn
    // mirrored): plain from u 92, lit from u 104.
    for (int lit = 0; lit < 2; ++lit)
        for (int y = 0; y < 13; ++y) {
            const int half = y <= 6 ? y : 12 - y;  // the triangle's width at this row
            c.fill(92 + 12 * lit + 10 - 2 * half, 130 + y, 92 + 12 * lit + 10, 130 + y,
                   lit ? kArrowLitIndex : kArrowIndex);
        }
    return c.aim(AimFormat::kIndex4);
}

std::vector<PackMember> window_pack_members() {
    using F = AimFormat;
    // WHITE.AIM gets the same colour twice, which makes its checker plain white.
    return {
        {"DATA/WINDOW/WINDOW.AIM", window_aim()},
        {"DATA/WINDOW/B_PSPBUTTON.AIM", button_aim()},
        {"DATA/WINDOW/WHITE.AIM", checker_aim(F::k8888, 16, 16, 0xFFFFFFFF, 0xFFFFFFFF, 8)},
        {"DATA/WINDOW/PAUSETILE.AIM", checker_aim(F::k5551, 32, 32, kWinFillA, kWinFillB, 8)},
        {"DATA/WINDOW/TITLETILE.AIM", checker_aim(F::k4444, 32, 32, 0xFF006060, 0xFF009090, 8)},
        {"DATA/WINDOW/USA/KYARAMOJI.AIM", caption_aim()},
        {"DATA/WALL/USA/LOGO.AIM", checker_aim(F::k8888, 64, 64, kLogoA, kLogoB, 16)},
    };
}

}  // namespace testdisc
