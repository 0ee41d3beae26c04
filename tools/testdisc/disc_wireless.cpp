/*
 * Paints the wireless lobby's pictures: caption strips, the name plate, the option pieces, and the
 * curtain's base and five frames. Painters work in direct 32-bit colours on a Picture, and
 * Picture::aim() gathers the palette afterwards, so they need no index lists.
 * wireless_pack_members() collects the results and wraps the curtain pictures with their screen
 * positions through bg_picture(). The caption tables are indexed by kind and must stay in step.
 */
#include "tools/testdisc/disc_wireless.h"

#include <cstddef>
#include <string>

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

namespace {

// A 32-bit picture being painted, clear at first.
struct Picture {
    uint16_t width, height;
    // Row after row from the top; the value 0 means clear, and aim() relies on that.
    std::vector<uint32_t> px;
    Picture(uint16_t w, uint16_t h) : width(w), height(h), px(size_t{w} * h, 0) {}
    // Corner and size.
    void fill(int x, int y, int w, int h, uint32_t c) {
        // Takes a size where Canvas::fill takes inclusive corners, so fill(0, 0, 16, 16, c) covers
        // 0-15. Pixels outside the picture are dropped.
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (i >= 0 && j >= 0 && i < width && j < height) px[size_t(j) * width + size_t(i)] = c;
    }
    void edged(int x, int y, int w, int h, uint32_t inside, uint32_t edge) {
        fill(x, y, w, h, edge);
        fill(x + 1, y + 1, w - 2, h - 2, inside);
    }
    // An 8-bit image with a palette of the colours used (a few each), so
    // that the pack stays small.
    std::vector<uint8_t> aim() const {
        AimDesc d;
        d.format = AimFormat::kIndex8;
        d.width = width;
        d.height = height;
        d.palette.assign(256, 0);
        size_t used = 1;  // index 0: clear
        std::vector<uint32_t> index(px.size(), 0);
        for (size_t i = 0; i < px.size(); ++i) {
            if (px[i] == 0) continue;
            // Looks for the colour among those met so far and appends it if new, so entries follow
            // the order of first appearance. There is room for 255 colours besides clear; a new
            // one after that is drawn clear.
            size_t k = 1;
            while (k < used && d.palette[k] != px[i]) ++k;
            if (k == used && used < d.palette.size()) d.palette[used++] = px[i];
            index[i] = static_cast<uint32_t>(k < d.palette.size() ? k : 0);
        }
        d.data = pack_pixels(d.format, index);
        return build_aim(d);
    }
};

// Strip widths by caption kind, one for each entry of lobby_captions(). None may exceed the 128
// pixels of the picture, where fill() would cut the strip off.
constexpr int kCaptionWidths[19] = {100, 70, 62, 46, 77, 68, 43, 76, 62, 44, 18, 24, 36, 40, 24, 20, 24, 20, 128};

}  // namespace

// Frames count from 1, as in the file names; any other number gets frame 1's colour.
uint32_t curtain_frame_colour(int frame) {
    static const uint32_t kFrames[5] = {0xFF2020F0, 0xFF20F020, 0xFFF02020, 0xFF20F0F0, 0xFFF020F0};
    return kFrames[frame >= 1 && frame <= 5 ? frame - 1 : 0];
}

// Needs 19 entries, because caption_strips_aim() indexes it by kind without a check.
const std::vector<std::string>& lobby_captions() {
    // The kinds the lobby draws: the panels' titles (0-3) and the answers in
    // their two looks (14 and 16 yes, 15 and 17 no); the others stay blank.
    static const std::vector<std::string> k = {"WIRELESS PLAY", "HOST", "JOIN", "OPTIONS", "", "", "", "", "", "",
                                               "", "", "", "", "YES", "NO", "YES", "NO", ""};
    return k;
}

bool lobby_caption_lit(int kind) { return kind == 16 || kind == 17; }

namespace {

// `over` laid on `under` at level / kCaptionShades.
uint32_t blend(uint32_t under, uint32_t over, uint32_t level) {
    // The result is opaque whatever the inputs' alphas; the loop mixes only the three colour
    // bytes. Level 0 gives `under`, kCaptionShades gives `over`, and a higher level would wrap the
    // unsigned subtraction.
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t a = under >> shift & 0xFF, b = over >> shift & 0xFF;
        out |= ((a * (kCaptionShades - level) + b * level) / kCaptionShades) << shift;
    }
    return out;
}

}  // namespace

