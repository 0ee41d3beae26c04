#include "tools/testdisc/disc_windows.h"

#include <cstddef>

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

namespace {

// An index image being painted: index 0 is clear.
struct Canvas {
    uint16_t width, height;
    std::vector<uint32_t> index;
    std::vector<uint32_t> palette;
    Canvas(uint16_t w, uint16_t h, size_t colours) : width(w), height(h), index(size_t{w} * h, 0), palette(colours, 0) {}
    // Inclusive corners.
    void fill(int l, int t, int r, int b, uint32_t i) {
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height) index[size_t(y) * width + size_t(x)] = i;
    }
    // A filled rectangle with a one-pixel border of another colour.
    void edged(int l, int t, int r, int b, uint32_t inside, uint32_t border) {
        fill(l, t, r, b, border);
        fill(l + 1, t + 1, r - 1, b - 1, inside);
    }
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

enum : uint32_t {
    kClear, kBody, kBodyEdge, kPlate, kPlate3, kItem, kItemCap, kSelected, kStyle1, kCorner, kGuide, kGuideCap,
    kFill, kFrame, kPopup, kLobbyRow, kLobbyStart, kColours
};

}  // namespace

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
    c.fill(164, 128, 177, 141, kItemCap);               // the lobby's start bar
    c.fill(176, 128, 191, 141, kLobbyStart);
    c.fill(188, 128, 205, 141, kItemCap);
    c.fill(0, 125, 35, 192, kCorner);                   // frame corners 10-13
    c.fill(36, 125, 59, 148, kGuideCap);                // guide bar
    c.fill(60, 125, 75, 148, kGuide);
    c.fill(76, 125, 99, 148, kGuideCap);
    c.fill(100, 145, 103, 148, kFill);                  // gauge fill
    c.fill(36, 149, 233, 158, kFrame);                  // gauge frame, clear inside
    c.fill(38, 151, 231, 156, kClear);
    c.fill(0, 212, 35, 283, kPopup);                    // popup corners
    return c.aim(AimFormat::kIndex8);
}

std::vector<uint8_t> button_aim() {
    Canvas c(256, 16, 16);
    for (int icon = 0; icon < 10; ++icon) {
        c.palette[size_t(icon) + 1] = button_icon_colour(icon);
        const int u0 = icon <= 3 ? 20 * icon : icon <= 5 ? 26 * icon - 24 : 20 * icon + 20;
        const int w = icon == 4 || icon == 5 ? 26 : 20;
        c.fill(u0 + 2, 1, u0 + w - 3, 13, uint32_t(icon) + 1);
    }
    return c.aim(AimFormat::kIndex4);
}

std::vector<uint8_t> caption_aim() {
    Canvas c(128, 256, 16);
    c.palette[1] = kCaptionInk;
    for (int t = 0; t < 25; ++t)  // strip t: t + 1 short bars, like letters
        for (int k = 0; k <= t && k < 10; ++k) c.fill(2 + 8 * k, 10 * t + 2, 7 + 8 * k, 10 * t + 7, 1);
    return c.aim(AimFormat::kIndex4);
}

std::vector<PackMember> window_pack_members() {
    using F = AimFormat;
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
