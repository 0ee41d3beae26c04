// The long armoured boss's scripts, one block built as a constant: the
// invisible boss's hold, the rear's spark loop, the spark, the scenery
// piece's hold and collapse.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kSparkSprite = 370;     // 370-372
constexpr int kCollapseSprite = 374;  // 374-377
constexpr int kSparkPeriod = 12;

struct LongBossScripts {
    ScriptWriter<96> block{scenery_block(kSceneryBlockLongBoss)};
    ScriptPos hold = 0;
    ScriptPos rear = 0;
    ScriptPos spark = 0;
    ScriptPos collapse = 0;
};

constexpr LongBossScripts build_long_boss_scripts() {
    LongBossScripts s;
    auto& w = s.block;
    s.hold = w.frame(255, 0, 0, 0, 0);
    w.go(s.hold);
    s.rear = w.frame(kSparkPeriod, 0, 0, 0, 0);
    w.call(scenery_call(kSceneryCallLongBossSparks));
    w.go(s.rear);
    s.spark = w.frame(4, kSparkSprite, 0, 0, -128);
    w.frame(4, kSparkSprite + 1, 0, 0, -128);
    w.frame(4, kSparkSprite + 2, 0, 0, -128);
    w.end();
    s.collapse = w.frame(6, kCollapseSprite, 0x1100, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(6, kCollapseSprite + i, 0x1100, 0, 0);
    w.end();
    return s;
}

inline constexpr LongBossScripts long_boss_scripts = build_long_boss_scripts();

}  // namespace mira2