std::vector<uint8_t> caption_strips_aim() {
    Picture p(128, 192);
    const auto& words = lobby_captions();
    for (int k = 0; k < 19; ++k) {
        const int w = kCaptionWidths[k];
        const bool lit = lobby_caption_lit(k);
        const uint32_t strip = lit ? kCaptionStripLit : kCaptionStrip;
        // Only the unlit answers, 14 and 15, get the dim ink; the lit ones differ by their strip
        // as well.
        const uint32_t ink = k == 14 || k == 15 ? kCaptionMarkDim : kCaptionMark;
        // The strip is painted before the word is looked at, so blank kinds still show a plain
        // bar. Kind 18 starts at v 180 and ends within the 192 rows.
        p.fill(0, 10 * k, w, 10, strip);
        if (words[size_t(k)].empty()) continue;
        const std::vector<uint8_t> cover = caption_coverage(words[size_t(k)], w, 10);
        for (int y = 0; y < 10 && !cover.empty(); ++y)
            for (int x = 0; x < w; ++x) {
                // Rounding coverage to a few levels limits the blended colours, which must all fit
                // the one palette aim() builds. Coverage 255 gives kCaptionShades, the most
                // blend() accepts.
                const uint32_t level = (cover[size_t(y) * size_t(w) + size_t(x)] * kCaptionShades + 127u) / 255u;
                if (level != 0) p.fill(x, 10 * k + y, 1, 1, blend(strip, ink, level));
            }
    }
    return p.aim();
}

std::vector<uint8_t> name_plate_aim() {
    Picture p(96, 20);
    p.edged(0, 0, 96, 20, kPlateBody, kPlateEdge);
    return p.aim();
}

std::vector<uint8_t> option_aim() {
    Picture p(256, 256);
    p.edged(0, 0, 113, 48, kOptConsole, kOptConsoleEdge);          // console
    p.edged(95, 48, 34, 34, kOptScreen, kOptLine);                 // game screens
    p.edged(129, 48, 27, 32, kOptScreen, kOptLine);
    p.edged(34, 48, 61, 34, kOptScreen, kOptLine);
    p.edged(0, 48, 34, 61, kOptScreen, kOptLine);
    // Row 108 is also the bottom edge of the screen above; both use kOptLine, so the overlap does
    // not show.
    p.fill(0, 108, 121, 3, kOptLine);                              // line strip and the rows beside it
    for (int lit = 0; lit < 2; ++lit) {                            // bar pieces
        // Pieces are 11 wide at steps of 12, which leaves a clear column between them: the plain
        // bar covers u 164-174, 176-186 and 188-198.
        const int u = lit ? 200 : 164;
        p.fill(u, 104, 11, 11, kOptBarCap);
        p.fill(u + 12, 104, 11, 11, lit ? kOptBarLit : kOptBar);
        p.fill(u + 24, 104, 11, 11, kOptBarCap);
    }
    p.fill(77, 150, 10, 10, kOptStarLit);                          // stars
    p.fill(87, 150, 10, 10, kOptStarDark);
    p.fill(0, 158, 11, 12, kOptArrow);                             // arrows
    p.fill(11, 158, 11, 12, kOptArrowHeld);
    return p.aim();
}

std::vector<PackMember> wireless_pack_members() {
    std::vector<PackMember> members = {
        {"DATA/WIRELESS/USA/COM_MOJI.AIM", caption_strips_aim()},
        {"DATA/WINDOW/COM_WINDOW.AIM", name_plate_aim()},
        {"DATA/WIRELESS/COM_OPTION.AIM", option_aim()},
    };
    Picture base(120, 40);
    base.fill(0, 0, 120, 40, kCurtainBase);
    members.push_back({"DATA/WIRELESS/COM_TUSINMAKU.BG", bg_picture(kCurtainBaseX, kCurtainBaseY, 120, 40, base.aim())});
    // The number picks the colour, the position and the name, "_01" to "_05". The name has a fixed
    // 0 before the number, so this form holds for single digits only.
    for (int f = 1; f <= 5; ++f) {
        Picture frame(16, 16);
        frame.fill(0, 0, 16, 16, curtain_frame_colour(f));
        const std::string name = "DATA/WIRELESS/COM_TUSINMAKU_0" + std::to_string(f) + ".BG";
        members.push_back({name, bg_picture(uint16_t(curtain_frame_x(f)), kCurtainFrameY, 16, 16, frame.aim())});
    }
    return members;
}

}  // namespace testdisc
