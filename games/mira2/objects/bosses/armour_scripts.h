// The armoured boss's scripts: the body and its decorations, the side
// plates' three looks, the gun's picture by direction (each aims again every
// few frames), the shells' flights, the wreck with its track stamps. One
// script block of the waves-and-bosses segment, built as a constant; the
// pictures are our own sprite numbers.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bosses/armour.h"
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"

namespace mira2 {

constexpr int kSpriteArmourBody = 900, kSpriteArmourPart = 901;  // 901-908: parts 1-8
constexpr int kSpriteArmourPlate = 910;  // 910-912 lower, 913-915 upper
constexpr int kSpriteArmourGun = 920;    // + direction - 12
constexpr int kSpriteArmourShell = 930, kSpriteArmourWreck = 931;
constexpr int kAttrArmour = 0x2200;
constexpr int kArmourGunFrames = 4;

struct ArmourScripts {
    ScriptWriter<600> block{waves_bosses_id(kWbBlockArmour)};
    std::array<ScriptPos, kArmourParts> parts{};  // the still look of each part (the gun's: direction 16)
    std::array<std::array<ScriptPos, 3>, 2> plates{};  // lower, upper: intact, damaged, gone
    std::array<ScriptPos, kGunDirections> gun{}, shell_flight{};
    ScriptPos wreck = 0, wreck_close = 0;
};

constexpr ScriptPos armour_still(ScriptWriter<600>& w, int sprite) {
    const ScriptPos p = w.frame(60, sprite, kAttrArmour, 0, 0);
    w.go(p);
    return p;
}

constexpr ArmourScripts build_armour_scripts() {
    ArmourScripts s;
    auto& w = s.block;
    for (int d = 0; d < kGunDirections; ++d) {
        s.gun[d] = w.frame(kArmourGunFrames, kSpriteArmourGun + d, kAttrArmour, 0, 0);
        w.call(waves_bosses_id(kWbArmourGunAim));
        w.go(s.gun[d]);
        s.shell_flight[d] = w.frame_cmd(8, kSpriteArmourShell, 0, kGunFirstDirection + d);
        w.go(s.shell_flight[d]);
    }
    for (int p = 0; p < kArmourParts; ++p)
        s.parts[p] = p == 7 ? s.gun[16 - kGunFirstDirection] : armour_still(w, p == 0 ? kSpriteArmourBody : kSpriteArmourPart + p - 1);
    for (int side = 0; side < 2; ++side) {
        s.plates[side][0] = armour_still(w, kSpriteArmourPlate + 3 * side);
        s.plates[side][1] = armour_still(w, kSpriteArmourPlate + 3 * side + 1);
        // Gone: a last picture, then nothing drawn (the slot stays the boss's).
        s.plates[side][2] = w.frame(8, kSpriteArmourPlate + 3 * side + 2, kAttrArmour, 0, 0);
        const ScriptPos blank = w.frame(60, 0, 0, 0, 0);
        w.go(blank);
    }
    s.wreck = w.call(waves_bosses_id(kWbArmourStampWreck));
    w.frame(30, kSpriteArmourWreck, kAttrArmour, 0, 0);
    const ScriptPos track = w.frame(8, kSpriteArmourWreck, kAttrArmour, 0, 0);
    w.call(waves_bosses_id(kWbArmourStampTrack));
    w.go(track);
    s.wreck_close = w.frame(60, kSpriteArmourWreck, kAttrArmour, 0, 0);
    w.end();
    return s;
}

inline constexpr ArmourScripts armour_scripts = build_armour_scripts();

}  // namespace mira2
