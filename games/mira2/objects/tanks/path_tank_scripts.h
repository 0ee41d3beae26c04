// The path tanks' scripts: the five routes the invisible hull drives, the
// hull picture's moving and standing pictures, the turret's pictures (which
// follow the hull every frame and aim every 6), the top part, the wreck and
// the end. One script block of the missiles-and-tanks segment; our own
// routes, pictures and timings.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"

namespace mira2 {

constexpr int kPathTankRoutes = 5;
constexpr int kPathTankHeadings = 16;  // direction / 2
constexpr int kPathTankAimFrames = 6;  // turret frames between two aims

enum PathTankSprite : int16_t {
    kSpritePathHullMoving = 860,    // 860-875 by direction / 2
    kSpritePathHullStanding = 876,  // 876-891
    kSpritePathTurret = 892,        // 892-907
    kSpritePathTop = 908,
    kSpritePathWreck = 909,         // and 910
};
constexpr int kAttrPathTank = 0x1100;  // 32 x 32

// A leg of a route: frames in one direction (255: standing).
struct RouteLeg {
    int16_t frames;
    int16_t direction;
};

struct PathTankScripts {
    ScriptWriter<1536> block{missiles_tanks_id(kMtPathTankScripts)};
    std::array<ScriptPos, kPathTankRoutes> route{};
    std::array<ScriptPos, kPathTankHeadings> moving{}, standing{}, turret{};
    ScriptPos top = 0;
    ScriptPos wreck = 0;
    ScriptPos wreck_end = 0;  // the wreck script's end part: the object ends
};

// Ours: each route comes in from the right and ends driving off at the left
// (the last leg loops until the hull leaves the band).
inline constexpr RouteLeg kRouteLegs[kPathTankRoutes][4] = {
    {{60, 16}, {40, 12}, {30, 255}, {1, 16}},
    {{40, 16}, {40, 20}, {30, 255}, {1, 16}},
    {{80, 16}, {30, 255}, {30, 18}, {1, 16}},
    {{50, 14}, {20, 255}, {50, 18}, {1, 16}},
    {{30, 16}, {60, 8}, {30, 255}, {1, 16}},
};

constexpr PathTankScripts build_path_tank_scripts() {
    PathTankScripts s;
    auto& w = s.block;
    for (int r = 0; r < kPathTankRoutes; ++r) {
        ScriptPos last = 0;
        for (const RouteLeg& leg : kRouteLegs[r]) {
            const ScriptPos p = leg.direction == 255 ? w.frame(leg.frames, 0, 0, 0, 0)
                                                     : w.frame_cmd(leg.frames, 0, 0, leg.direction);
            if (last == 0) s.route[r] = p;
            last = p;
        }
        w.go(last);
    }
    for (int h = 0; h < kPathTankHeadings; ++h) {
        s.moving[h] = w.frame(4, kSpritePathHullMoving + h, kAttrPathTank, 0, 0);
        w.frame(4, kSpritePathHullStanding + h, kAttrPathTank, 0, 0);
        w.go(s.moving[h]);
        s.standing[h] = w.frame(8, kSpritePathHullStanding + h, kAttrPathTank, 0, 0);
        w.go(s.standing[h]);
        // Each frame the turret follows the hull; after six, it aims, and the
        // aim starts the picture of its direction again.
        s.turret[h] = w.frame(1, kSpritePathTurret + h, kAttrPathTank, 0, 0);
        w.call(missiles_tanks_id(kMtPathTankTurretFollow));
        for (int f = 1; f < kPathTankAimFrames; ++f) {
            w.frame(1, kSpritePathTurret + h, kAttrPathTank, 0, 0);
            w.call(missiles_tanks_id(kMtPathTankTurretFollow));
        }
        w.call(missiles_tanks_id(kMtPathTankTurretAim));
    }
    s.top = w.frame(8, kSpritePathTop, kAttrPathTank, 0, 0);
    w.go(s.top);
    s.wreck = w.frame(8, kSpritePathWreck, kAttrPathTank, 0, 0);
    w.frame(8, kSpritePathWreck + 1, kAttrPathTank, 0, 0);
    w.frame(8, kSpritePathWreck, kAttrPathTank, 0, 0);
    s.wreck_end = w.end();
    return s;
}

inline constexpr PathTankScripts path_tank_scripts = build_path_tank_scripts();

}  // namespace mira2
