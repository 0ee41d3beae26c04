// The gun emplacement's scripts (our own pictures): the base's idle and
// death scripts, and the cannon's and the machine gun's scripts by even
// direction (a frame of the weapon's period, then its aim call).
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

constexpr int kCannonAimPeriod = 12;
constexpr int kMgAimPeriod = 6;
constexpr int kGunEmplacementDeathFrames = 40;

struct GunEmplacementScripts {
    ScriptWriter<400> block{emplacements_id(kGeBlock)};
    ScriptPos base = 0;
    ScriptPos base_death = 0;
    std::array<ScriptPos, 16> cannon{};
    std::array<ScriptPos, 16> mg{};
};

constexpr GunEmplacementScripts build_gun_emplacement_scripts() {
    GunEmplacementScripts s;
    auto& w = s.block;
    s.base = w.frame(60, 0, 0, 0, 0);
    w.go(s.base);
    s.base_death = w.call(emplacements_id(kGeRuinStamp));
    w.frame(kGunEmplacementDeathFrames, 0, 0, 0, 0);
    w.end();
    for (int i = 0; i < 16; ++i) {
        s.cannon[i] = w.frame(kCannonAimPeriod, 560 + i, 0x1100, 0, 0);
        w.call(emplacements_id(kGeCannonAim));
    }
    for (int i = 0; i < 16; ++i) {
        s.mg[i] = w.frame(kMgAimPeriod, 576 + i, 0x1100, 0, 0);
        w.call(emplacements_id(kGeMgAim));
    }
    return s;
}

inline constexpr GunEmplacementScripts gun_emplacement_scripts = build_gun_emplacement_scripts();

}  // namespace mira2
