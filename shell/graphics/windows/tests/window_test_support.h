// Shared pieces of the window tests: a console run over the test disc's pack
// with the window resources loaded, the records a draw wrote, and the picture
// of buffer A (written as a PNG when SHELF_PICTURES_DIR names a folder).
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "tools/testdisc/test_disc.h"

namespace window_test {

// Runs the body over the test disc's pack with the display mode set and the
// window manager's resources loaded and a modal run begun.
inline void with_windows(int32_t display_mode, const std::function<void(CWindowMng&)>& body) {
    gtest_support::with_pack(testdisc::shell_pack_members(), [&] {
        game_interface_attach();
        settings_set_display_mode(display_mode);
        CSharedRef<CWindowMng> wm;
        wm->LoadResources();
        wm->Begin();
        body(*wm);
        wm->End();
        wm->ReleaseResources();
    });
}

// The records written since `start` (a cursor taken before the draw), runs
// of several draws included: the link words between runs are skipped.
inline std::vector<const SprPrimHeader*> records_since(const void* start) {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Existing();
    std::vector<const SprPrimHeader*> out;
    const auto* p = static_cast<const uint8_t*>(start);
    const auto* end = static_cast<const uint8_t*>(sm->GetPrimCursor()) - sizeof(void*);
    const auto* lo = reinterpret_cast<const uint8_t*>(sm);
    const auto* hi = lo + sizeof(CSpriteMng);
    while (p < end) {
        const uint8_t* word = nullptr;
        std::memcpy(&word, p, sizeof word);
        if (word >= lo && word < hi) {  // a run's link word: the address of its tag
            p += sizeof word;
            continue;
        }
        const int32_t size = spr_prim_size(p[0]);
        if (size == 0) break;
        out.push_back(reinterpret_cast<const SprPrimHeader*>(p));
        p += size;
    }
    return out;
}

// The records a draw writes.
inline std::vector<const SprPrimHeader*> records_of(const std::function<void()>& draw) {
    CSharedRef<CSpriteMng> sm;
    const void* start = sm->GetPrimCursor();
    draw();
    return records_since(start);
}

inline const SprRectTex& tex(const SprPrimHeader* h) { return *reinterpret_cast<const SprRectTex*>(h); }
inline const SprRectFlat& flat(const SprPrimHeader* h) { return *reinterpret_cast<const SprRectFlat*>(h); }

// The text the message manager's glyph records spell, read through the font
// page's cells as a person reads the lines: page 0's cell c is the character
// c + 31 (the text font's layout); glyphs advance by their own width, so a
// gap of more than two pixels between two is a space. One string a line, top
// to bottom (unturned records, lines by their y).
inline std::vector<std::string> text_lines_of(const std::vector<const SprPrimHeader*>& records) {
    std::map<int32_t, std::vector<const SprRectTex*>> lines;
    for (const SprPrimHeader* h : records)
        if (h->type == kSprRectTex && h->texture == kTexFont0) lines[tex(h).y].push_back(&tex(h));
    std::vector<std::string> out;
    for (auto& [y, glyphs] : lines) {
        std::sort(glyphs.begin(), glyphs.end(), [](const SprRectTex* a, const SprRectTex* b) { return a->x < b->x; });
        std::string line;
        int32_t end = glyphs.front()->x;
        for (const SprRectTex* g : glyphs) {
            if (g->x - end > 2) line += ' ';
            const int32_t u = std::min(g->uv[0].u, g->uv[1].u), v = std::min(g->uv[0].v, g->uv[2].v);
            line += static_cast<char>((v / 16) * 16 + u / 16 + 31);
            end = g->x + g->w;
        }
        out.push_back(line);
    }
    return out;
}

// Draws what the sprite manager holds onto buffer A (cleared to black) and
// returns the picture; `name` names its PNG.
inline console::Rgba draw_picture(const char* name) {
    gtest_support::begin_target();
    CSharedRef<CSpriteMng> sm;
    sm->DrawAll();
    sm->ResetTags();
    console::Rgba pic = console::capture_buffer(0, 512, 1, 480, 272);
    if (const char* dir = std::getenv("SHELF_PICTURES_DIR")) {
        std::string error;
        console::png_write(std::string(dir) + "/" + name + ".png", pic, &error);
    }
    return pic;
}

// A pixel of a picture as 8888, red lowest.
inline uint32_t at(const console::Rgba& p, int x, int y) {
    const uint8_t* q = &p.pixels[size_t(y * p.width + x) * 4];
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
}

}  // namespace window_test
