// The idle attract cycle as the module runs it with nobody at the pads: the
// title and the high-score table take turns, each followed by a demo play of
// a normal stage on the recorded input of its demo script (the title's at
// stage 1 from its start, the table's at stage 2 from section 3); the demo
// ends through the player's miss when an enemy hits the ship, and the cycle
// goes on. The task slots in use follow the game's slot
// table: the game flow and the frame task always, the play tasks during a
// demo, the escorts', the blinking message's and the stage intro's for a
// while.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/tests/module_fixture.h"

namespace {

using namespace vantrel;

// One demo as the probe saw it.
struct Demo {
    int stage = -1, section = -1;
    bool after_title = false;
    int frames = 0;
    std::set<int> always;        // slots alive at every frame of the demo
    std::set<int> sometimes;     // slots alive at some frame
    std::set<int> not_always;    // slots missing at some frame
    std::set<uint8_t> xs;        // the ship's x positions
    bool shot_in_flight = false;
    int frames_to_next_screen = -1;  // from the hit to the next attract screen
};

struct Seen {
    std::vector<Demo> demos;
    std::vector<char> screens;  // 'T' title, 'H' high-score table, in order
    bool flow_and_frame_always = true;
    bool demo_flag_outside_demo = false;
};

Seen g_seen;

bool shows(const uint8_t* block) {
    for (const uint8_t* p = block + 1; *p != 0; p += 3 + p[0]) {
        const auto address = static_cast<uint16_t>(p[1] | p[2] << 8);
        for (int i = 0; i < p[0]; ++i)
            if (*text_cell(static_cast<uint16_t>(address + kLineStep * i)) != p[3 + i]) return false;
    }
    return true;
}

std::set<int> alive() {
    std::set<int> s;
    for (int slot = 0; slot < kTaskSlots; ++slot)
        if (slot != vantrel_test::kProbeSlot && task_is_alive(slot)) s.insert(slot);
    return s;
}

[[noreturn]] void probe() {
    uint8_t cycles = attract_count;
    Demo* demo = nullptr;
    bool screen_noted = true;
    int since_hit = -1;
    char last_screen = 0;
    for (;;) {
        task_sleep(1);
        const std::set<int> now = alive();
        if (now.count(6) == 0 || now.count(16) == 0) g_seen.flow_and_frame_always = false;
        if (attract_count != cycles) {
            cycles = attract_count;
            screen_noted = false;
        }
        if (!screen_noted && title_ready == 1) {
            if (shows(data::kTitleMessage)) last_screen = 'T', screen_noted = true;
            if (shows(data::kTableHeading)) last_screen = 'H', screen_noted = true;
            if (screen_noted) {
                g_seen.screens.push_back(last_screen);
                if (demo_running != 0) g_seen.demo_flag_outside_demo = true;
                if (since_hit >= 0 && !g_seen.demos.empty()) g_seen.demos.back().frames_to_next_screen = since_hit;
                since_hit = -1;
            }
        }
        if (since_hit >= 0) ++since_hit;
        // A demo begins when its stage has started the enemy object task.
        if (demo == nullptr && demo_running == 1 && now.count(1) != 0 && since_hit < 0) {
            g_seen.demos.push_back(Demo{});
            demo = &g_seen.demos.back();
            demo->stage = stage_index;
            demo->section = scroll_section;
            demo->after_title = last_screen == 'T';
            demo->always = now;
        }
        if (demo == nullptr) continue;
        ++demo->frames;
        std::set<int> kept;
        std::set_intersection(demo->always.begin(), demo->always.end(), now.begin(), now.end(),
                              std::inserter(kept, kept.begin()));
        for (int s : demo->always)
            if (now.count(s) == 0) demo->not_always.insert(s);
        demo->always = kept;
        demo->sometimes.insert(now.begin(), now.end());
        for (int s = 0; s < kTaskSlots; ++s)
            if (now.count(s) == 0 && demo->sometimes.count(s) != 0) demo->not_always.insert(s);
        demo->xs.insert(player_x);
        for (int i = 0; i < 3; ++i)
            if ((player_shots[i].flags & kShotInFlight) != 0) demo->shot_in_flight = true;
        // The demo ends when an enemy hits the ship.
        if ((player_dying & 1) != 0) {
            demo = nullptr;
            since_hit = 0;
        }
    }
}

class IdleAttract : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_seen = Seen{};
        vantrel_test::run_module(harness::temp_dir("vantrel_attract"), 4200, probe);
    }
};

