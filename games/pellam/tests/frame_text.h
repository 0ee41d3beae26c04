// Reads a line of dark text back from a kept frame through the test disc's
// font (page 0 and its metrics, as DiscMessages' read-back does for the
// drawn strips): the glyphs, scaled as the message manager scales them and
// each moving the pen on by its scaled width (or by a fixed pitch, centred
// in it), chosen so that the whole line agrees best with the frame's ink.
// The ink is how much darker a pixel is than the line's band behind the
// text (black text on a menu's bar or on the tiled background).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/disc_font.h"

namespace pellam_test {

class FrameText {
public:
    FrameText(const console::Rgba& f, float scale, int pitch = 0) : f_(f), scale_(scale), pitch_(pitch) {}

    // A frame of the turned screen (the results list) turned back upright:
    // its 272 x 480 portrait, portrait (x, y) being screen (479 - y, x).
    static console::Rgba portrait(const console::Rgba& screen) {
        console::Rgba p;
        p.width = screen.height;
        p.height = screen.width;
        p.pixels.resize(screen.pixels.size());
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                for (int c = 0; c < 4; ++c)
                    p.pixels[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4 + c] =
                        screen.pixels[(static_cast<size_t>(x) * static_cast<size_t>(screen.width) +
                                       static_cast<size_t>(screen.width - 1 - y)) * 4 + c];
        return p;
    }

    // The best reading of a line of `glyphs` glyphs and spaces in the band
    // x0 <= x < x1, y0 <= y < y1, the line's top in the band's top rows and
    // its pen just before the band's first ink.
    std::string read(int x0, int y0, int x1, int y1, int glyphs) const {
        behind(x0, y0, x1, y1);
        int first = -1;
        for (int x = x0; x < x1 && first < 0; ++x)
            for (int y = y0; y < y1; ++y)
                if (ink(x, y)) first = x;
        if (first < 0) return "";
        return best_of(first - 2, first, y0, y1, glyphs);
    }

    // The same for a line whose pen starts at x0 (a text of a fixed pitch,
    // which may start with spaces).
    std::string read_from(int x0, int y0, int x1, int y1, int glyphs) const {
        behind(x0, y0, x1, y1);
        return best_of(x0, x0, y0, y1, glyphs);
    }

private:
    // The brightness behind the text: the band's darker part where it is
    // tiled in two shades, the text itself being the band's smaller part.
    void behind(int x0, int y0, int x1, int y1) const {
        std::vector<int> l;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) l.push_back(luma(x, y));
        if (l.empty()) return;
        const size_t at = l.size() * 2 / 5;
        std::nth_element(l.begin(), l.begin() + static_cast<long>(at), l.end());
        threshold_ = l[at] / 2;
    }

    std::string best_of(int left0, int left1, int y0, int y1, int glyphs) const {
        std::string best;
        float best_score = 0;
        for (int top = y0 - 2; top + cell_h() <= y1 + 2; ++top)
            for (int left = left0; left <= left1; ++left) {
                float score = 0;
                const std::string s = read_at(left, top, glyphs, &score);
                if (best.empty() || score > best_score) best_score = score, best = s;
            }
        return best;
    }

