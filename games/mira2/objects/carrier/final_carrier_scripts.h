// The final carrier's scripts: the body's climb (it starts the climb, then
// raises the speed four times, 90 frames apart, and goes on with debris
// from whatever it has lost), its death script, the hull picture with its
// moving look, the turrets' eight scripts each, the still parts, the debris
// burst and the script that removes a part. One script block of the
// carrier segment, built as a constant; the pictures are our own sprite
// numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/segments/carrier_ids.h"

namespace mira2 {

constexpr int kSpriteCarrierPart = 1100;     // + the part's number
constexpr int kSpriteCarrierMoving = 1110;   // the hull with its wake
constexpr int kSpriteCarrierTurret = 1120;   // + 8 x turret + script
constexpr int kSpriteCarrierDebris = 1140;   // 1140-1143
constexpr int kAttrCarrier = 0x3300, kAttrCarrierSmall = 0x1100;
constexpr int kCarrierSpeedSteps = 4, kCarrierSpeedGap = 90, kCarrierClimbDelay = 60;

struct FinalCarrierScripts {
    ScriptWriter<400> block{carrier_id(kFcBlockCarrier)};
    std::array<ScriptPos, kFinalCarrierSlots> parts{};
    ScriptPos moving = 0, death = 0, debris = 0, remove = 0;
    std::array<std::array<ScriptPos, kCarrierTurretScripts>, 2> turret{};  // front, rear
};

constexpr ScriptPos carrier_still(ScriptWriter<400>& w, int sprite, int attr) {
    const ScriptPos p = w.frame(60, sprite, attr, 0, 0);
    w.go(p);
    return p;
}

constexpr FinalCarrierScripts build_final_carrier_scripts() {
    FinalCarrierScripts s;
    auto& w = s.block;
    // The body: the climb begins, then four speed steps; then debris from
    // the lost parts twice a second.
    s.parts[kFcPartBody] = w.frame(kCarrierClimbDelay, kSpriteCarrierPart, kAttrCarrier, 0, 0);
    w.call(carrier_id(kFcStartClimb));
    for (int i = 0; i < kCarrierSpeedSteps; ++i) {
        w.frame(kCarrierSpeedGap, kSpriteCarrierPart, kAttrCarrier, 0, 0);
        w.call(carrier_id(i + 1 < kCarrierSpeedSteps ? kFcSpeedUp : kFcSpeedUpB));
    }
    const ScriptPos cruise = w.frame(30, kSpriteCarrierPart, kAttrCarrier, 0, 0);
    w.call(carrier_id(kFcDebris));
    w.go(cruise);
    // The death: the scene once, then debris every six frames.
    s.death = w.call(carrier_id(kFcDeathScene));
    const ScriptPos burning = w.frame(6, kSpriteCarrierPart, kAttrCarrier, 0, 0);
    w.call(carrier_id(kFcDebris));
    w.go(burning);
    // The hull picture, still or with its wake while the carrier moves.
    s.parts[kFcPartHull] = w.frame(8, kSpriteCarrierPart + kFcPartHull, kAttrCarrier, 0, 0);
    w.call(carrier_id(kFcMovingBranch));
    w.go(s.parts[kFcPartHull]);
    s.moving = w.frame(8, kSpriteCarrierMoving, kAttrCarrier, 0, 0);
    w.frame(8, kSpriteCarrierMoving + 1, kAttrCarrier, 0, 0);
    w.call(carrier_id(kFcMovingBranch));
    w.go(s.parts[kFcPartHull]);
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < kCarrierTurretScripts; ++k)
            s.turret[t][k] = carrier_still(w, kSpriteCarrierTurret + 8 * t + k, kAttrCarrierSmall);
    s.parts[kFcPartFrontTurret] = s.turret[0][0];
    s.parts[kFcPartRearTurret] = s.turret[1][0];
    for (int k = kFcPartStern; k < kFinalCarrierSlots; ++k)
        s.parts[k] = carrier_still(w, kSpriteCarrierPart + k, kAttrCarrier);
    s.debris = w.frame(4, kSpriteCarrierDebris, kAttrCarrierSmall, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(4, kSpriteCarrierDebris + i, kAttrCarrierSmall, 0, 0);
    w.end();
    s.remove = w.end();
    return s;
}

inline constexpr FinalCarrierScripts final_carrier_scripts = build_final_carrier_scripts();

}  // namespace mira2