TEST_F(IdleAttract, TitleAndTableTakeTurnsEachWithItsDemo) {
    ASSERT_GE(g_seen.screens.size(), 3u);
    EXPECT_EQ(std::string(g_seen.screens.begin(), g_seen.screens.begin() + 3), "THT");
    ASSERT_GE(g_seen.demos.size(), 2u);
    const Demo& title = g_seen.demos[0];
    const Demo& table = g_seen.demos[1];
    EXPECT_TRUE(title.after_title);
    EXPECT_EQ(title.stage, 0);
    EXPECT_EQ(title.section, 0);
    EXPECT_FALSE(table.after_title);
    EXPECT_EQ(table.stage, 1);
    EXPECT_EQ(table.section, 3);
}

// Both demos fly long enough to show the game on their recorded input.
TEST_F(IdleAttract, TheDemoFliesOnItsRecordedInput) {
    ASSERT_GE(g_seen.demos.size(), 2u);
    for (const Demo& d : {g_seen.demos[0], g_seen.demos[1]}) {
        SCOPED_TRACE(testing::Message() << "the demo of stage " << d.stage);
        EXPECT_GT(d.frames, 300);
        EXPECT_GT(d.xs.size(), 10u) << "the ship moves about with no pad pressed";
        EXPECT_TRUE(d.shot_in_flight) << "the demo fires";
    }
}

TEST_F(IdleAttract, TheDemoEndsThroughTheMissAndTheCycleGoesOn) {
    ASSERT_GE(g_seen.demos.size(), 2u);
    for (const Demo& d : {g_seen.demos[0], g_seen.demos[1]}) {
        // The explosion, 90 frames, then 64 more before the next screen.
        EXPECT_GT(d.frames_to_next_screen, 90 + 64);
        EXPECT_LT(d.frames_to_next_screen, 90 + 64 + 160);
    }
    EXPECT_FALSE(g_seen.demo_flag_outside_demo) << "on a title or table screen START opens the play menu";
}

TEST_F(IdleAttract, SlotsInUseFollowTheSlotTable) {
    EXPECT_TRUE(g_seen.flow_and_frame_always) << "slots 6 and 16 run all the time";
    ASSERT_GE(g_seen.demos.size(), 2u);
    const std::set<int> play = {0, 1, 3, 4, 9, 12};
    const std::set<int> allowed = {0, 1, 2, 3, 4, 6, 9, 12, 13, 14, 16};
    for (const Demo& d : {g_seen.demos[0], g_seen.demos[1]}) {
        for (int s : play) EXPECT_EQ(d.always.count(s), 1u) << "slot " << s << " runs through the demo";
        for (int s : d.sometimes) EXPECT_EQ(allowed.count(s), 1u) << "slot " << s << " is not in the slot table";
        EXPECT_EQ(d.sometimes.count(14), 1u) << "the stage intro runs";
    }
    // In the title's demo, longer than the stage intro and the take-off (which
    // brings the escorts' task in), both run for a while.
    for (int s : {2, 14}) {
        EXPECT_EQ(g_seen.demos[0].sometimes.count(s), 1u) << "slot " << s;
        EXPECT_EQ(g_seen.demos[0].not_always.count(s), 1u) << "slot " << s << " runs for a while";
    }
    EXPECT_EQ(g_seen.demos[0].always.count(13), 1u) << "the title's message blinks through its demo";
    EXPECT_EQ(g_seen.demos[1].sometimes.count(13), 0u) << "the table's demo has no blinking message";
}

}  // namespace
