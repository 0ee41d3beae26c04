// The map targets' script block: the hold script of the invisible targets
// and their cell buffers, built as a constant.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

struct TargetScripts {
    ScriptWriter<16> block{scenery_block(kSceneryBlockMapTargets)};
    ScriptPos hold = 0;
};

constexpr TargetScripts build_target_scripts() {
    TargetScripts s;
    s.hold = s.block.frame(255, 0, 0, 0, 0);
    s.block.go(s.hold);
    return s;
}

inline constexpr TargetScripts target_scripts = build_target_scripts();

}  // namespace mira2
