// The rocket gunners' scripts: the eighteen routes, the turns between the
// five facings, the aiming waits and shots, the deaths, the submerge, the
// shadow's flicker and deaths, the rockets' flights and blast, the launch
// flashes. One script block of the waves-and-bosses segment, a constant;
// the pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/gunners.h"

namespace mira2 {

// Builds, as one constant, the script block that drives the gunner, its shadow, its rocket and the
// launch flash. The scripts hold the timing and the order of events, while their calls leave the
// decisions to functions that may start another script. A route leads into the attack call, the
// attack plays turn and fire scripts, and a fire script falls back to the idle wait. Tables by
// facing use the facing minus 14, the routes the variant's index.
constexpr int kSpriteGunner = 800;       // + facing - 14; firing + 5
constexpr int kSpriteGunnerDeath = 812;  // 812-819
constexpr int kSpriteGunnerShadow = 820, kSpriteRocket = 822, kSpriteLaunchFlash = 827;
constexpr int kAttrGunner = 0x1100;
constexpr int kAttrSmallShot = 0x0000;
constexpr int kGunnerBlastDeaths = 4, kGunnerShotDeaths = 2;

// A route: the way in (direction, frames), whether it stays hidden until it
// rises, and whether the script makes it shootable.
struct GunnerRoute {
    int direction, frames;
    bool rises;
    bool shootable_call;
};
// Entry v must describe the same variant as entry v of kVariants in gunners.cpp, since one index
// reads both. There is no number 5, so variant 6 is entry 4.
inline constexpr GunnerRoute gunner_routes[kGunnerVariants] = {
    {16, 24, false, true}, {14, 24, false, true}, {18, 24, false, true}, {16, 40, false, true},   // 1-4
    {16, 32, false, true}, {14, 32, false, true}, {18, 32, false, true}, {12, 24, false, true},   // 6-9
    {20, 24, false, true},                                                                      // 10
    {16, 48, false, true},                                                                      // 11
    {16, 16, true, false}, {14, 16, true, false}, {18, 16, true, false},                        // 12-14
    {16, 20, false, true}, {14, 20, false, true}, {18, 20, false, true}, {16, 28, false, true},  // 15-18
    {16, 36, false, true},                                                                      // 19
};

struct GunnerScripts {
    // gunner_death takes a writer of exactly this size, so the two numbers change together.
    ScriptWriter<1800> block{waves_bosses_id(kWbBlockGunners)};
    std::array<ScriptPos, kGunnerVariants> routes{};
    // By facing index. The last turn_cw and the first turn_ccw stay 0, as there is no facing
    // beyond them.
    std::array<ScriptPos, kGunnerFacings> idle{}, fire{}, turn_cw{}, turn_ccw{};
    std::array<ScriptPos, kGunnerFacings> rocket{}, flash{};
    ScriptPos flame_death = 0, submerge = 0, shadow = 0, rocket_blast = 0;
    std::array<ScriptPos, kGunnerBlastDeaths> blast_deaths{}, shadow_deaths{};
    std::array<ScriptPos, kGunnerShotDeaths> shot_deaths{};
};

constexpr uint32_t gunner_call(uint32_t index) { return waves_bosses_id(index); }

// Writes one death and returns its start. The call that frees the shadow comes after 8 frames,
// inside the shadow's expiry of 10, and the last picture then stays for 30.
constexpr ScriptPos gunner_death(ScriptWriter<1800>& w, int sprite) {
    const ScriptPos p = w.frame(4, sprite, kAttrGunner, 0, 0);
    w.frame(4, sprite + 1, kAttrGunner, 0, 0);
    w.call(gunner_call(kWbGunnerDead));
    w.frame(30, kSpriteGunnerDeath + 7, kAttrGunner, 0, 0);
    w.end();
    return p;
}

constexpr GunnerScripts build_gunner_scripts() {
    GunnerScripts s;
    auto& w = s.block;
    for (int f = 0; f < kGunnerFacings; ++f) {
        // With 16 frames of waiting and 8 of firing, a gunner that needs no turn shoots about
        // every 24 frames.
        s.idle[f] = w.frame(16, kSpriteGunner + f, kAttrGunner, 0, 0);
        w.call(gunner_call(kWbGunnerCountOrLeave));
        w.call(gunner_call(kWbGunnerChooseTarget));
        w.end();  // not reached: choosing a target always plays another script
        s.fire[f] = w.frame(8, kSpriteGunner + 5 + f, kAttrGunner, 0, 0);
        w.go(s.idle[f]);
    }
    for (int f = 0; f < kGunnerFacings; ++f) {
        if (f + 1 < kGunnerFacings) {
            s.turn_cw[f] = w.frame(4, kSpriteGunner + f + 1, kAttrGunner, 0, 0);
            // The call ids must run on by facing index. Nothing closes the script here because
            // gunner_face always starts another one; if it returned, the script would run on into
            // the next.
            w.call(gunner_call(kWbGunnerFaceFirst + f + 1));
        }
        if (f > 0) {
            s.turn_ccw[f] = w.frame(4, kSpriteGunner + f - 1, kAttrGunner, 0, 0);
            w.call(gunner_call(kWbGunnerFaceFirst + f - 1));
        }
    }
    for (int v = 0; v < kGunnerVariants; ++v) {
        const GunnerRoute& r = gunner_routes[v];
        s.routes[v] = w.here();
        if (r.rises) {
            // The check has to come first: on blocked ground it switches to the submerge script
            // before the gunner is shown.
            w.call(gunner_call(kWbGunnerGroundCheck));
            w.call(gunner_call(kWbGunnerShowShootable));
        }
        w.frame_cmd(r.frames, kSpriteGunner + 2, kAttrGunner, r.direction);
        if (r.shootable_call) w.call(gunner_call(kWbGunnerShootable));
        // gunner_begin_attack records the position one command after this call as the exit script,
        // so nothing may be put between the call and the walk-off frame.
        w.call(gunner_call(kWbGunnerBeginAttack));
        // The way out, behind the attack's call.
        w.frame_cmd(120, kSpriteGunner + 2, kAttrGunner, 0);
        w.end();
    }
    s.flame_death = gunner_death(w, kSpriteGunnerDeath);
    for (int i = 0; i < kGunnerBlastDeaths; ++i) s.blast_deaths[i] = gunner_death(w, kSpriteGunnerDeath + 2 + i);
    for (int i = 0; i < kGunnerShotDeaths; ++i) s.shot_deaths[i] = gunner_death(w, kSpriteGunnerDeath + 4 + i);
    // The four copies are alike, but gunner_hit picks them with the same index as the blast
    // deaths. They loop until the shadow is freed.
    for (int i = 0; i < kGunnerBlastDeaths; ++i) {
        s.shadow_deaths[i] = w.frame(8, kSpriteGunnerShadow, kAttrSmallShot, 0, 0);
        w.frame(8, kSpriteGunnerShadow + 1, kAttrSmallShot, 0, 0);
        w.go(s.shadow_deaths[i]);
    }
    s.submerge = w.call(gunner_call(kWbGunnerSplashSound));
    w.frame(8, kSpriteGunnerDeath + 6, kAttrGunner, 0, 0);
    w.end();
    s.shadow = w.frame(1, kSpriteGunnerShadow, kAttrSmallShot, 0, 0);
    w.frame(1, kSpriteGunnerShadow + 1, kAttrSmallShot, 0, 0);
    w.go(s.shadow);
    for (int f = 0; f < kGunnerFacings; ++f) {
        s.rocket[f] = w.frame_cmd(2, kSpriteRocket + f, kAttrSmallShot, kGunnerFirstFacing + f);
        // The fuse is counted once per 2 frames, so its start value of 13 gives 26 frames of
        // flight. The loop has no end of its own.
        w.call(gunner_call(kWbRocketFuse));
        w.go(s.rocket[f]);
        s.flash[f] = w.frame(4, kSpriteLaunchFlash, kAttrSmallShot, 0, 0);
        w.frame(4, kSpriteLaunchFlash + 1, kAttrSmallShot, 0, 0);
        w.end();
    }
    // The rocket's small blast: two frames that hurt, then harmless, 32 in all.
    s.rocket_blast = w.call(enemy_call(kCallExplosionSound));
    for (int i = 0; i < 2; ++i) w.frame(4, 48 + i, kAttrSmallShot, 0, 0);
    w.call(gunner_call(kWbSetIntangible));
    for (int i = 0; i < 6; ++i) w.frame(4, 50 + (i & 1), kAttrSmallShot, 0, 0);
    w.end();
    return s;
}

inline constexpr GunnerScripts gunner_scripts = build_gunner_scripts();

}  // namespace mira2
