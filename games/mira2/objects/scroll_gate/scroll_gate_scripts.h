// The scroll gate's scripts, one block built as a constant: the standing
// segment's hold (the plane draws it), the flash, the broken segment's end,
// and the open script that waits 3 frames between its checks.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kGateFlashSprite = 360;  // the segment's bright picture over the plane
constexpr int kGateFlashFrames = 2;
constexpr int kGateOpenWait = 3;

struct ScrollGateScripts {
    ScriptWriter<64> block{scenery_block(kSceneryBlockGate)};
    ScriptPos hold = 0;
    ScriptPos flash = 0;
    ScriptPos broken = 0;
    ScriptPos open = 0;
};

constexpr ScrollGateScripts build_scroll_gate_scripts() {
    ScrollGateScripts s;
    auto& w = s.block;
    s.hold = w.frame(255, 0, 0, 0, 0);
    w.go(s.hold);
    s.flash = w.frame(kGateFlashFrames, kGateFlashSprite, 0x3300, 0, 0);
    w.call(scenery_call(kSceneryCallGateFlashEnd));
    w.go(s.hold);
    s.broken = w.frame(8, 0, 0, 0, 0);
    w.end();
    s.open = w.frame(kGateOpenWait, 0, 0, 0, 0);
    w.call(scenery_call(kSceneryCallGateOpenCheck));
    w.end();
    return s;
}

inline constexpr ScrollGateScripts scroll_gate_scripts = build_scroll_gate_scripts();

}  // namespace mira2
