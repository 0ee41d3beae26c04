// Stage 5's fight in the scripted boss game: the background-layer boss,
// whose arena is the stage's first screens. The boss and its seven riding
// parts stand (type 0xC1, parameters 0-14); the player walks up to it and
// has it in view; the boss walks (phase 0), waits to attack (2) while its
// releasing part lets out the two grabbers (type 0xC2), one of which,
// coming down to the floor's grab height, catches the player where he
// stands (18 pixels above it, the other, whose box covers him too, never
// holding him at the same time) and carries him along, never below the
// floor, leaving him on it; it fires its spread (4: a
// muzzle flash and sixteen shots of type 0xC3 in directions stepping by
// one, each of them seen on the screen) and waits after it (6). A hit in
// the middle of the spread makes it flinch and the spread goes on to
// sixteen shots in all. Then the player turns to it and fires at the pad
// until his shots have taken all its hit points: the layer flickers and
// goes (defeat stage 1, then 2), every part, grabber and shot leaves, the
// boss counts itself once and sends the player out of the stage, and the
// walk ends stage 5 into the next.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    // The first attack's (any later one, while the player fires, left out):
    int grabbers = 0;             // grabbers let out
    std::vector<int> spread;      // the spread shots' directions in the order they came
    int flashes = 0;              // muzzle flashes
    int spread_after_flinch = 0;  // spread shots made after the hit in the spread
    bool boss_in_view = false;    // the boss on the screen as its attack began
    // The grabs: the player's y 18 above the holder's at each; frames where
    // a grabber other than the one $1EBF names held him; how far he was
    // carried along; his greatest y in the fight (the floor's 0xC0, never
    // below it); his y as he began to fire (on the floor).
    // Frames where the other grabber's box covered him as he was held.
    int grabs = 0, grabbed_not_18_above = 0, held_by_two = 0, carried = 0, partner_over = 0;
    int deepest = 0, y_on_firing = -1;
    int spread_seen = 0;          // spread shots seen on the screen
    bool shot_down = false;       // its hit points taken by the player's shots
    int points_shot = -1;         // its hit points as he began to fire
    int level = 0;                // the game level $027C
    std::vector<int> defeat;      // the defeat stage $1EB7 at each change
    bool parts_gone = false;      // no type 0xC1, 0xC2 or 0xC3 once the boss ended
    bool sent = false;            // the player's task sent to the walk out of the stage
    uint8_t defeated = 0;         // $1ED7 when the player was sent
    bool ended = false;           // mode 2 with stage 6
    std::string log;
};

