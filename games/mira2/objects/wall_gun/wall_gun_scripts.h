// The wall gun's scripts (our own pictures): its picture by direction with
// the turn call, the missile's flight by direction, the decoration's loop.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

constexpr int kWallGunTurnPeriod = 4;

struct WallGunScripts {
    ScriptWriter<300> block{emplacements_id(kWgBlock)};
    std::array<ScriptPos, 9> gun{};
    std::array<ScriptPos, 9> missile{};
    ScriptPos decoration = 0;
};

constexpr WallGunScripts build_wall_gun_scripts() {
    WallGunScripts s;
    auto& w = s.block;
    for (int i = 0; i < 9; ++i) {
        s.gun[i] = w.frame(kWallGunTurnPeriod, 700 + i, 0x2200, 0, 0);
        w.call(emplacements_id(kWgTurnCall));
    }
    for (int i = 0; i < 9; ++i) {
        s.missile[i] = w.frame_cmd(4, 710 + i, 0x1100, 8 + 2 * i);
        w.frame_cmd(4, 719 + i, 0x1100, kVelocityKeep);
        w.go(s.missile[i]);
    }
    s.decoration = w.frame(20, 730, 0x2200, 0, 0);
    w.frame(20, 731, 0x2200, 0, 0);
    w.go(s.decoration);
    return s;
}

inline constexpr WallGunScripts wall_gun_scripts = build_wall_gun_scripts();

}  // namespace mira2
