// The heavy tank boss's scripts: the hull's entrance, movement patterns and
// death; the guns' and turrets' pictures by direction (each aims again from
// its script), the turrets' firing, the plates' slide, the hatches' opening,
// the tracks' three loops, the hatch flash. One script block of the stage
// bosses' segment, built as a constant; the pictures are our own sprite
// numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/stage_bosses_ids.h"

namespace mira2 {

constexpr int kSpriteBoss1Gun = 1100;      // + direction
constexpr int kSpriteBoss1Wreck = 1132;
constexpr int kSpriteBoss1Turret = 1133;   // + direction
constexpr int kSpriteBoss1TurretShut = 1165;
constexpr int kSpriteBoss1Plate = 1166, kSpriteBoss1Hatch = 1167;  // the hatch: 1167-1173
constexpr int kSpriteBoss1RearGun = 1174;  // + direction
constexpr int kSpriteBoss1Track = 1206;    // 1206-1207
constexpr int kSpriteBoss1Flash = 1208;
constexpr int kAttrBoss1 = 0x1100;
constexpr int kBoss1Directions = 32;
constexpr int kBoss1FrontAimFrames = 6, kBoss1TurretAimFrames = 2, kBoss1RearAimFrames = 4;
constexpr int kBoss1HatchShut = 510, kBoss1HatchOpening = 48;
constexpr int kBoss1FlameGap = 32, kBoss1FlameBurn = 60;

struct Boss1Scripts {
    ScriptWriter<5200> block{stage_bosses_id(kSbBlockHeavyBoss)};
    std::array<ScriptPos, kBoss1Patterns> patterns{};
    ScriptPos death = 0;
    std::array<ScriptPos, kBoss1Directions> front_gun{}, rear_gun{};
    ScriptPos wreck = 0, wreck_heavy = 0;
    std::array<ScriptPos, 2> turret_shut{};
    std::array<std::array<ScriptPos, kBoss1Directions>, 2> turret_aim{}, turret_fire{};
    std::array<ScriptPos, 2> plate{}, plate_slide{};
    std::array<ScriptPos, 2> hatch{};
    ScriptPos track_forward = 0, track_back = 0, track_still = 0;
    ScriptPos hatch_flash = 0;
};

constexpr uint32_t boss1_call(uint32_t index) { return stage_bosses_id(index); }

// Frames of the hull: `frames` at velocity vx (whole records of at most 255).
constexpr void boss1_drive(ScriptWriter<5200>& w, int frames, int vx) {
    for (; frames > 255; frames -= 255) w.frame(255, 0, 0, vx, 0);
    if (frames > 0) w.frame(frames, 0, 0, vx, 0);
}

// A ramp of steps of `step` every 10 frames up to `top`, held `hold` frames,
// and back down to the last step before 0.
constexpr void boss1_ramp(ScriptWriter<5200>& w, int step, int top, int hold) {
    for (int v = step; v != top; v += step) boss1_drive(w, 10, v);
    boss1_drive(w, hold, top);
    for (int v = top - step; v != 0; v -= step) boss1_drive(w, 10, v);
}

constexpr std::array<ScriptPos, kBoss1Directions> boss1_aim_loops(ScriptWriter<5200>& w, int sprite, int frames,
                                                                  uint32_t aim) {
    std::array<ScriptPos, kBoss1Directions> out{};
    for (int d = 0; d < kBoss1Directions; ++d) {
        out[d] = w.frame(frames, sprite + d, kAttrBoss1, 0, 0);
        w.call(aim);
        w.go(out[d]);
    }
    return out;
}

constexpr ScriptPos boss1_still(ScriptWriter<5200>& w, int sprite) {
    const ScriptPos p = w.frame(60, sprite, kAttrBoss1, 0, 0);
    w.go(p);
    return p;
}

constexpr Boss1Scripts build_boss1_scripts() {
    Boss1Scripts s;
    auto& w = s.block;
    const uint32_t next = boss1_call(kSbBoss1NextPattern);
    const uint32_t hold_on = boss1_call(kSbBoss1GunsHoldOn), hold_off = boss1_call(kSbBoss1GunsHoldOff);
    const uint32_t launch = boss1_call(kSbBoss1HatchLaunchSignal);
    // The entrance: still, the long drive in, the slowing steps, the first
    // phase armed.
    s.patterns[0] = w.frame(62, 0, 0, 0, 0);
    boss1_drive(w, 420, -128);
    for (int v = -112; v <= -16; v += 16) boss1_drive(w, 4, v);
    w.call(boss1_call(kSbBoss1Phase1Start));
    boss1_drive(w, 60, 0);
    w.call(next);
    // 1: left and back with a halt and a launch between.
    s.patterns[1] = w.frame(30, 0, 0, 0, 0);
    boss1_ramp(w, -64, -256, 32);
    w.call(hold_on);
    boss1_drive(w, 60, 0);
    w.call(launch);
    boss1_drive(w, 60, 0);
    w.call(hold_off);
    boss1_ramp(w, 64, 256, 32);
    boss1_drive(w, 1, 0);
    w.call(next);
    // 3: three launches while the guns hold.
    s.patterns[3] = w.call(hold_on);
    for (int i = 0; i < 3; ++i) {
        boss1_drive(w, 40, 0);
        w.call(launch);
    }
    boss1_drive(w, 40, 0);
    w.call(hold_off);
    boss1_drive(w, 120, 0);
    w.call(next);
    // 5: the long runs once the front is gone.
    s.patterns[5] = w.call(boss1_call(kSbBoss1SideHoldOn));
    boss1_drive(w, 10, 0);
    boss1_ramp(w, -64, -512, 15);
    boss1_drive(w, 30, 0);
    w.call(boss1_call(kSbBoss1SideHoldOff));
    boss1_drive(w, 30, 0);
    boss1_ramp(w, 64, 384, 80);
    boss1_drive(w, 30, 0);
    boss1_drive(w, 10, -128);
    boss1_drive(w, 15, -256);
    boss1_drive(w, 10, -128);
    boss1_drive(w, 60, 0);
    w.call(next);
    s.patterns[2] = s.patterns[4] = s.patterns[1];
    s.death = w.frame(60, 0, 0, 0, 0);
    w.go(s.death);

    s.front_gun = boss1_aim_loops(w, kSpriteBoss1Gun, kBoss1FrontAimFrames, boss1_call(kSbBoss1FrontGunAim));
    s.rear_gun = boss1_aim_loops(w, kSpriteBoss1RearGun, kBoss1RearAimFrames, boss1_call(kSbBoss1RearGunAim));
    s.wreck = w.frame(6, kSpriteBoss1Wreck, kAttrBoss1, 0, 0);
    w.call(boss1_call(kSbBoss1FrontGunSmoke));
    w.go(s.wreck);
    s.wreck_heavy = w.frame(6, kSpriteBoss1Wreck, kAttrBoss1, 0, 0);
    w.call(boss1_call(kSbBoss1WreckSmoke));
    w.go(s.wreck_heavy);

    const uint32_t aims[2] = {boss1_call(kSbBoss1TurretAAim), boss1_call(kSbBoss1TurretBAim)};
    for (int t = 0; t < 2; ++t) {
        s.turret_shut[t] = boss1_still(w, kSpriteBoss1TurretShut);
        s.turret_aim[t] = boss1_aim_loops(w, kSpriteBoss1Turret, kBoss1TurretAimFrames, aims[t]);
        for (int d = 0; d < kBoss1Directions; ++d) {
            s.turret_fire[t][d] = w.call(boss1_call(kSbBoss1FlameShort));
            w.frame(kBoss1FlameGap, kSpriteBoss1Turret + d, kAttrBoss1, 0, 0);
            w.call(boss1_call(kSbBoss1FlameLong));
            w.frame(kBoss1FlameBurn, kSpriteBoss1Turret + d, kAttrBoss1, 0, 0);
            w.call(boss1_call(kSbBoss1TurretCooldown));
            w.go(s.turret_aim[t][d]);
        }
    }
    const uint32_t slides[2] = {boss1_call(kSbBoss1PlateSlide), boss1_call(kSbBoss1PlateSlideB)};
    for (int p = 0; p < 2; ++p) {
        s.plate[p] = boss1_still(w, kSpriteBoss1Plate);
        s.plate_slide[p] = w.call(slides[p]);
        for (int i = 1; i < kBoss1PlateSteps; ++i) {
            w.frame(2, kSpriteBoss1Plate, kAttrBoss1, 0, 0);
            w.call(slides[p]);
        }
        w.go(s.plate[p]);
    }
    for (int h = 0; h < 2; ++h) {
        s.hatch[h] = w.frame(255, kSpriteBoss1Hatch, kAttrBoss1, 0, 0);
        w.frame(255, kSpriteBoss1Hatch, kAttrBoss1, 0, 0);
        for (int f = 0; f < 6; ++f) w.frame(kBoss1HatchOpening / 6, kSpriteBoss1Hatch + 1 + f, kAttrBoss1, 0, 0);
        w.call(boss1_call(kSbBoss1HatchOpen));
        boss1_still(w, kSpriteBoss1Hatch + 6);
    }
    s.track_forward = w.frame(2, kSpriteBoss1Track, kAttrBoss1, 0, 0);
    w.frame(2, kSpriteBoss1Track + 1, kAttrBoss1, 0, 0);
    w.go(s.track_forward);
    s.track_back = w.frame(2, kSpriteBoss1Track + 1, kAttrBoss1, 0, 0);
    w.frame(2, kSpriteBoss1Track, kAttrBoss1, 0, 0);
    w.go(s.track_back);
    s.track_still = boss1_still(w, kSpriteBoss1Track);
    s.hatch_flash = w.frame(4, kSpriteBoss1Flash, kAttrBoss1, 0, 0);
    w.frame(4, kSpriteBoss1Flash + 1, kAttrBoss1, 0, 0);
    w.frame(4, kSpriteBoss1Flash + 2, kAttrBoss1, 0, 0);
    w.end();
    return s;
}

inline constexpr Boss1Scripts boss1_scripts = build_boss1_scripts();

}  // namespace mira2
