// The ground shadows' scripts, built as a constant: every shadow shows its
// picture on one frame and the blank picture 15 on the next, so that it
// looks see-through. The soldier's shadows stand where their step puts them;
// a grenade's mark moves along its direction.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/enemies.h"

namespace mira2 {

constexpr int kSpriteBlank = 15;
constexpr int kSpriteSmallShadow = 20;
constexpr int kSpriteLargeShadow = 21;   // 21-24
constexpr int kSpriteThrownShadow = 25;  // 25-28
constexpr int kSpriteGrenadeMark = 29;
constexpr int kShadowAttr = 0x1100;      // 32 x 32
constexpr int kMarkDirections = 32;

struct ShadowScripts {
    ScriptWriter<640> block{enemy_block(kBlockShadows)};
    ScriptPos small = 0;
    ScriptPos large[4]{};
    ScriptPos thrown[4]{};
    ScriptPos marks[kMarkDirections]{};
    ScriptPos mark_end = 0;
    ScriptPos end = 0;
};

constexpr ShadowScripts build_shadow_scripts() {
    ShadowScripts s;
    auto& w = s.block;
    auto flicker = [&w](int sprite, int command) {
        const ScriptPos p = w.frame_cmd(1, sprite, kShadowAttr, command);
        w.frame_cmd(1, kSpriteBlank, kShadowAttr, command == kVelocityStill ? kVelocityStill : kVelocityKeep);
        w.go(p);
        return p;
    };
    s.small = flicker(kSpriteSmallShadow, kVelocityStill);
    for (int i = 0; i < 4; ++i) s.large[i] = flicker(kSpriteLargeShadow + i, kVelocityStill);
    for (int i = 0; i < 4; ++i) s.thrown[i] = flicker(kSpriteThrownShadow + i, kVelocityStill);
    for (int d = 0; d < kMarkDirections; ++d) s.marks[d] = flicker(kSpriteGrenadeMark, d);
    s.mark_end = w.frame_cmd(2, kSpriteGrenadeMark, kShadowAttr, kVelocityStill);
    w.end();
    s.end = w.end();
    return s;
}

inline constexpr ShadowScripts shadow_scripts = build_shadow_scripts();

}  // namespace mira2
