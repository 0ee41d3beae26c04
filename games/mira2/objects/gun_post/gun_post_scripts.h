// The gun post's scripts (our own pictures): the base's still picture and
// the turret's sixteen, each a frame then the aim call.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

constexpr int kGunPostAimPeriod = 6;

struct GunPostScripts {
    ScriptWriter<200> block{emplacements_id(kGpBlock)};
    ScriptPos base = 0;
    std::array<ScriptPos, 16> turret{};
};

constexpr GunPostScripts build_gun_post_scripts() {
    GunPostScripts s;
    auto& w = s.block;
    s.base = w.frame(60, 740, 0x1100, 0, 0);
    w.go(s.base);
    for (int i = 0; i < 16; ++i) {
        s.turret[i] = w.frame(kGunPostAimPeriod, 741 + i, 0x1100, 0, 0);
        w.call(emplacements_id(kGpAim));
    }
    return s;
}

inline constexpr GunPostScripts gun_post_scripts = build_gun_post_scripts();

}  // namespace mira2
