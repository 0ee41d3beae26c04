// What a play leaves in the object area, marked as its own, for the tests
// of what the next play starts with: shots of the players and of the mega
// crash in flight, objects in the pools and a scene slot, the blocker
// pointers; and a count of what of it is still there.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/shots/weapons.h"

namespace mira2_test {

constexpr uint8_t kLastPlayLevel = 0xEE;  // a level no weapon fires at
constexpr int16_t kLastPlayParam = 0x7A5A;

// A bullet of player 1 and one of player 3 in flight, the mega crash's first
// record live, an object in pool A, one in pool B and one in a scene slot,
// and the blocker pointers set, each marked as the last play's.
inline void last_play_leaves() {
    using namespace mira2;
    for (PlayerShot* s : {&player_shots(0)[3], &player_shots(2)[7], &crash_records()[0]}) {
        shot_init(*s, gun_template);
        s->life = 250;
        s->level = kLastPlayLevel;
        s->vx = 256;
    }
    ObjectArea& a = game_state.objects;
    for (GameObject* o : {&a.pool_a[5], &pool_b(a)[2], &scene_slots(a)[1]}) {
        o->head.state = kObjActive;
        o->head.param = kLastPlayParam;
    }
    a.blockers[0] = &a.pool_a[5];
    a.blockers[1] = &a.pool_a[6];
}

// What of the last play is still there.
struct LastPlayLeft {
    int shots = 0, objects = 0, blockers = 0;
};
inline LastPlayLeft last_play_left() {
    using namespace mira2;
    LastPlayLeft l;
    for (const PlayerShot& s : game_state.shots.records) l.shots += s.state != kShotFree && s.level == kLastPlayLevel;
    ObjectArea& a = game_state.objects;
    for (const GameObject& o : a.pool_a) l.objects += o.head.state != kObjFree && o.head.param == kLastPlayParam;
    for (const GameObject& o : a.pool_b_run) l.objects += o.head.state != kObjFree && o.head.param == kLastPlayParam;
    for (GameObject* b : a.blockers) l.blockers += b == &a.pool_a[5] || b == &a.pool_a[6];
    return l;
}

}  // namespace mira2_test
