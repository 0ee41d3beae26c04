// The bastion's scripts: the core's eight moves and its death, the parts'
// still pictures (one a pose), the shells' flights by pose, the smoke, the
// missile and its companion. One script block of the waves-and-bosses
// segment, built as a constant; the pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/bastion.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"

namespace mira2 {

constexpr int kBastionMoves = 8;
constexpr int kBastionPoses = 10;       // pose 0 (off) and the aim poses 1-9
constexpr int kBastionPartPictures = 3;  // the plating's intact and two damaged looks
constexpr int kSpriteBastionPlating = 600;  // 3 a plating part
constexpr int kSpriteBastionArmour = 640;
constexpr int kSpriteBastionTurret = 650;   // 10 a turret
constexpr int kSpriteBastionContact = 700;
constexpr int kSpriteBastionShell = 710, kSpriteBastionLight = 712, kSpriteBastionMissile = 714;
constexpr int kSpriteBastionSmoke = 716;
constexpr int kAttrBastionPart = 0x1100;
constexpr int kAttrBastionShot = 0x0000;
constexpr int kBastionEntryFrames = 160;  // the entry climb: 160 px at 1 px a frame

struct BastionScripts {
    ScriptWriter<2600> block{waves_bosses_id(kWbBlockBastion)};
    std::array<ScriptPos, kBastionMoves> moves{};
    ScriptPos death = 0;
    std::array<std::array<ScriptPos, kBastionPartPictures>, kBastionPlatings> plating{};
    ScriptPos armour = 0, contact = 0;
    std::array<std::array<ScriptPos, kBastionPoses>, kBastionTurrets> turret{};
    std::array<ScriptPos, kBastionPoses> heavy_flight{}, light_flight{};
    ScriptPos smoke = 0, missile = 0, companion = 0;
};

constexpr uint32_t bastion_call(uint32_t index) { return waves_bosses_id(index); }
constexpr uint32_t bastion_turret_call(BastionTurretCommand c) {
    return waves_bosses_id(kWbBastionTurretFirst + static_cast<uint32_t>(c));
}
// The speed call that sets speed class `value` (bastion_speed_values).
constexpr uint32_t bastion_speed_id(int which) { return waves_bosses_id(kWbBastionSpeedFirst + which); }

constexpr ScriptPos still_loop(ScriptWriter<2600>& w, int sprite, int attr) {
    const ScriptPos p = w.frame(60, sprite, attr, 0, 0);
    w.go(p);
    return p;
}

// The direction of aim pose p (1-9): 12 for pose 1 through 20 for pose 9.
constexpr int bastion_pose_direction(int pose) { return pose < 1 ? 16 : 11 + pose; }

constexpr BastionScripts build_bastion_scripts() {
    BastionScripts s;
    auto& w = s.block;
    constexpr int kSpeed8 = 3;  // bastion_speed_8 (speed class 8, 1 px a frame)
    // 0: the entry: the first phase armed, turret 0 aiming and firing, the
    // climb into view.
    s.moves[0] = w.call(bastion_call(kWbBastionArmPhase));
    w.call(bastion_speed_id(kSpeed8));
    w.call(bastion_turret_call(kT0AimOn));
    w.call(bastion_turret_call(kT0FireOn));
    w.call(bastion_turret_call(kT3AimOn));
    w.call(bastion_turret_call(kT4AimOn));
    w.frame_cmd(kBastionEntryFrames, 0, 0, 24);
    w.call(bastion_call(kWbBastionNextMove));
    // 1: left and back, turrets 3 and 4 firing.
    s.moves[1] = w.call(bastion_turret_call(kT3FireOn));
    w.call(bastion_turret_call(kT4FireOn));
    w.frame_cmd(32, 0, 0, 16);
    w.frame_cmd(32, 0, 0, 0);
    w.call(bastion_turret_call(kT3FireOff));
    w.call(bastion_turret_call(kT4FireOff));
    w.call(bastion_call(kWbBastionNextMove));
    // 2: turret 1 runs its poses and fires.
    s.moves[2] = w.call(bastion_turret_call(kT1Poses));
    w.call(bastion_turret_call(kT1FireOn));
    w.frame(60, 0, 0, 0, 0);
    w.call(bastion_turret_call(kT1FireOff));
    w.call(bastion_call(kWbBastionNextMove));
    // 3, 4: down and up.
    s.moves[3] = w.frame_cmd(24, 0, 0, 8);
    w.call(bastion_call(kWbBastionNextMove));
    s.moves[4] = w.frame_cmd(24, 0, 0, 24);
    w.call(bastion_call(kWbBastionNextMove));
    // 5: turret 2's poses and a missile.
    s.moves[5] = w.call(bastion_turret_call(kT2PosesA));
    w.call(bastion_turret_call(kT2Missile));
    w.frame(40, 0, 0, 0, 0);
    w.call(bastion_turret_call(kT2PosesB));
    w.call(bastion_call(kWbBastionNextMove));
    // 6: a quick shove back and forth, the position kept.
    s.moves[6] = w.call(bastion_call(kWbBastionSavePos));
    w.call(bastion_speed_id(5));  // speed class 16
    w.frame_cmd(8, 0, 0, 0);
    w.frame_cmd(8, 0, 0, 16);
    w.call(bastion_call(kWbBastionRestorePos));
    w.call(bastion_speed_id(kSpeed8));
    w.call(bastion_call(kWbBastionNextMove));
    // 7: a short wait.
    s.moves[7] = w.frame(30, 0, 0, 0, 0);
    w.call(bastion_call(kWbBastionNextMove));
    // The core's death: it stays where it is (the explosions centre on it).
    s.death = w.frame(60, 0, 0, 0, 0);
    w.go(s.death);

    for (int k = 0; k < kBastionPlatings; ++k)
        for (int look = 0; look < kBastionPartPictures; ++look)
            s.plating[k][look] = still_loop(w, kSpriteBastionPlating + 3 * k + look, kAttrBastionPart);
    s.armour = still_loop(w, kSpriteBastionArmour, kAttrBastionPart);
    s.contact = still_loop(w, kSpriteBastionContact, kAttrBastionPart);
    for (int t = 0; t < kBastionTurrets; ++t)
        for (int p = 0; p < kBastionPoses; ++p)
            s.turret[t][p] = still_loop(w, kSpriteBastionTurret + 10 * t + p, kAttrBastionPart);
    for (int p = 0; p < kBastionPoses; ++p) {
        s.heavy_flight[p] = w.frame_cmd(8, kSpriteBastionShell, kAttrBastionShot, bastion_pose_direction(p));
        w.go(s.heavy_flight[p]);
        s.light_flight[p] = w.frame_cmd(8, kSpriteBastionLight, kAttrBastionShot, bastion_pose_direction(p));
        w.go(s.light_flight[p]);
    }
    s.smoke = w.frame_cmd(6, kSpriteBastionSmoke, kAttrBastionShot, 24);
    w.frame_cmd(6, kSpriteBastionSmoke + 1, kAttrBastionShot, 24);
    w.end();
    s.missile = w.frame_cmd(90, kSpriteBastionMissile, kAttrBastionShot, 16);
    w.end();
    s.companion = w.frame_cmd(90, 0, 0, 16);
    w.end();
    return s;
}

inline constexpr BastionScripts bastion_scripts = build_bastion_scripts();

}  // namespace mira2
