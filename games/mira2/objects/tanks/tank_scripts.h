// The tanks' scripts: the hulls' entries, driving pictures by heading (the
// boardable tank's and the others'), wrecks and the vanish, the crew's riding,
// jump-off and landing, the rear sections, the hatch, the wreck smoke, the
// homing missiles' flights by direction and their trail puffs. One script
// block of the missiles-and-tanks segment; our own pictures and timings.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"

namespace mira2 {

constexpr int kTankHeadings = 16;  // heading / 2
constexpr int kTankEntryWait = 16;   // frames a hull waits between its aim and its start
constexpr int kTankEntryDrive = 32;  // frames hull B drives in before it aims

enum TankSprite : int16_t {
    kSpriteTankHull = 740,       // 740-755 by heading / 2
    kSpriteTankHullCrew = 756,   // 756-771: the boardable tank's
    kSpriteTankWreck = 772,      // 772-787
    kSpriteTankRear = 788,       // 788-803
    kSpriteTankCrew = 804,       // 804-819
    kSpriteTankCrewJump = 820,   // and 821
    kSpriteTankHatch = 822,
    kSpriteTankSmoke = 823,      // and 824
    kSpriteTankMissile = 825,    // 825-840 by direction / 2
    kSpriteTankTrail = 841,      // and 842
    kSpriteTankVanish = 843,     // and 844
};
constexpr int kAttrTank = 0x1100;       // 32 x 32
constexpr int kAttrTankSmall = 0x0000;  // 16 x 16

struct TankScripts {
    ScriptWriter<2048> block{missiles_tanks_id(kMtTankScripts)};
    ScriptPos entry_a = 0, entry_b = 0;
    std::array<ScriptPos, kTankHeadings> hull{}, hull_boardable{}, wreck{}, rear{}, crew_riding{};
    std::array<ScriptPos, 2> crew_jump{}, crew_run{};
    ScriptPos crew_wading = 0;
    ScriptPos vanish = 0;
    ScriptPos hatch = 0;
    ScriptPos smoke = 0;
    std::array<ScriptPos, kTankHeadings> missile_flight{};
    ScriptPos trail = 0;
    ScriptPos leave = 0;  // the delete script: the object ends
};

constexpr TankScripts build_tank_scripts() {
    TankScripts s;
    auto& w = s.block;
    // Hull A aims where it stands, waits, and starts; hull B drives in first.
    s.entry_a = w.call(missiles_tanks_id(kMtTankAimCall));
    w.frame(kTankEntryWait, kSpriteTankHull, kAttrTank, 0, 0);
    w.call(missiles_tanks_id(kMtTankGoCall));
    w.frame(1, kSpriteTankHull, kAttrTank, 0, 0);  // never reached: the go starts the drive
    w.end();
    s.entry_b = w.frame_cmd(kTankEntryDrive, kSpriteTankHull, kAttrTank, 0);
    w.call(missiles_tanks_id(kMtTankAimCall));
    w.frame(1, kSpriteTankHull, kAttrTank, 0, 0);
    w.call(missiles_tanks_id(kMtTankGoCall));
    w.frame(1, kSpriteTankHull, kAttrTank, 0, 0);
    w.end();
    for (int h = 0; h < kTankHeadings; ++h) {
        // The drive keeps the velocity the hull's step sets.
        s.hull[h] = w.frame_cmd(8, kSpriteTankHull + h, kAttrTank, kVelocityKeep);
        w.go(s.hull[h]);
        s.hull_boardable[h] = w.frame_cmd(8, kSpriteTankHullCrew + h, kAttrTank, kVelocityKeep);
        w.go(s.hull_boardable[h]);
        s.wreck[h] = w.frame(16, kSpriteTankWreck + h, kAttrTank, 0, 0);
        w.go(s.wreck[h]);
        s.rear[h] = w.frame(16, kSpriteTankRear + h, kAttrTank, 0, 0);
        w.go(s.rear[h]);
        // Riding: one frame, then the crew's step places it again.
        s.crew_riding[h] = w.frame(1, kSpriteTankCrew + h, kAttrTankSmall, 0, 0);
        w.call(missiles_tanks_id(kMtTankCrewStepCall));
    }
    // The crew jumps off up or down the screen, then looks where it landed.
    for (int d = 0; d < 2; ++d) {
        s.crew_jump[d] = w.frame(12, kSpriteTankCrewJump, kAttrTankSmall, 0, d == 0 ? -256 : 256);
        w.call(missiles_tanks_id(kMtCrewGroundCheckCall));
        w.frame(1, kSpriteTankCrewJump, kAttrTankSmall, 0, 0);
        w.end();
        s.crew_run[d] = w.frame(8, kSpriteTankCrewJump + 1, kAttrTankSmall, -256, 0);
        w.frame(8, kSpriteTankCrewJump, kAttrTankSmall, -256, 0);
        w.frame(8, kSpriteTankCrewJump + 1, kAttrTankSmall, -256, 0);
        w.end();
    }
    s.crew_wading = w.frame(10, kSpriteTankCrewJump, kAttrTankSmall, 0, 0);
    w.frame(10, kSpriteTankCrewJump + 1, kAttrTankSmall, 0, 0);
    w.end();
    // The plain hull's vanish: it leaves the counts and fades.
    s.vanish = w.call(missiles_tanks_id(kMtTankLeaveCall));
    w.frame(6, kSpriteTankVanish, kAttrTank, 0, 0);
    w.frame(6, kSpriteTankVanish + 1, kAttrTank, 0, 0);
    w.end();
    s.hatch = w.frame(16, kSpriteTankHatch, kAttrTankSmall, 0, 0);
    w.go(s.hatch);
    s.smoke = w.frame(8, kSpriteTankSmoke, kAttrTank, 0, 0);
    for (int i = 0; i < 7; ++i) w.frame(8, kSpriteTankSmoke + (i + 1) % 2, kAttrTank, 0, 0);
    w.end();
    // A missile's flight: its direction's velocity, a trail puff every 4 frames.
    for (int h = 0; h < kTankHeadings; ++h) {
        s.missile_flight[h] = w.frame_cmd(4, kSpriteTankMissile + h, kAttrTankSmall, 2 * h);
        w.call(missiles_tanks_id(kMtMissileTrailCall));
        w.go(s.missile_flight[h]);
    }
    s.trail = w.frame_cmd(4, kSpriteTankTrail, kAttrTankSmall, kVelocityKeep);
    w.frame_cmd(4, kSpriteTankTrail + 1, kAttrTankSmall, kVelocityKeep);
    w.end();
    s.leave = w.end();
    return s;
}

inline constexpr TankScripts tank_scripts = build_tank_scripts();

}  // namespace mira2
