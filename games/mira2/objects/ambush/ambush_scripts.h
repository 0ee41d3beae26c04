// The ambush soldiers' scripts: the hidden wait, the jump of each type (aim
// calls between its frames, then the turn into a soldier), the own death,
// the companion and the bullet's flight by direction. One script block of the
// troops segment; our own pictures.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/troops_ids.h"

namespace mira2 {

constexpr int kSpriteAmbusher = 400;        // by type: 400, 420, 440; + direction / 2 aiming
constexpr int kSpriteAmbushHidden = 416;
constexpr int kSpriteAmbushDeath = 460;
constexpr int kSpriteAmbushCompanion = 464;
constexpr int kSpriteAmbushBullet = 466;
constexpr int kAttrAmbusher = 0x1100;
constexpr int kAmbushJumpSteps = 6;

struct AmbushScripts {
    ScriptWriter<1024> block{troop_id(kTroopAmbushScripts)};
    ScriptPos hidden = 0, death = 0, death_shifted = 0, companion = 0;
    std::array<ScriptPos, 3> jump{};
    std::array<ScriptPos, 32> bullet{};
};

constexpr AmbushScripts build_ambush_scripts() {
    AmbushScripts s;
    auto& w = s.block;
    s.hidden = w.frame(255, kSpriteAmbushHidden, kAttrAmbusher, 0, 0);
    w.go(s.hidden);
    constexpr uint32_t kBecome[3] = {kTroopAmbusherBecomeA, kTroopAmbusherBecomeB, kTroopAmbusherBecomeC};
    for (int t = 0; t < 3; ++t) {
        // Up out of cover and down again, aiming between the frames.
        s.jump[t] = w.frame(4, kSpriteAmbusher + t * 20, kAttrAmbusher, 0, -512);
        for (int i = 0; i < kAmbushJumpSteps; ++i) {
            w.call(troop_id(kTroopAmbusherAim));
            w.frame(4, kSpriteAmbusher + t * 20, kAttrAmbusher, 0, i < kAmbushJumpSteps / 2 ? -256 : 256);
        }
        w.frame(4, kSpriteAmbusher + t * 20, kAttrAmbusher, 0, 512);
        w.call(troop_id(kBecome[t]));
        w.end();
    }
    s.death_shifted = w.frame(1, kSpriteAmbushDeath, kAttrAmbusher, 8 * 256, 0);
    s.death = w.frame(8, kSpriteAmbushDeath, kAttrAmbusher, 0, 0);
    w.frame(8, kSpriteAmbushDeath + 1, kAttrAmbusher, 0, 0);
    w.frame(24, kSpriteAmbushDeath + 2, kAttrAmbusher, 0, 0);
    w.end();
    s.companion = w.frame(255, kSpriteAmbushCompanion, kAttrAmbusher, 0, 0);
    w.go(s.companion);
    for (int d = 0; d < 32; ++d) {
        s.bullet[d] = w.call(troop_id(kTroopAmbusherBulletLife));
        w.frame_cmd(1, kSpriteAmbushBullet, 0, d);
    }
    return s;
}

inline constexpr AmbushScripts ambush_scripts = build_ambush_scripts();

}  // namespace mira2