namespace layer {

constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E, kPlayerResume = 0x043E, kMode = 0x0278, kStage = 0x028D;
constexpr uint32_t kPhase = 0x36, kGrabberId = 0x27, kGrabberHolds = 0x28;
constexpr uint32_t kLevel = 0x027C;
constexpr uint8_t kOnScreen = 0x40;
constexpr uint8_t kSpreadPhase = 4, kAfterSpread = 6;

struct Watch {
    uint32_t boss = 0;
    std::set<uint32_t> seen;       // the grabbers and shots already counted
    std::set<uint32_t> spread;     // the first spread's shots in play
    std::set<uint32_t> on_screen;  // those already seen on the screen
    uint8_t holder = 0;
    int held_from_x = -1;          // the player's x as the grab began
    bool first_attack_over = false;  // the wait after the first spread ended
};

// One frame; the boss's phase, the new grabbers and shots, a grab, the
// defeat stage looked at after it.
inline void step(LayerFight& f, Watch& w) {
    frame();
    const auto gone = [](uint32_t q) {
        return wram(q) == 0 || (wram(q + obj::kType) != kGrabberType && wram(q + obj::kType) != kLayerBossShotType);
    };
    std::erase_if(w.seen, gone);
    std::erase_if(w.spread, gone);
    std::erase_if(w.on_screen, gone);
    for (uint8_t type : {kGrabberType, kLayerBossShotType})
        for (uint32_t q : live(type)) {
            if (!w.seen.insert(q).second || w.first_attack_over) continue;
            if (type == kGrabberType) ++f.grabbers;
            else if (wram(q + obj::kParameter) != 0) ++f.flashes;
            else {
                f.spread.push_back(wram(q + obj::kDirection));
                w.spread.insert(q);
            }
        }
    for (uint32_t q : live(kLayerBossShotType, 0))
        if ((wram(q + obj::kRunFlags) & kOnScreen) != 0 && w.spread.count(q) != 0 && w.on_screen.insert(q).second)
            ++f.spread_seen;
    if (wram(w.boss) != 0 && wram(w.boss + obj::kType) == kLayerBossType) {
        const int phase = wram(w.boss + kPhase);
        if (f.phases.empty() || f.phases.back() != phase) {
            if (!f.phases.empty() && f.phases.back() == kAfterSpread) w.first_attack_over = true;
            if (phase == 2 && !f.boss_in_view) f.boss_in_view = (wram(w.boss + obj::kRunFlags) & kOnScreen) != 0;
            f.phases.push_back(phase);
            f.log += " " + std::to_string(phase);
        }
    }
    const uint8_t holder = wram(kGrabberHolding);
    const std::vector<uint32_t> grabbers = live(kGrabberType);
    if (holder != 0 && holder != w.holder) {
        ++f.grabs;
        w.held_from_x = word(kPlayerX);
        for (uint32_t g : grabbers)
            if (wram(g + kGrabberId) == holder && word(g + obj::kY) - word(kPlayerY) != 18) ++f.grabbed_not_18_above;
    }
    if (holder != 0) f.carried = std::max(f.carried, std::abs(word(kPlayerX) - w.held_from_x));
    if (f.defeat.empty() || f.defeat.back() == 0) f.deepest = std::max<int>(f.deepest, word(kPlayerY));
    // A grabber whose path ended gives $1EBF up in its last frame, its
    // holding flag left as it goes: only one holding while $1EBF names the
    // other counts.
    for (uint32_t g : grabbers)
        if (holder != 0 && wram(g + kGrabberId) != holder) {
            if (wram(g + kGrabberHolds) != 0) ++f.held_by_two;
            // Its grab box: player x in x - 0x17 .. x + 0x18, y in y - 0x13 .. y - 0x0C.
            const uint16_t dx = static_cast<uint16_t>(word(g + obj::kX) + 0x18 - word(kPlayerX));
            const uint16_t dy = static_cast<uint16_t>(word(kPlayerY) + 0x13 - word(g + obj::kY));
            if (dx < 0x30 && dy < 8) ++f.partner_over;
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
    // The player walks up to the boss, two pixels a frame, to x 0x100 (the
    // view following him); when the grabbers come out he steps under them
    // (right below their spot: they sweep out to either side and glide
    // back level at his height, meeting there, so that the first to run
    // grabs him as the other comes too), and stands.
    for (int n = 0; n < 2400 && live(kGrabberType).empty(); ++n) {
        if (word(kPlayerX) < 0x100) set_word(kPlayerX, static_cast<uint16_t>(word(kPlayerX) + 2));
        step(f, w);
    }
    if (const uint32_t g = first_live(kGrabberType, 0); g != 0)
        set_word(kPlayerX, word(g + obj::kX));
    // Through the attack wait into the spread; half of it fired, a hit
    // (the hit state, its points left as they are).
    for (int n = 0; n < 2400 && !(wram(w.boss + kPhase) == kSpreadPhase && f.spread.size() >= 8); ++n) step(f, w);
    const size_t before = f.spread.size();
    *wram7e(w.boss) = 0x8C;
    f.log += " hit";
    for (int n = 0; n < 600 && wram(w.boss + kPhase) != kAfterSpread; ++n) step(f, w);
    f.spread_after_flinch = static_cast<int>(f.spread.size() - before);
    // Shot down: the player turns to the boss and fires (CIRCLE) until its
    // hit points are gone; then the defeat, the parts' end, the player sent
    // out, the walk. Emptied, should his shots not end it.
    for (int n = 0; n < 20; ++n) step(f, w);
    f.points_shot = wram(w.boss + obj::kHitPoints);
    f.y_on_firing = word(kPlayerY);
    f.level = wram(kLevel) & 3;
    if (word(w.boss + obj::kX) < word(kPlayerX)) {
        console::test::pad_press(console::ctrl::kLeft, vcount() + 1, 2);
        for (int n = 0; n < 4; ++n) step(f, w);
    }
    for (int n = 0; n < 1800 && f.defeat.back() == 0; ++n) {
        if (n % 4 == 0) console::test::pad_press(console::ctrl::kCircle, vcount() + 1, 2);
        step(f, w);
    }
    f.shot_down = f.defeat.back() != 0;
    if (!f.shot_down) {
        *wram7e(w.boss + obj::kHitPoints) = 0;
        *wram7e(w.boss) = 0x8C;
    }
    f.log += f.shot_down ? " shot down" : " emptied";
    for (int n = 0; n < 900 && !f.sent; ++n) step(f, w);
    step(f, w);
    f.parts_gone = live(kLayerBossType).empty() && live(kGrabberType).empty() && live(kLayerBossShotType).empty();
    f.ended = until([] { return wram(kMode) != 4; }, 900) && wram(kMode) == 2 && wram(kStage) == 6;
}

}  // namespace morevant::test::boss_game
