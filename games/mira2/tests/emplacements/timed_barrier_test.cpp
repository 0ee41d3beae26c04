// The timed barrier of stage index 5: three consecutive slots among the
// first 38 of pool A or nothing, the pylons at their places; which players
// set it off (the nearest one strictly left of it, within 32 pixels); the
// firing cycle's 15, 96 and 60 frames and the watch again; its end past the
// left edge with its pylons.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2TimedBarrier = EmplacementsTest;

constexpr uint8_t kTag = 41;

void spawn(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    // The tag sits in byte 4, and the bytes not listed are zero. The barrier's place comes from
    // the spawn point, not from this record.
    const uint8_t record[10] = {0, 0, 0, 0, kTag};
    spawner_lookup(bunker_ride_id(kTbSpawn))(record);
}

// Holds only if pool A was empty at the spawn, which is why the tests that spawn repeatedly free
// the three slots between cases.
GameObject& barrier() { return pool_a()[0]; }

TEST_F(Mira2TimedBarrier, TheSpawnerNeedsThreeSlotsInARowAmongTheFirst38) {
    const struct {
        int first;
        bool made;
    } cases[] = {{37, false}, {36, false}, {35, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        game_state.objects.spawn_tag = 0;
        // Reset for each case, so the later check for 0 speaks of this spawn alone.
        game_state.objects.spawn_table[kTag][1] = 0;
        pool_a_full_but(c.first, kPoolASlots - c.first);  // only the slots from `first` free
        spawn(300, 200);
        GameObject& b = pool_a()[c.first];
        if (!c.made) {
            for (int i = c.first; i < kPoolASlots; ++i) EXPECT_EQ(pool_a()[i].head.state, kObjFree) << i;
            EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";
            continue;
        }
        EXPECT_EQ(b.head.param, 100);
        EXPECT_EQ(pixels(b.head.x), 300);
        EXPECT_EQ(pixels(b.head.y), 200);
        EXPECT_EQ(b.layer, 255);
        EXPECT_EQ(b.attack, 100);
        EXPECT_EQ(b.touch_w, 8);
        EXPECT_EQ(b.touch_h, 64);
        EXPECT_EQ(b.shot_w, 8);
        EXPECT_EQ(b.shot_h, 64);
        EXPECT_EQ(b.flags, 0x1F);
        const int16_t params[2] = {101, 102};
        // The pylons stand 72 pixels either side of the barrier's y: 272 for the first and 128 for
        // the second, in the two slots right after it.
        const int dy[2] = {72, -72};
        for (int k = 0; k < 2; ++k) {
            const GameObject& p = pool_a()[c.first + 1 + k];
            EXPECT_EQ(p.head.param, params[k]);
            EXPECT_EQ(pixels(p.head.x), 300);
            EXPECT_EQ(pixels(p.head.y), 200 + dy[k]);
            EXPECT_EQ(p.layer, 4);
        }
        for (int i = c.first; i < c.first + 3; ++i) pool_a()[i].head.state = kObjFree;
    }
}

TEST_F(Mira2TimedBarrier, TheNearestPlayerStrictlyLeftOfItWithin32PixelsSetsItOff) {
    struct Player {
        int x;
        uint8_t state;  // 0: not in play
    };
    struct Case {
        const char* what;
        std::vector<Player> players;
        bool fires;
    };
    // With the barrier at 300, distances of 1 to 31 to the left fire and 0 or 32 do not. A player
    // at its very x is passed over and does not block the search: with others at 300 and 285, the
    // one 15 pixels away still sets it off.
    const Case cases[] = {
        {"nobody", {}, false},
        {"at its x", {{300, kPlayerNormal}}, false},
        {"right of it", {{310, kPlayerNormal}}, false},
        {"31 left", {{269, kPlayerNormal}}, true},
        {"32 left", {{268, kPlayerNormal}}, false},
        {"1 left", {{299, kPlayerNormal}}, true},
        {"out of play, close", {{290, 0}}, false},
        {"any state but 0 counts", {{290, 1}}, true},
        {"the nearer of two", {{250, kPlayerNormal}, {280, kPlayerNormal}}, true},
        {"one at its x, one near", {{300, kPlayerNormal}, {285, kPlayerNormal}}, true},
        {"both far", {{200, kPlayerNormal}, {260, kPlayerNormal}, {100, kPlayerNormal}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases list different numbers of players, so one left over from the case before could set
        // the barrier off.
        for (PlayerState& p : game_state.players) p = PlayerState{};
        spawn(300, 200);
        for (size_t i = 0; i < c.players.size(); ++i) {
            PlayerState& p = place_player(static_cast<int>(i), c.players[i].x, 100);
            // The state is written after place_player so that the case's value stands, including 0
            // for a player out of play. The y of 100 against the barrier's 200 shows that only the
            // distance across counts.
            p.head.state = c.players[i].state;
        }
        run_frame();
        EXPECT_EQ(barrier().layer, c.fires ? 4 : 255);
        EXPECT_EQ(barrier().handler_active, c.fires ? kHandlerAnimStep : bunker_ride_id(kTbWatch));
        // Frees the barrier and its pylons so that the next spawn starts at slot 0, where
        // barrier() looks.
        for (int i = 0; i < 3; ++i) pool_a()[i].head.state = kObjFree;
    }
    for (PlayerState& p : game_state.players) p = PlayerState{};
}

TEST_F(Mira2TimedBarrier, ItWarnsFor15FramesHurtsFor96RestsFor60AndWatchesAgain) {
    spawn(300, 200);
    place_player(0, 290, 100);  // far from it across: no contact, but close enough along
    struct Seen {
        uint8_t flags, layer;
        bool watching;
    };
    std::vector<Seen> seen;
    // One cycle lasts 15 + 96 + 60 = 171 frames. Frame 172 watches again and 173 starts the next
    // warning, so 175 frames cover the turn into a second cycle.
    for (int f = 1; f <= 175; ++f) {
        run_frame();
        const GameObject& b = barrier();
        seen.push_back({b.flags, b.layer, b.handler_active == bunker_ride_id(kTbWatch)});
    }
    auto at = [&](int frame) { return seen[frame - 1]; };
    // Frame 1 sets it off: the warning, drawn, still harmless.
    for (int f = 1; f <= 15; ++f) {
        EXPECT_EQ(at(f).flags, 0x1F) << f;
        EXPECT_EQ(at(f).layer, 4) << f;
        EXPECT_FALSE(at(f).watching) << f;
    }
    // Frames 16 to 111 are the 96 armed ones. The flags drop from 31 to 27, a difference of the
    // single bit 4, which comes back for the rest.
    for (int f = 16; f <= 15 + 96; ++f) {
        EXPECT_EQ(at(f).flags, 27) << f;
        EXPECT_EQ(at(f).layer, 4) << f;
    }
    EXPECT_EQ(barrier().attack, 100);
    for (int f = 112; f <= 111 + 60; ++f) {
        EXPECT_EQ(at(f).flags, 31) << f;
        EXPECT_EQ(at(f).layer, 255) << f;
        EXPECT_FALSE(at(f).watching) << f;
    }
    EXPECT_TRUE(at(172).watching) << "watching again after the rest";
    EXPECT_EQ(at(172).layer, 255);
    EXPECT_FALSE(at(173).watching) << "the player still close sets it off again";
    EXPECT_EQ(at(173).layer, 4);
}

TEST_F(Mira2TimedBarrier, ArmedItHurtsAPlayerItTouches) {
    spawn(300, 200);
    // Ten pixels left of the barrier is near enough to set it off, and the shared y brings the
    // player into contact, unlike in the cycle test.
    PlayerState& p = place_player(0, 290, 200);
    p.touch_w = p.touch_h = 8;
    // Health starts at twice the barrier's attack of 100.
    p.health = p.max_health = 200;
    // Fifteen frames are exactly the warning, with the player in contact throughout, so unchanged
    // health shows that contact alone does no harm before frame 16.
    for (int f = 1; f <= 15; ++f) run_frame();
    EXPECT_EQ(p.health, 200) << "the warning does not hurt";
    // Runs nine armed frames and asks only for some loss of health, without fixing the frame on
    // which it comes.
    for (int f = 16; f <= 24; ++f) run_frame();
    EXPECT_LT(p.health, 200) << "armed, the contact hurts";
}

TEST_F(Mira2TimedBarrier, PastTheLeftEdgeItEndsWithItsPylons) {
    spawn(300, 200);
    const struct {
        int x;
        bool left;
    } steps[] = {{-16, true}, {-17, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.x);
        for (int i = 0; i < 3; ++i) pool_a()[i].head.x = fixed(s.x);
        run_frame();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pool_a()[i].head.state != kObjFree, s.left) << i;
    }
}

}  // namespace
