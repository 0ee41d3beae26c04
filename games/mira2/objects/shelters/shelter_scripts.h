// The troop shelters' scripts (our own pictures): the shelter's release
// loop and its death, the pop-out soldier's climb by direction and its
// companion's held frame, and the soldier spawn point's one release.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/shelters_ids.h"

namespace mira2 {

constexpr int kShelterReleasePeriod = 60;
constexpr int kShelterRuinDelay = 16;
constexpr int kPopupClimbFrames = 6;
constexpr int kSoldierPointHold = 60;
constexpr int kSpritePopup = 0x700, kSpriteCompanion = 0x710;
constexpr int kAttrPopup = 0x1100;

struct ShelterScripts {
    ScriptWriter<200> block{shelters_id(kShelterBlock)};
    ScriptPos shelter = 0;       // 60 frames, a release, again
    ScriptPos death = 0;         // the ruin's second stamp, then the way off the screen
    std::array<ScriptPos, 4> popup{};  // by direction / 8: three climbing frames, then the soldier
    ScriptPos companion = 0;
    ScriptPos soldier_point = 0;  // a soldier, 60 frames, the record free again, the end
};

constexpr ShelterScripts build_shelter_scripts() {
    ShelterScripts s;
    auto& w = s.block;
    s.shelter = w.frame(kShelterReleasePeriod, 0, 0, 0, 0);
    w.call(shelters_id(kShelterRelease));
    w.go(s.shelter);
    s.death = w.frame(kShelterRuinDelay, 0, 0, 0, 0);
    w.call(shelters_id(kShelterRuinStamp));
    const ScriptPos exit = w.frame(1, 0, 0, 0, 0);
    w.call(shelters_id(kShelterExitCheck));
    w.go(exit);
    for (int d = 0; d < 4; ++d) {
        s.popup[d] = w.frame(kPopupClimbFrames, kSpritePopup + d * 3, kAttrPopup, 0, 0);
        w.frame(kPopupClimbFrames, kSpritePopup + d * 3 + 1, kAttrPopup, 0, 0);
        w.frame(kPopupClimbFrames, kSpritePopup + d * 3 + 2, kAttrPopup, 0, 0);
        w.call(shelters_id(kPopupBecomeSoldier));
    }
    s.companion = w.frame(255, kSpriteCompanion, kAttrPopup, 0, 0);
    w.go(s.companion);
    s.soldier_point = w.call(shelters_id(kSoldierPointEmit));
    w.frame(kSoldierPointHold, 0, 0, 0, 0);
    w.call(shelters_id(kSoldierPointRelease));
    w.end();
    return s;
}

inline constexpr ShelterScripts shelter_scripts = build_shelter_scripts();

}  // namespace mira2
