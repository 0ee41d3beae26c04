/*
 * Turns a rectangle of a picture into an ink mask and names the shape whose mask differs from it
 * in the fewest pixels. An InkTest decides by brightness which pixels count, ink_of or
 * ink_of_turned fills the mask with it, and read_shape scores that mask against each candidate.
 * read_cells repeats this along a line of text. Nothing is shared between calls.
 */
#include "testing/harness/screen_text.h"

#include <climits>
#include <cstddef>

namespace harness {

int InkMask::count() const {
    int n = 0;
    for (uint8_t v : on) n += v != 0;
    return n;
}

// False outside the mask, so read_shape can probe shifted coordinates without checking them first.
bool InkMask::at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && on[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0;
}

namespace {
// The weights add up to 10, so channels of 0 to 255 give a level of 0 to 255.
int brightness(int r, int g, int b) { return (3 * r + 6 * g + b) / 10; }
}  // namespace

InkTest brighter_than(int level) {
    return [level](int r, int g, int b) { return brightness(r, g, b) >= level; };
}

InkTest darker_than(int level) {
    return [level](int r, int g, int b) { return brightness(r, g, b) < level; };
}

InkTest nearer_to(uint32_t ink, uint32_t under) {
    auto level = [](uint32_t c) { return brightness(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); };
    // The midpoint rounds up: levels 255 and 0 give 128, so light ink starts at 128 and dark ink
    // ends at 127. With equal levels the midpoint is that level, and both colours count as ink.
    const int a = level(ink), b = level(under), mid = (a + b + 1) / 2;
    if (a >= b) return brighter_than(mid);
    return darker_than(mid);
}

InkMask ink_of(const console::Rgba& picture, int x, int y, int width, int height, const InkTest& ink) {
    InkMask m;
    m.width = width, m.height = height;
    m.on.assign(std::size_t(width) * std::size_t(height), 0);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const int px = x + i, py = y + j;
            // Skipped pixels keep the 0 assigned above.
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            const uint8_t* p = &picture.pixels[(std::size_t(py) * std::size_t(picture.width) + std::size_t(px)) * 4];
            m.on[std::size_t(j) * std::size_t(width) + std::size_t(i)] = ink(p[0], p[1], p[2]) ? 1 : 0;
        }
    return m;
}

InkMask ink_of_turned(const console::Rgba& picture, int x, int y, int width, int height, const InkTest& ink) {
    InkMask m;
    m.width = width, m.height = height;
    m.on.assign(std::size_t(width) * std::size_t(height), 0);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // In a picture 480 wide, portrait (0, 0) reads picture pixel (479, 0), and portrait
            // (5, 2) reads (477, 5).
            const int px = picture.width - 1 - (y + j), py = x + i;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            const uint8_t* p = &picture.pixels[(std::size_t(py) * std::size_t(picture.width) + std::size_t(px)) * 4];
            m.on[std::size_t(j) * std::size_t(width) + std::size_t(i)] = ink(p[0], p[1], p[2]) ? 1 : 0;
        }
    return m;
}

std::string read_shape(const InkMask& seen, const std::vector<Shape>& shapes, int tolerance, int slack) {
    int best = INT_MAX;
    std::string text;
    bool tied = false;
    for (const Shape& s : shapes) {
        int nearest = INT_MAX;
        for (int dy = -slack; dy <= slack; ++dy)
            for (int dx = -slack; dx <= slack; ++dx) {
                int differ = 0;
                for (int y = 0; y < seen.height; ++y)
                    for (int x = 0; x < seen.width; ++x) differ += seen.at(x, y) != s.mask.at(x - dx, y - dy);
                // Ink of the shape moved outside the seen rectangle counts too.
                for (int y = 0; y < s.mask.height; ++y)
                    for (int x = 0; x < s.mask.width; ++x) {
                        // The loop above stops at the seen rectangle. In a mask 5 wide, ink at x =
                        // 4 moved by dx = 1 lands on 5 and would otherwise cost nothing.
                        const int sx = x + dx, sy = y + dy;
                        if (s.mask.at(x, y) && (sx < 0 || sy < 0 || sx >= seen.width || sy >= seen.height)) ++differ;
                    }
                if (differ < nearest) nearest = differ;
            }
        // A strictly nearer shape clears an earlier tie; equally near shapes of the same text are
        // no tie.
        if (nearest < best) {
            best = nearest, text = s.text, tied = false;
        } else if (nearest == best && s.text != text) {
            tied = true;
        }
    }
    // With no shapes, best is still INT_MAX, which exceeds any smaller tolerance.
    if (best > tolerance || tied) return "";
    return text;
}

std::string read_cells(const console::Rgba& picture, int x, int y, int count, int pitch, int width, int height,
                       const std::vector<Shape>& glyphs, const InkTest& ink, int tolerance, int slack) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const InkMask seen = ink_of(picture, x + pitch * i, y, width, height, ink);
        // Tested before matching, since a blank cell could lie within tolerance of a glyph with
        // little ink.
        if (seen.count() == 0) {
            out += ' ';
            continue;
        }
        const std::string t = read_shape(seen, glyphs, tolerance, slack);
        out += t.empty() ? std::string("?") : t;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace harness
