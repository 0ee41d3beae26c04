// How clearly the texts in the sprite manager's buffer stand out from what is
// drawn behind them. The text records (the font pages, the system font's
// pages and the caption strips) are moved off the screen and the rest drawn:
// that is the background. Then the texts of each ink are drawn back over it:
// every pixel they change is a pixel of text, and there the text's full ink
// (its colour laid over the background with its alpha; a caption strip's ink
// is white, the system font's black whatever the colour) is compared with the
// background by brightness, (3 red + 6 green + blue) / 10 of 255.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "shell/graphics/text/system_font.h"
#include "shell/graphics/windows/tests/window_test_support.h"

namespace window_test {

struct TextContrast {
    int pixels = 0;        // pixels of text
    int weakest = 255;     // the smallest brightness difference at any of them
    int x = -1, y = -1;    // where it is
    uint32_t colour = 0;   // the ink of the text there
};

inline int brightness(int r, int g, int b) { return (3 * r + 6 * g + b) / 10; }

// Measures the records written since the last ResetTags; leaves them as they
// were (the caller draws and resets them as before).
inline TextContrast text_contrast() {
    CSharedRef<CSpriteMng> sm;
    std::vector<int32_t> system_pages;
    if (const CSystemFont* font = CSharedInstance<CSystemFont>::Existing())
        if (font->Pages() != nullptr)
            for (const SysFontPage& p : font->Pages()->Pages()) system_pages.push_back(p.texture);
    auto system_font = [&](int32_t t) { return std::find(system_pages.begin(), system_pages.end(), t) != system_pages.end(); };
    auto caption = [](int32_t t) { return t == kTexKyaramoji || t == kTexComMoji; };
    auto is_text = [&](int32_t t) { return t == kTexFont0 || t == kTexFont1 || caption(t) || system_font(t); };
    std::vector<SprRectTex*> texts;
    for (const SprPrimHeader* h : records_since(sm->Buffer()))
        if (h->type == kSprRectTex && h->texture >= 0 && is_text(h->texture))
            texts.push_back(const_cast<SprRectTex*>(reinterpret_cast<const SprRectTex*>(h)));
    // The ink each record lays down: (its texture's ink times its colour).
    auto ink_of = [&](const SprRectTex* r) -> uint32_t {
        const uint32_t alpha = r->color & 0xFF000000u;
        if (system_font(r->head.texture)) return alpha;
        if (caption(r->head.texture)) return alpha | 0xFFFFFFu;
        return r->color;
    };
    std::map<uint32_t, std::vector<SprRectTex*>> by_colour;
    for (SprRectTex* r : texts) by_colour[ink_of(r)].push_back(r);
    std::vector<int32_t> x0;
    for (SprRectTex* r : texts) x0.push_back(r->x);
    auto show = [&](const std::vector<SprRectTex*>* some, bool shown) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (some == nullptr || std::find(some->begin(), some->end(), texts[i]) != some->end())
                texts[i]->x = shown ? x0[i] : x0[i] - 4096;
    };
    auto picture = [&] {
        gtest_support::begin_target();
        sm->DrawAll();
        return console::capture_buffer(0, 512, 1, 480, 272);
    };
    show(nullptr, false);
    const console::Rgba behind = picture();
    TextContrast out;
    for (const auto& [colour, records] : by_colour) {
        show(&records, true);
        const console::Rgba with = picture();
        show(&records, false);
        const float a = static_cast<float>(colour >> 24) / 255.0f;
        const int ir = static_cast<int>(colour & 0xFF);
        const int ig = static_cast<int>((colour >> 8) & 0xFF);
        const int ib = static_cast<int>((colour >> 16) & 0xFF);
        for (int y = 0; y < 272; ++y)
            for (int x = 0; x < 480; ++x) {
                const size_t at = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
                const uint8_t* b = &behind.pixels[at];
                const uint8_t* w = &with.pixels[at];
                if (b[0] == w[0] && b[1] == w[1] && b[2] == w[2]) continue;
                auto over = [&](int ink, int bg) { return static_cast<int>(a * static_cast<float>(ink) + (1 - a) * static_cast<float>(bg)); };
                const int back = brightness(b[0], b[1], b[2]);
                const int ink = brightness(over(ir, b[0]), over(ig, b[1]), over(ib, b[2]));
                const int d = std::abs(ink - back);
                ++out.pixels;
                if (d < out.weakest) out.weakest = d, out.x = x, out.y = y, out.colour = colour;
            }
    }
    show(nullptr, true);
    return out;
}

// The least brightness difference at which a text reads clearly.
constexpr int kReadableContrast = 80;

// Expects the texts in the buffer (some of them: at least `least_pixels`
// pixels) to stand kReadableContrast or more apart from what lies behind
// them; `what` names the frame in the failure.
inline void expect_readable_texts(const std::string& what, int least_pixels = 1) {
    const TextContrast t = text_contrast();
    EXPECT_GE(t.pixels, least_pixels) << what;
    EXPECT_GE(t.weakest, kReadableContrast) << what << ": at " << t.x << ", " << t.y << " in ink " << std::hex
                                            << t.colour;
}

}  // namespace window_test
