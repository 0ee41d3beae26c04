// The four-stage bunker's scripts: the main object's hold and end, each
// part's normal loop, hit flash and show-and-hide flash, and the marker's
// blink. One script block of the bunker-and-ride segment, built as a
// constant; the pictures are our own sprite numbers.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/bunker4/bunker4.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

constexpr int kBunker4PartSprite = 700;  // 700-703, slot order
constexpr int kBunker4MarkerSprite = 704;
constexpr int kBunker4PartAttr[kBunker4Parts] = {0x2200, 0x1100, 0x2200, 0x1100};  // 48 x 48, 32 x 32
constexpr int kBunker4Palette = 0x19, kBunker4FlashPalette = 0x1F;
constexpr int kBunker4MarkerFrames = 30;

struct Bunker4Scripts {
    ScriptWriter<200> block{bunker_ride_id(kB4Block)};
    ScriptPos hold = 0, end = 0, marker = 0;
    std::array<ScriptPos, kBunker4Parts> normal{}, hit_flash{}, show_hide{};
};

constexpr Bunker4Scripts build_bunker4_scripts() {
    Bunker4Scripts s;
    auto& w = s.block;
    s.hold = w.frame(255, 0, 0, 0, 0);
    w.go(s.hold);
    s.end = w.end();
    for (int n = 0; n < kBunker4Parts; ++n) {
        const int sprite = kBunker4PartSprite + n;
        const int normal = kBunker4PartAttr[n] | kBunker4Palette, flash = kBunker4PartAttr[n] | kBunker4FlashPalette;
        s.normal[n] = w.frame(1, sprite, normal, 0, 0);
        w.go(s.normal[n]);
        s.hit_flash[n] = w.frame(1, sprite, flash, 0, 0);
        w.go(s.normal[n]);
        s.show_hide[n] = w.call(bunker_ride_id(kB4LayerShow));
        w.frame(1, sprite, flash, 0, 0);
        w.call(bunker_ride_id(kB4LayerHide));
        w.frame(1, sprite, flash, 0, 0);
        w.go(s.normal[n]);
    }
    s.marker = w.frame(kBunker4MarkerFrames, kBunker4MarkerSprite, 0x1100, 0, 0);
    w.frame(kBunker4MarkerFrames, 0, 0, 0, 0);
    w.go(s.marker);
    return s;
}

inline constexpr Bunker4Scripts bunker4_scripts = build_bunker4_scripts();

}  // namespace mira2
