// The stronghold's script: the blocks' idle loop (nothing drawn: the map
// shows the stronghold).
#pragma once

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

struct StrongholdScripts {
    ScriptWriter<40> block{emplacements_id(kShBlock)};
    ScriptPos idle = 0;
};

constexpr StrongholdScripts build_stronghold_scripts() {
    StrongholdScripts s;
    auto& w = s.block;
    s.idle = w.frame(60, 0, 0, 0, 0);
    w.go(s.idle);
    return s;
}

inline constexpr StrongholdScripts stronghold_scripts = build_stronghold_scripts();

}  // namespace mira2
