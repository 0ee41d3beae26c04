// The fortified building's scripts (our own pictures), one block built as a
// constant: the invisible building's hold, the delete script, the lower
// part's picture and ruin, the gunner window's wait, check and throws, the
// grenade's arc to the left.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

constexpr int kBuildingSprite = 350;  // lower part, its ruin, window 352-353, grenade 354
constexpr int kGunnerWaitFrames = 30;
constexpr int kGunnerThrows = 2;

struct BuildingScripts {
    ScriptWriter<192> block{scenery_block(kSceneryBlockBuilding)};
    ScriptPos hold = 0;
    ScriptPos remove = 0;
    ScriptPos lower = 0;
    ScriptPos lower_ruin = 0;
    ScriptPos window = 0;
    ScriptPos grenade = 0;
};

constexpr BuildingScripts build_building_scripts() {
    BuildingScripts s;
    auto& w = s.block;
    s.hold = w.frame(255, 0, 0, 0, 0);
    w.go(s.hold);
    s.remove = w.end();
    s.lower = w.frame(255, kBuildingSprite, 0x1300, 0, 0);
    w.go(s.lower);
    s.lower_ruin = w.frame(255, kBuildingSprite + 1, 0x1300, 0, 0);
    w.go(s.lower_ruin);
    s.window = w.frame(kGunnerWaitFrames, kBuildingSprite + 2, 0x1100, 0, 0);
    w.call(scenery_call(kSceneryCallGunnerCheckNear));
    for (int i = 0; i < kGunnerThrows; ++i) {
        w.frame(2, kBuildingSprite + 3, 0x1100, 0, 0);
        w.call(scenery_call(kSceneryCallGunnerThrow));
        w.frame(2, kBuildingSprite + 2, 0x1100, 0, 0);
    }
    w.go(s.window);
    // Thrown to the left: up, then down, then gone.
    s.grenade = w.frame(8, kBuildingSprite + 4, 0, -384, -384);
    w.frame(8, kBuildingSprite + 4, 0, -384, 0);
    w.frame(8, kBuildingSprite + 4, 0, -384, 384);
    w.frame(8, kBuildingSprite + 4, 0, -384, 512);
    w.end();
    return s;
}

inline constexpr BuildingScripts building_scripts = build_building_scripts();

}  // namespace mira2
