// Stage 5's fight in the scripted boss game: the background-layer boss.
// The boss and its seven riding parts stand (type 0xC1, parameters 0-14);
// the boss walks (phase 0), waits to attack (2) while its releasing part
// lets out the two grabbers (type 0xC2), fires its spread (4: a muzzle flash
// and sixteen shots of type 0xC3 in directions stepping by one) and waits
// after it (6). A hit in the middle of the spread makes it flinch and the
// spread goes on to sixteen shots in all; emptied of hit points, the layer
// flickers and goes (defeat stage 1, then 2), every part, grabber and shot
// leaves, the boss counts itself once and sends the player out of the
// stage, and the walk ends stage 5 into the next.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"
#include "games/morevant/program/player/player_leave_stage.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/program/boss_game_slots.h"

namespace morevant::test::boss_game {

struct LayerFight {
    std::vector<int> parameters;  // the boss and its parts' parameters, in slot order
    bool boss_lowest = false;     // the boss in the lowest slot of the eight
    std::vector<int> phases;      // the boss's phase byte +0x36 at each change
    int grabbers = 0;             // grabbers let out
    std::vector<int> spread;      // the spread shots' directions in the order they came
    int flashes = 0;              // muzzle flashes
    int spread_after_flinch = 0;  // spread shots made after the hit in the spread
    // A grab, where one comes: the player's y 18 above the holder's.
    int grabs = 0, grabbed_not_18_above = 0;
    std::vector<int> defeat;      // the defeat stage $1EB7 at each change
    bool parts_gone = false;      // no type 0xC1, 0xC2 or 0xC3 once the boss ended
    bool sent = false;            // the player's task sent to the walk out of the stage
    uint8_t defeated = 0;         // $1ED7 when the player was sent
    bool ended = false;           // mode 2 with stage 6
    std::string log;
};

namespace layer {

constexpr uint32_t kPlayerY = 0x045E, kPlayerResume = 0x043E, kMode = 0x0278, kStage = 0x028D;
constexpr uint32_t kPhase = 0x36, kGrabberId = 0x27;
constexpr uint8_t kSpreadPhase = 4, kAfterSpread = 6;

struct Watch {
    uint32_t boss = 0;
    std::set<uint32_t> seen;  // the grabbers and shots already counted
    uint8_t holder = 0;
};

// One frame; the boss's phase, the new grabbers and shots, a grab, the
// defeat stage looked at after it.
inline void step(LayerFight& f, Watch& w) {
    frame();
    std::erase_if(w.seen, [](uint32_t q) {
        return wram(q) == 0 || (wram(q + obj::kType) != kGrabberType && wram(q + obj::kType) != kLayerBossShotType);
    });
    for (uint8_t type : {kGrabberType, kLayerBossShotType})
        for (uint32_t q : live(type)) {
            if (!w.seen.insert(q).second) continue;
            if (type == kGrabberType) ++f.grabbers;
            else if (wram(q + obj::kParameter) != 0) ++f.flashes;
            else f.spread.push_back(wram(q + obj::kDirection));
        }
    if (wram(w.boss) != 0 && wram(w.boss + obj::kType) == kLayerBossType) {
        const int phase = wram(w.boss + kPhase);
        if (f.phases.empty() || f.phases.back() != phase) {
            f.phases.push_back(phase);
            f.log += " " + std::to_string(phase);
        }
    }
    const uint8_t holder = wram(kGrabberHolding);
    if (holder != 0 && holder != w.holder) {
        ++f.grabs;
        for (uint32_t g : live(kGrabberType))
            if (wram(g + kGrabberId) == holder && word(g + obj::kY) - word(kPlayerY) != 18) ++f.grabbed_not_18_above;
    }
    w.holder = holder;
    const int defeat = wram(kLayerBossDefeat);
    if (f.defeat.empty() || f.defeat.back() != defeat) f.defeat.push_back(defeat);
    const uint32_t resume = word(kPlayerResume) | uint32_t{wram(kPlayerResume + 2)} << 16;
    if (!f.sent && resume == code_address_of(xr_player_leave_stage)) {
        f.sent = true;
        f.defeated = wram(boss::kBossesDefeated);
    }
}

}  // namespace layer

inline void fight_the_layer_boss(LayerFight& f) {
    using namespace layer;
    Watch w;
    const std::vector<uint32_t> parts = live(kLayerBossType);
    for (uint32_t q : parts) f.parameters.push_back(wram(q + obj::kParameter));
    w.boss = first_live(kLayerBossType, 0);
    f.boss_lowest = !parts.empty() && w.boss == parts.front();
    if (w.boss == 0) return;
    f.log = " phases";
    // Through the walk and the attack wait into the spread; half of it
    // fired, a hit that leaves it its points but one.
    for (int n = 0; n < 2400 && !(wram(w.boss + kPhase) == kSpreadPhase && f.spread.size() >= 8); ++n) step(f, w);
    const size_t before = f.spread.size();
    *wram7e(w.boss + obj::kHitPoints) = 1;
    *wram7e(w.boss) = 0x8C;
    f.log += " hit";
    for (int n = 0; n < 600 && wram(w.boss + kPhase) != kAfterSpread; ++n) step(f, w);
    f.spread_after_flinch = static_cast<int>(f.spread.size() - before);
    // Emptied: the defeat, the parts' end, the player sent out, the walk.
    for (int n = 0; n < 20; ++n) step(f, w);
    *wram7e(w.boss + obj::kHitPoints) = 0;
    *wram7e(w.boss) = 0x8C;
    f.log += " defeated";
    for (int n = 0; n < 900 && !f.sent; ++n) step(f, w);
    step(f, w);
    f.parts_gone = live(kLayerBossType).empty() && live(kGrabberType).empty() && live(kLayerBossShotType).empty();
    f.ended = until([] { return wram(kMode) != 4; }, 900) && wram(kMode) == 2 && wram(kStage) == 6;
}

}  // namespace morevant::test::boss_game