    int luma(int x, int y) const {
        if (x < 0 || y < 0 || x >= f_.width || y >= f_.height) return 0;
        const uint8_t* p = &f_.pixels[(static_cast<size_t>(y) * static_cast<size_t>(f_.width) + static_cast<size_t>(x)) * 4];
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    bool ink(int x, int y) const { return luma(x, y) < threshold_; }
    // How much ink covers the pixel: 0 the band's middle brightness, 1 black.
    float ink_level(int x, int y) const {
        return std::clamp(1.0f - static_cast<float>(luma(x, y)) / static_cast<float>(2 * threshold_ + 1), 0.0f, 1.0f);
    }
    int scaled(int n) const { return static_cast<int>(static_cast<float>(n) * scale_); }
    int cell_h() const { return scaled(kFontCellSize); }

    static const std::vector<uint32_t>& page() {
        static const std::vector<uint32_t> p = testdisc::font_pixels(0);
        return p;
    }
    // The glyph's coverage (0-15) at texel (u, v) of its cell, 0 outside it.
    static float texel(int cell, const GlyphMetric& g, int u, int v) {
        if (u < 0 || v < 0 || u >= g.width || v >= g.height) return 0.0f;
        const size_t at = static_cast<size_t>((cell / kFontCellsPerRow) * kFontCellSize + v) * 256 +
                          static_cast<size_t>((cell % kFontCellsPerRow) * kFontCellSize + u);
        return static_cast<float>(page()[at]);
    }
    // The ink of the glyph of `cell` at (x, y) of its scaled box (0-1): its
    // coverage sampled at the pixel's centre, the glyph's texels spread over
    // the box (between the four nearest texels).
    float glyph_level(int cell, int x, int y) const {
        const GlyphMetric& g = kFontPage0[cell];
        const float u = (static_cast<float>(x) + 0.5f) * static_cast<float>(g.width) / static_cast<float>(scaled(g.width)) - 0.5f;
        const float v = (static_cast<float>(y) + 0.5f) * static_cast<float>(g.height) / static_cast<float>(scaled(g.height)) - 0.5f;
        const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
        const float fu = u - static_cast<float>(u0), fv = v - static_cast<float>(v0);
        const float c = (texel(cell, g, u0, v0) * (1 - fu) + texel(cell, g, u0 + 1, v0) * fu) * (1 - fv) +
                        (texel(cell, g, u0, v0 + 1) * (1 - fu) + texel(cell, g, u0 + 1, v0 + 1) * fu) * fv;
        return c / 15.0f;
    }

    // How the glyph matches at (pen, top): of the pixels inked in the glyph
    // or on the screen, those that agree and those that do not.
    struct Match {
        float agree = 0, differ = 0;
        float share() const { return agree + differ == 0 ? 0.0f : agree / (agree + differ); }
        // The glyph that explains the most ink wins, so that a small glyph
        // inside a larger one does not.
        float weight() const { return agree - differ; }
    };
    Match match(int cell, int pen, int top) const {
        const GlyphMetric& g = kFontPage0[cell];
        const int w = scaled(g.width), h = scaled(g.height);
        Match m;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float want = glyph_level(cell, x, y), got = ink_level(pen + x, top + y);
                m.agree += std::min(want, got);
                m.differ += std::fabs(want - got);
            }
        return m;
    }

    // The best reading from the pen at (left, top): glyphs chosen so that the
    // whole line agrees best with the screen, every glyph and space moving
    // the pen on by its scaled width; `score` is the line's agreement.
    std::string read_at(int left, int top, int glyphs, float* score) const {
        struct Best {
            bool known = false;
            float score = 0;
            int cell = 0;  // 0: a space
        };
        const int span = scaled(kFontCellSize) * glyphs + 1;
        std::vector<Best> memo(static_cast<size_t>((glyphs + 1) * span));
        const int space = pitch_ != 0 ? pitch_ : scaled(8);
        auto advance = [&](int cell) { return pitch_ != 0 ? pitch_ : scaled(kFontPage0[cell].width); };
        auto offset = [&](int cell) { return pitch_ != 0 ? (pitch_ - scaled(kFontPage0[cell].width)) / 2 : 0; };
        // The best score of glyphs n on from pen offset `at`.
        auto clear_cost = [&](int at) {
            float inked = 0;
            for (int y = 0; y < cell_h(); ++y)
                for (int x = 0; x < space; ++x) inked += ink_level(left + at + x, top + y);
            return inked;
        };
        auto solve = [&](auto&& self, int n, int at) -> float {
            if (n == glyphs) return -clear_cost(at);  // ink after the line's end counts against it
            if (at >= span) return -1e9f;
            Best& b = memo[static_cast<size_t>(n * span + at)];
            if (b.known) return b.score;
            b.known = true;
            b.score = -clear_cost(at) + self(self, n + 1, at + space);
            b.cell = 0;
            for (int cell = '!' - kCellOffset; cell <= '~' - kCellOffset; ++cell) {
                const Match m = match(cell, left + at + offset(cell), top);
                if (m.share() < 0.5f) continue;
                const float sc = m.weight() + self(self, n + 1, at + advance(cell));
                if (sc > b.score) b.score = sc, b.cell = cell;
            }
            return b.score;
        };
        *score = solve(solve, 0, 0);
        std::string out;
        for (int n = 0, at = 0; n < glyphs && at < span; ++n) {
            const Best& b = memo[static_cast<size_t>(n * span + at)];
            out += b.cell == 0 ? ' ' : static_cast<char>(b.cell + kCellOffset);
            at += b.cell == 0 ? space : advance(b.cell);
        }
        return out;
    }

    // Page 0's cell c shows the character c + 31.
    static constexpr int kCellOffset = 31;

    const console::Rgba& f_;
    float scale_;
    int pitch_;
    mutable int threshold_ = 0;
};

}  // namespace pellam_test
