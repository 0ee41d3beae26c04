// The armoured carrier's scripts (our own pictures): the body's three
// routes, the wreck by direction, the hull's moving and standing pictures,
// the crew's and the turret's pictures by direction with their calls, the
// burnt turret, the debris and the seat markers.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

constexpr int kCarrierAimPeriod = 6;

struct CarrierScripts {
    ScriptWriter<1400> block{emplacements_id(kAcBlock)};
    std::array<ScriptPos, 3> route{};
    ScriptPos body_end = 0;
    std::array<ScriptPos, 16> wreck{};
    std::array<ScriptPos, 16> hull_moving{};
    std::array<ScriptPos, 16> hull_standing{};
    ScriptPos hull_end = 0;
    std::array<ScriptPos, 16> crew{};
    std::array<ScriptPos, 16> turret{};
    ScriptPos turret_wreck = 0;
    ScriptPos turret_wreck_follow = 0;
    ScriptPos debris = 0;
    std::array<ScriptPos, 3> seat_marker{};
};

constexpr CarrierScripts build_carrier_scripts() {
    CarrierScripts s;
    auto& w = s.block;
    constexpr int kBlank = 0, kAttr = 0x2200;
    // Routes: velocity commands, then stopped for good.
    auto stop = [&w]() {
        const ScriptPos p = w.frame(200, kBlank, 0, 0, 0);
        w.go(p);
    };
    s.route[0] = w.frame_cmd(64, kBlank, 0, 8);
    stop();
    s.route[1] = w.frame_cmd(1, kBlank, 0, 4);
    stop();
    s.route[2] = w.frame_cmd(60, kBlank, 0, 20);
    for (int d = 19; d >= 16; --d) w.frame_cmd(20, kBlank, 0, d);
    stop();
    s.body_end = w.end();
    for (int i = 0; i < 16; ++i) {
        s.wreck[i] = w.frame(200, 600 + i, kAttr, 0, 0);
        w.go(s.wreck[i]);
    }
    for (int i = 0; i < 16; ++i) {
        s.hull_moving[i] = w.frame(4, 616 + i, kAttr, 0, 0);
        w.frame(4, 632 + i, kAttr, 0, 0);
        w.go(s.hull_moving[i]);
    }
    for (int i = 0; i < 16; ++i) {
        s.hull_standing[i] = w.frame(200, 616 + i, kAttr, 0, 0);
        w.go(s.hull_standing[i]);
    }
    s.hull_end = w.end();
    for (int i = 0; i < 16; ++i) {
        s.crew[i] = w.frame(1, 648 + i, 0x1100, 0, 0);
        w.call(emplacements_id(kAcCrewCall));
    }
    for (int i = 0; i < 16; ++i) {
        s.turret[i] = w.frame(kCarrierAimPeriod, 664 + i, 0x1100, 0, 0);
        w.call(emplacements_id(kAcGunAim));
    }
    // The turret destroyed: the debris, the burnt turret, the seats, then
    // following the wreck every frame.
    s.turret_wreck = w.call(emplacements_id(kAcGunBlast));
    w.frame(2, 680, 0x1100, 0, 0);
    w.call(emplacements_id(kAcWreckRideable));
    s.turret_wreck_follow = w.frame(1, 680, 0x1100, 0, 0);
    w.call(emplacements_id(kAcGunWreckFollow));
    s.debris = w.frame(4, 681, 0x1100, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(4, 681 + i, 0x1100, 0, 0);
    w.end();
    for (int i = 0; i < 3; ++i) {
        s.seat_marker[i] = w.frame(200, 685 + i, 0x1100, 0, 0);
        w.go(s.seat_marker[i]);
    }
    return s;
}

inline constexpr CarrierScripts carrier_scripts = build_carrier_scripts();

}  // namespace mira2
