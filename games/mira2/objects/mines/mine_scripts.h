// The mines', scenery pieces' and blast sprite's scripts (our own pictures),
// one block built as a constant.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kMineSprite = 320;     // mine a: 320-323, mine b: 324-327
constexpr int kScenerySprite = 330;  // pieces 1-3
constexpr int kSmallBlastSprite = 334;  // 334-337

struct MineScripts {
    ScriptWriter<128> block{scenery_block(kSceneryBlockMines)};
    ScriptPos mine[2]{};
    ScriptPos piece[3]{};
    ScriptPos blast = 0;
};

constexpr MineScripts build_mine_scripts() {
    MineScripts s;
    auto& w = s.block;
    for (int m = 0; m < 2; ++m) {
        s.mine[m] = w.frame(6, kMineSprite + 4 * m, 0, 0, 0);
        for (int i = 1; i < 4; ++i) w.frame(6, kMineSprite + 4 * m + i, 0, 0, 0);
        w.go(s.mine[m]);
    }
    for (int p = 0; p < 3; ++p) {
        s.piece[p] = w.frame(255, kScenerySprite + p, 0x1100, 0, 0);
        w.go(s.piece[p]);
    }
    s.blast = w.frame(6, kSmallBlastSprite, 0x1100, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(6, kSmallBlastSprite + i, 0x1100, 0, 0);
    w.end();
    return s;
}

inline constexpr MineScripts mine_scripts = build_mine_scripts();

}  // namespace mira2
