// Whole rounds of character 0 through the fight task's round step, with the
// real modules, boxes, hit resolution and reactions: the projectile of a
// pad-driven fighter striking an idle one, and two computer fighters at
// level 31 fighting to a knock-out alike from one seed.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/fight/bout_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kRight = 0x2000, kLightPunch = 0x80;
constexpr uint8_t kSparkType = 32;

// Down, down-forward, forward with a punch: the projectile flies at the idle
// fighter 200 pixels away and strikes it. Both the projectile and the struck
// fighter stop 14 frames, a spark (effect type 32) of the blow's strength
// shows, and the thrower scores the hit's score-table entry.
TEST_F(BoutTest, ThePadDrivenProjectileStrikesTheIdleFighter) {
    round_begin(1, 1, 0x1234);
    fight_frame();  // both fighters start: their modules, the activation
    ASSERT_EQ(fighters[0].phase(), 1);
    ASSERT_EQ(fighters[1].phase(), 1);
    const uint16_t presses[] = {kDown, kDown | kRight, kRight | kLightPunch, 0};
    for (uint16_t held : presses) {
        pad_states[0].held = held;
        fight_frame();
    }
    const EffectObject* shot = nullptr;
    for (int n = 0; n < 60 && shot == nullptr; ++n) {
        for (const EffectObject& p : projectile_pool)
            if (p.in_use) shot = &p;
        if (shot == nullptr) fight_frame();
    }
    ASSERT_NE(shot, nullptr) << "the throw pose released the projectile";
    EXPECT_EQ(fighters[0].own_projectile.get(), shot);
    const int32_t score_before = fighters[0].score;
    FighterRecord& dummy = fighters[1];
    int frames = 0;
    while (dummy.vitality == kFullVitality && frames < 200) fight_frame(), ++frames;
    ASSERT_LT(dummy.vitality, kFullVitality) << "struck within 200 frames";
    EXPECT_EQ(dummy.hit_stop, 14);
    EXPECT_EQ(shot->hit_stop, 14);
    EXPECT_EQ(dummy.hit_kind, 1) << "struck by a projectile";
    EXPECT_EQ(dummy.hit_dir, shot->facing);
    const EffectObject* spark = live_effect(kSparkType);
    ASSERT_NE(spark, nullptr) << "the hit spark";
    EXPECT_EQ(spark->sub_type, dummy.hit_strength);
    EXPECT_EQ(spark->owner.get(), &fighters[0]);
    EXPECT_EQ(fighters[0].score - score_before, int32_t(score_table[hit_score_entries[0]]))
        << "the projectile's class-0 blow";
    EXPECT_EQ(fighters[1].score, 0);
    // The struck fighter takes the blow up in its next frames: a hit
    // reaction, and the projectile is gone.
    for (int n = 0; n < 20; ++n) fight_frame();
    EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    EXPECT_EQ(dummy.vitality, dummy.vitality_seen);
}

// Two computer fighters at level 31 from a fixed seed: one is knocked out
// within the bound; its fall ends with it finished, the round has a winner,
// whose victory pose raised win_pose_flag. A second run from the same seed
// gives the same records and the same random draws in every frame.
struct Frame {
    uint32_t hash;
    int draws;
    bool operator==(const Frame& o) const { return hash == o.hash && draws == o.draws; }
};
struct Bout {
    std::vector<Frame> frames;
    int knock_out_frame = -1;
    int loser = -1;
};

constexpr int kBoutFrames = 12000;  // 200 seconds of frames

Bout computer_bout(uint16_t seed) {
    BoutTest::round_begin(0, 0, seed);
    Bout b;
    for (int n = 0; n < kBoutFrames && game_flow.step == 5; ++n) {
        const uint16_t before = random_state;
        fight_frame();
        b.frames.push_back({BoutTest::records_hash(), BoutTest::draws_since(before)});
        if (b.knock_out_frame < 0) {
            for (int s = 0; s < 2; ++s)
                if (fighters[s].vitality < 0) b.knock_out_frame = n, b.loser = s;
        }
    }
    return b;
}

TEST_F(BoutTest, TwoComputerFightersAtLevel31FightToTheSameKnockOut) {
    play_kind = 2;  // computer fighters at level 31
    const Bout first = computer_bout(0x2D5);
    ASSERT_GE(first.knock_out_frame, 0) << "a fighter fell below 0 within " << kBoutFrames << " frames";
    EXPECT_NE(game_flow.step, 5) << "the round settled";
    const FighterRecord& loser = fighters[first.loser];
    const FighterRecord& winner = fighters[1 - first.loser];
    EXPECT_EQ(loser.finished, 1) << "the knock-out's fall ended";
    EXPECT_EQ(loser.phase(), 2);
    EXPECT_EQ(round_work.round_winner, 2 - first.loser) << "1 side 0 won, 2 side 1";
    EXPECT_EQ(winner.finished, 1);
    EXPECT_EQ(win_pose_flag, 1) << "the winner's victory pose";
    EXPECT_EQ(winner.image / 16, 41) << "in one of its victory poses";
    EXPECT_EQ(ai_last_data_error, AiDataError::none);
    int draws = 0;
    for (const Frame& f : first.frames) draws += f.draws;
    EXPECT_GT(draws, 0);

    const Bout second = computer_bout(0x2D5);
    EXPECT_EQ(second.knock_out_frame, first.knock_out_frame);
    EXPECT_EQ(second.loser, first.loser);
    EXPECT_TRUE(second.frames == first.frames) << "the same records and draws in every frame";
    const Bout other = computer_bout(0x2D6);
    EXPECT_FALSE(other.frames == first.frames) << "another seed, another fight";
}

}  // namespace
}  // namespace galvo
