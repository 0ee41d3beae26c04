// The deck's scripts: the cannon's 32 barrel scripts (each aims once a
// pass), its wreck, the shield block, the mortar shell's launch and its 32
// flights, its explosion. One script block of the carrier segment, built as
// a constant; the pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/carrier/deck_cannons.h"
#include "games/mira2/objects/segments/carrier_ids.h"

namespace mira2 {

constexpr int kSpriteCannon = 1150;       // + direction
constexpr int kSpriteCannonWreck = 1190;  // 1190-1192
constexpr int kSpriteMortar = 1195, kSpriteMortarBlast = 1196;  // 1196-1199
constexpr int kAttrDeck = 0x1100, kAttrMortar = 0x0000;
constexpr int kBarrelFrames = 4, kMortarFlightFrames = 8;

struct DeckScripts {
    ScriptWriter<700> block{carrier_id(kDkBlockDeck)};
    std::array<ScriptPos, kDeckDirections> barrel{}, flight{};
    ScriptPos cannon_wreck = 0, wreck = 0, shield = 0, mortar_launch = 0, mortar_blast = 0;
};

constexpr DeckScripts build_deck_scripts() {
    DeckScripts s;
    auto& w = s.block;
    for (int d = 0; d < kDeckDirections; ++d) {
        s.barrel[d] = w.frame(kBarrelFrames, kSpriteCannon + d, kAttrDeck, 0, 0);
        w.call(carrier_id(kDkCannonAim));
        w.go(s.barrel[d]);
        s.flight[d] = w.frame_cmd(kMortarFlightFrames, kSpriteMortar, kAttrMortar, d);
        w.go(s.flight[d]);
    }
    // The cannon breaks up and is gone; its wreck object stays.
    s.cannon_wreck = w.frame(6, kSpriteCannonWreck, kAttrDeck, 0, 0);
    w.frame(6, kSpriteCannonWreck + 1, kAttrDeck, 0, 0);
    w.end();
    s.wreck = w.frame(60, kSpriteCannonWreck + 2, kAttrDeck, 0, 0);
    w.go(s.wreck);
    s.shield = w.frame(60, 0, 0, 0, 0);
    w.go(s.shield);
    s.mortar_launch = w.call(carrier_id(kDkMortarFlightSelect));
    s.mortar_blast = w.frame(4, kSpriteMortarBlast, kAttrDeck, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(4, kSpriteMortarBlast + i, kAttrDeck, 0, 0);
    w.end();
    return s;
}

inline constexpr DeckScripts deck_scripts = build_deck_scripts();

}  // namespace mira2
