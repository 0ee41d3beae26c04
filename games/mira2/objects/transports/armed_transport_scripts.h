// The armed transports' scripts: the invisible body's drive (in from the
// right, a stand, then off to the left), its wreck and end; the hull
// picture's moving and standing pictures; the deck's mortar start, aim and
// firing pictures and its drop loop; the guns' pictures by direction, which
// call their aim every 4 frames; the launcher flash, the bomb's wait and
// flights; the crewman's jump and his companion. One script block of the
// transports segment; our own pictures, routes and timings, but for the
// deck's and the guns' timings, which are the family's.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/transports_ids.h"

namespace mira2 {

enum ArmedTransportSprite : int16_t {
    kSpriteArmedHullMoving = 1020,    // 1020-1027 by direction / 4, and 1028-1035 the second picture
    kSpriteArmedHullStanding = 1036,  // 1036-1043 by direction / 4
    kSpriteArmedWreck = 1044,         // 1044-1046
    kSpriteArmedDeck = 1047,          // 1047-1062 by direction / 2
    kSpriteArmedDeckFiring = 1063,    // 1063-1078 by direction / 2
    kSpriteArmedHatch = 1079,         // 1079-1081 the drop deck opening
    kSpriteArmedGun = 1082,           // 1082-1113 by direction
    kSpriteArmedFlash = 1114,         // 1114-1129 by direction / 2
    kSpriteMortarBomb = 1130,         // and the next
    kSpriteTransportCrew = 1132,      // 1132-1134
};
constexpr int kAttrArmedHull = 0x3700;  // 128 x 64
constexpr int kAttrArmedPart = 0x1100;  // 32 x 32
constexpr int kAttrArmedSmall = 0x0000;

constexpr int kArmedDriveVx = -256;       // 1 pixel a frame to the left
constexpr int kArmedDriveInFrames = 128;  // then it stands
constexpr int kArmedStandFrames = 600;    // then it drives off
constexpr int kMortarStartFrames = 192;   // the deck's first call
constexpr int kMortarAimFrames = 8, kMortarFiringFrames = 24;
constexpr int kDropFirstFrames = 125;     // the drop deck's first call, then one every 61
constexpr int kGunCallFrames = 4;
constexpr int kFlashArmFrames = 4;        // the flash's frames before it arms the bomb

struct ArmedTransportScripts {
    ScriptWriter<2600> block{transports_id(kTrArmedScripts)};
    ScriptPos body = 0, wreck = 0, end = 0;
    std::array<ScriptPos, 8> moving{}, standing{};  // by direction / 4
    ScriptPos mortar_start = 0, drop = 0;
    std::array<ScriptPos, 16> mortar{}, mortar_firing{};  // by direction / 2
    std::array<ScriptPos, 32> gun_r{}, gun_l{};
    std::array<ScriptPos, 16> flash{};  // by direction / 2
    ScriptPos bomb_wait = 0;
    std::array<ScriptPos, 32> bomb_flight{};
    ScriptPos crew = 0, crew_companion = 0;
};

constexpr ArmedTransportScripts build_armed_transport_scripts() {
    ArmedTransportScripts s;
    auto& w = s.block;
    // The body (invisible: its pictures are the hull picture's business).
    s.body = w.frame(kArmedDriveInFrames, 0, 0, kArmedDriveVx, 0);
    w.call(transports_id(kTrArmedGrowBlock));
    for (int i = 0; i < kArmedStandFrames / 200; ++i) w.frame(200, 0, 0, 0, 0);
    const ScriptPos off = w.frame(255, 0, 0, kArmedDriveVx, 0);
    w.go(off);
    s.wreck = w.frame(10, kSpriteArmedWreck, kAttrArmedHull, 0, 0);
    w.frame(10, kSpriteArmedWreck + 1, kAttrArmedHull, 0, 0);
    w.frame(10, kSpriteArmedWreck + 2, kAttrArmedHull, 0, 0);
    s.end = w.end();
    for (int i = 0; i < 8; ++i) {
        s.moving[i] = w.frame(4, kSpriteArmedHullMoving + i, kAttrArmedHull, 0, 0);
        w.frame(4, kSpriteArmedHullMoving + 8 + i, kAttrArmedHull, 0, 0);
        w.go(s.moving[i]);
        s.standing[i] = w.frame(255, kSpriteArmedHullStanding + i, kAttrArmedHull, 0, 0);
        w.go(s.standing[i]);
    }
    // The mortar deck: aim pictures call the aim after 8 frames, firing
    // pictures after 24; the start (100 + 8 x 8 + 20 frames, then the picture
    // of direction 16) makes the first call 192 frames after the spawn.
    for (int i = 0; i < 16; ++i) {
        s.mortar[i] = w.frame(kMortarAimFrames, kSpriteArmedDeck + i, kAttrArmedPart, 0, 0);
        w.call(transports_id(kTrArmedMortarRun));
        s.mortar_firing[i] = w.frame(kMortarFiringFrames, kSpriteArmedDeckFiring + i, kAttrArmedPart, 0, 0);
        w.call(transports_id(kTrArmedMortarRun));
    }
    s.mortar_start = w.frame(100, kSpriteArmedDeck + 8, kAttrArmedPart, 0, 0);
    for (int i = 0; i < 8; ++i) w.frame(8, kSpriteArmedDeck + (i & 1 ? 8 : 9), kAttrArmedPart, 0, 0);
    w.frame(20, kSpriteArmedDeck + 8, kAttrArmedPart, 0, 0);
    w.go(s.mortar[8]);
    // The drop deck: 100, 12, 12 and 1 frames, the drop, then a drop every 61.
    s.drop = w.frame(100, kSpriteArmedHatch, kAttrArmedPart, 0, 0);
    w.frame(12, kSpriteArmedHatch + 1, kAttrArmedPart, 0, 0);
    w.frame(12, kSpriteArmedHatch + 2, kAttrArmedPart, 0, 0);
    const ScriptPos drop_loop = w.frame(1, kSpriteArmedHatch + 2, kAttrArmedPart, 0, 0);
    w.call(transports_id(kTrArmedDeckDrop));
    w.frame(60, kSpriteArmedHatch + 2, kAttrArmedPart, 0, 0);
    w.go(drop_loop);
    for (int d = 0; d < 32; ++d) {
        s.gun_r[d] = w.frame(kGunCallFrames, kSpriteArmedGun + d, kAttrArmedPart, 0, 0);
        w.call(transports_id(kTrArmedGunR));
        s.gun_l[d] = w.frame(kGunCallFrames, kSpriteArmedGun + d, kAttrArmedPart, 0, 0);
        w.call(transports_id(kTrArmedGunL));
    }
    // The launcher flash arms the bomb in the slot after it, then fades.
    for (int i = 0; i < 16; ++i) {
        s.flash[i] = w.frame(kFlashArmFrames, kSpriteArmedFlash + i, kAttrArmedPart, 0, 0);
        w.call(transports_id(kTrBombArm));
        w.frame(4, kSpriteArmedFlash + i, kAttrArmedPart, 0, 0);
        w.end();
    }
    s.bomb_wait = w.frame(255, kSpriteMortarBomb, kAttrArmedSmall, 0, 0);
    w.go(s.bomb_wait);
    for (int d = 0; d < 32; ++d) {
        s.bomb_flight[d] = w.frame_cmd(2, kSpriteMortarBomb, kAttrArmedSmall, d);
        w.frame_cmd(2, kSpriteMortarBomb + 1, kAttrArmedSmall, d);
        w.go(s.bomb_flight[d]);
    }
    // The crewman stands up on the deck and jumps off as a soldier.
    s.crew = w.frame(8, kSpriteTransportCrew, kAttrArmedPart, 0, 0);
    w.frame(8, kSpriteTransportCrew + 1, kAttrArmedPart, 0, 0);
    w.frame(8, kSpriteTransportCrew + 2, kAttrArmedPart, 0, 0);
    w.call(transports_id(kTrCrewJump));
    w.end();
    s.crew_companion = w.frame(255, 0, 0, 0, 0);
    w.go(s.crew_companion);
    return s;
}

inline constexpr ArmedTransportScripts armed_transport_scripts = build_armed_transport_scripts();

}  // namespace mira2
