// The goal token (type 89) and its banners (type 90) in runs of the
// program: the 64-frame glide and the landing by the y rule, taking it only
// once landed (and neither while $14CC is set nor while the player is
// down), what taking it records and reports, each stage's follow-up (the
// stage-end window on stage 0, the window sweep's task on stage 1, the
// curtain on stage 6, the ending object or the special end on stage 8), the
// banners that follow it and its score; the steps of its approach from the
// distances (17 bits kept) and the banner's place on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/stage_end/curtain.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/program/stage_end/stage_end_window.h"
#include "games/morevant/tests/stage_end/stage_end_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kStartX = 0x0100, kStartY = 0x0080;
constexpr uint32_t kScoreTable = 0xA783, kMotionXLow = 0xB2CE, kMotionYLow = 0xB3AC, kMotionYMid = 0xB362,
                   kMotionYHigh = 0xB318, kMotionAccel = 0xB3F6;

struct TokenCase {
    uint8_t stage = 0;
    uint8_t loop = 0;
    uint8_t prize = 0;
    uint8_t banner_select = 0;
    uint8_t all_clear = 0;
    uint8_t reached = 0;
    uint16_t target_x = 0x0140, target_y = 0x00A0;
    int32_t velocity_y = 0;    // the thrown motion (entry 0x2C), 8.8
    uint8_t lock = 0;          // $14CC at the start
    uint8_t player_down = 0;   // $044A at the start
};
TokenCase g;

// The token's ROM: its target, its player box (16 x 16), its motion, score
// entry 0x57 = 50, stage 0's window record and the curtain's stage-6 record.
void token_rom() {
    // The entry of the stage, the next one on stage 8 with the prize 0x0E.
    const uint32_t entry = g.stage + (g.stage == 8 && (g.prize & 0x0E) == 0x0E ? 1u : 0u);
    rom_word(0, kGoalTargets + 4 * entry, g.target_x);
    rom_word(0, kGoalTargets + 4 * entry + 2, g.target_y);
    rom_bytes(0, 0xDA62 + 2 * kGoalTokenType, {16, 16});
    const auto v = static_cast<uint32_t>(g.velocity_y) & 0xFFFFFF;
    rom_byte(0, kMotionXLow + kTokenMotion, 0);
    rom_byte(0, kMotionYLow + kTokenMotion, static_cast<uint8_t>(v));
    rom_byte(0, kMotionYMid + kTokenMotion, static_cast<uint8_t>(v >> 8));
    rom_byte(0, kMotionYHigh + kTokenMotion, static_cast<uint8_t>(v >> 16));
    rom_byte(0, kMotionAccel + kTokenMotion, 0);
    rom_byte(0, kScoreTable + kTokenScore - 1, 5);
    rom_words(0, kWindowRecords, {0x0300, 0x0040, 0xF000});
    rom_words(0, kWindowCopies, {0x0000, 0x0020});
    rom_bytes(0, kCurtainRecords, {0x20, 0x02, 0xC0, 5, 1, 0x00, 0xFF, 0x30});
}

void arm_token() {
    system_task_start(0, 0, 0);
    xr_init_object_slots();
    cells::b(kStageByte) = g.stage;
    cells::b(kLoopCount) = g.loop;
    cells::b(kHeldPrize) = g.prize;
    cells::b(kTokenLock) = g.lock;
    cells::b(0x044A) = g.player_down;
    game_record_progress.second_round = g.all_clear;
    game_record_progress.reached_stage = g.reached;
    game_record_progress.reached_section = 3;
    for (uint32_t i = 0; i < 16; ++i) cells::set_w(0xF400 + 2 * i, 0x0100 + i);
    // The player stands at the target.
    cells::set_w(0x045B, g.target_x);
    cells::set_w(0x045E, g.target_y);
    start_object(kGoalTokenType, 0, kStartX, kStartY);
}

struct Track {
    int started = -1, landed = -1, taken = -1, ended = -1, signal = -1, curtain = -1;
    int released_lock_at = -1;  // frame at which the test clears the locks (-1 never)
    uint16_t landed_x = 0, landed_y = 0;
    uint16_t banner0 = 0;
};
Track t;

void track_token() {
    const uint32_t s = obj::slot(19);
    const int f = frames_run();
    if (t.started < 0 && obj::at(s, obj::kState) != kObjFirstStart) t.started = f;
    if (t.banner0 == 0 && obj::at_w(s, kTokenBanner) != 0) t.banner0 = obj::at_w(s, kTokenBanner);
    if (t.landed < 0 && obj::at(s, obj::kType) == kGoalTokenType && obj::at(s, obj::kHitCode) == kTokenLanded) {
        t.landed = f;
        t.landed_x = obj::at_w(s, obj::kX);
        t.landed_y = obj::at_w(s, obj::kY);
    }
    if (t.taken < 0 && cells::b(kTokensTaken) != 0) t.taken = f;
    if (t.ended < 0 && t.started >= 0 && slot_of_type(kGoalTokenType) == 0) t.ended = f;
    if (t.signal < 0 && cells::b(kStageEndSignal) != 0) t.signal = f;
    const uint32_t curtain = slot_of_type(kCurtainType);
    if (t.curtain < 0 && curtain != 0 && obj::at(curtain, obj::kState) != kObjFirstStart) t.curtain = f;
    if (f == t.released_lock_at) {
        cells::b(kTokenLock) = 0;
        cells::b(0x044A) = 0;
    }
}

class GoalTokenTest : public StageEndRunTest {
protected:
    void play(const TokenCase& setup, int frames, int release_locks_at = -1) {
        g = setup;
        t = {};
        frames_run() = 0;
        stage_end_seen() = {};
        t.released_lock_at = release_locks_at;
        test_program().arm = arm_token;
        test_program().frame_work = track_token;
        // The pad's held byte: UP held selects the kind-2 banner.
        before_pass() = [] { cells::b(kBannerSelect) = g.banner_select; };
        run(frames, token_rom);
    }
};

TEST_F(GoalTokenTest, OnStage0ItGlidesLandsInItsSixtyFifthPassIsTakenThenShowsTheStageEndWindow) {
    play(TokenCase{}, 80);
    ASSERT_GE(t.started, 0);
    EXPECT_EQ(t.landed - t.started, 65) << "a frame for the banner's slot, then 64 steps";
    EXPECT_EQ(t.landed_x, 0x0140);
    EXPECT_EQ(t.landed_y, 0x00A0);
    EXPECT_EQ(t.taken, t.landed) << "the player stood at the target all along: taken at once, not before";
    EXPECT_EQ(cells::b(kTokensTaken), 1);
    EXPECT_EQ(stage_end_seen().events, (std::vector<std::pair<int, int>>{{6, 1}}));
    EXPECT_EQ(game_record_progress.reached_stage, 1);
    EXPECT_EQ(game_record_progress.reached_section, 0);
    EXPECT_EQ(t.ended, t.taken + 1) << "its end routine runs in the next pass";
    // The player's task sent to its stage-clear walk.
    EXPECT_EQ(obj::at_l(obj::slot(0), kObjResume), reference_of(xr_player_stage_clear_walk));
    // The stage-end window: the camera stopped, 16 words copied at $F420.
    EXPECT_EQ(cells::b(kCameraMode), 0xFF);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(cells::w(0xF420 + 2 * i), 0x0100 + i) << i;
    EXPECT_NE(slot_of_type(82), 0u);
    // Score entry 0x57 (50) once; the kind-0 banner gone, a kind-1 banner in its place.
    EXPECT_EQ(cells::b(0x0299), 5);
    EXPECT_EQ(cells::b(0x0298), 0);
    const uint32_t banner = slot_of_type(kBannerType);
    ASSERT_NE(banner, 0u);
    EXPECT_EQ(obj::at(banner, obj::kParameter), 1);
    int banners = 0;
    for (int k = 1; k < kObjectSlots; ++k)
        banners += obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == kBannerType;
    EXPECT_EQ(banners, 1);
}

TEST_F(GoalTokenTest, EachStageStartsItsOwnFollowUp) {
    struct Case {
        const char* name;
        TokenCase setup;
        bool window, curtain, ending, sweep;
        int kind1_banners, kind2_banners;
        std::vector<std::pair<int, int>> events;
        uint8_t reached, all_clear;
    } const cases[] = {
        {"stage 1", {.stage = 1}, false, false, false, true, 1, 0, {{6, 1}}, 2, 0},
        {"stage 5 with $02B8 bit 3", {.stage = 5, .banner_select = 8}, true, false, false, false, 1, 1, {{6, 1}}, 6, 0},
        {"stage 6", {.stage = 6}, false, true, false, false, 1, 0, {{6, 1}}, 7, 0},
        {"stage 8", {.stage = 8, .reached = 5}, false, false, true, false, 0, 0, {{6, 1}, {4, 1}}, 0, 1},
        {"stage 8, a later loop with the prize 0x0E",
         {.stage = 8, .loop = 1, .prize = 0x0E, .all_clear = 1, .reached = 3},
         false, true, false, false, 1, 0, {{6, 1}, {4, 1}}, 9, 1},
    };
    for (const Case& c : cases) {
        static int sweeps = 0;
        static uint8_t sweep_parameter = 0;
        sweeps = 0;
        sweep_parameter = 0;
        test_program().bodies[0x44 / 4] = [] {
            ++sweeps;
            sweep_parameter = cells::b(0x0055 + *reg_y.b);
            system_task_wait(0, 0);
        };
        test_program().types[192].start = [] {
            for (;;) object_task_wait(0, 0);
        };
        play(c.setup, 80);
        EXPECT_EQ(cells::b(kTokensTaken), 1) << c.name;
        EXPECT_EQ(stage_end_seen().events, c.events) << c.name;
        EXPECT_EQ(slot_of_type(82) != 0, c.window) << c.name;
        EXPECT_EQ(slot_of_type(kCurtainType) != 0, c.curtain) << c.name;
        EXPECT_EQ(slot_of_type(192) != 0, c.ending) << c.name;
        EXPECT_EQ(sweeps, c.sweep ? 1 : 0) << c.name;
        if (c.sweep) {
            EXPECT_EQ(sweep_parameter, 2) << c.name;
        }
        int kind[3] = {0, 0, 0};
        for (int k = 1; k < kObjectSlots; ++k) {
            const uint32_t s = obj::slot(k);
            if (obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == kBannerType) ++kind[obj::at(s, obj::kParameter) % 3];
        }
        EXPECT_EQ(kind[0], 0) << c.name;
        EXPECT_EQ(kind[1], c.kind1_banners) << c.name;
        EXPECT_EQ(kind[2], c.kind2_banners) << c.name;
        EXPECT_EQ(game_record_progress.reached_stage, c.reached) << c.name;
        EXPECT_EQ(game_record_progress.second_round, c.all_clear) << c.name;
        EXPECT_EQ(cells::b(0x0299), c.ending ? 0 : 5) << c.name << ": the score only off the ending's path";
    }
}

TEST_F(GoalTokenTest, OnStage6TheCurtainRisesOneFrameLessThanItsCountThenSignals) {
    play({.stage = 6}, 90);
    ASSERT_GE(t.curtain, 0);
    // Its start count v = 5: $1F9F raised after v - 1 = 4 frames of rising.
    EXPECT_EQ(t.signal - t.curtain, 4);
    EXPECT_LE(t.curtain, t.ended) << "started by the token's frame handler";
    EXPECT_EQ(cells::b(kStageEndSignal), 1);
}

TEST_F(GoalTokenTest, ItCannotBeTakenWhileLockedOrWhileThePlayerIsDown) {
    struct Case {
        uint8_t lock, down;
    } const cases[] = {{0, 0x80}, {1, 0}};
    for (const Case& c : cases) {
        play({.lock = c.lock, .player_down = c.down}, 100, 90);
        ASSERT_GE(t.landed, 0);
        EXPECT_EQ(t.taken, 91) << "taken in the pass after the lock went: " << int{c.lock} << " " << int{c.down};
    }
}

TEST_F(GoalTokenTest, ItLandsByTheYRuleAloneBeforeItsXReachesTheTarget) {
    // Descending at 1 pixel a frame besides the half-pixel step: the 32 pixels
    // to the target's height take 22 frames, when x has come 22 of its 64.
    play({.velocity_y = 0x0100}, 40);
    ASSERT_GE(t.landed, 0);
    EXPECT_EQ(t.landed - t.started, 23);
    EXPECT_EQ(t.landed_x, kStartX + 22);
    EXPECT_GE(t.landed_y, 0x00A0);
    EXPECT_EQ(t.taken, -1) << "the player stands at the target, out of the token's box";
}

TEST_F(GoalTokenTest, OnceTheGameIsAllClearedTheReachedStageRisesOnlyOnTheFirstLaterLoop) {
    struct Case {
        uint8_t all_clear, loop, reached_before, reached_after;
    } const cases[] = {{0, 0, 1, 3}, {0, 2, 1, 3}, {1, 1, 1, 3}, {1, 0, 1, 1}, {1, 2, 1, 1}, {0, 0, 5, 5}};
    for (const Case& c : cases) {
        play({.stage = 2, .loop = c.loop, .all_clear = c.all_clear, .reached = c.reached_before}, 80);
        EXPECT_EQ(game_record_progress.reached_stage, c.reached_after)
            << int{c.all_clear} << " " << int{c.loop} << " " << int{c.reached_before};
        EXPECT_EQ(game_record_progress.reached_section, c.reached_after != c.reached_before ? 0 : 3);
    }
}

TEST_F(GoalTokenTest, TheBannerKeepsToTheScrollPositionPlus0x80And0x60) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        cells::set_w(0x15DD, 0x0200);
        cells::set_w(0x15E1, 0x0010);
        start_object(kBannerType, 1, 0, 0);
    };
    static std::vector<std::pair<uint16_t, uint16_t>> seen;
    seen.clear();
    test_program().frame_work = [] {
        const uint32_t s = obj::slot(19);
        seen.emplace_back(obj::at_w(s, obj::kX), obj::at_w(s, obj::kY));
        cells::set_w(0x15DD, cells::w(0x15DD) + 3u);
        cells::set_w(0x15E1, cells::w(0x15E1) + 1u);
    };
    run(6);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], std::make_pair(uint16_t{0x0280}, uint16_t{0x0070})) << "placed by its set-up";
    for (size_t i = 1; i < seen.size(); ++i) {
        const auto n = static_cast<uint16_t>(i);
        EXPECT_EQ(seen[i], std::make_pair(static_cast<uint16_t>(0x0280 + 3 * n), static_cast<uint16_t>(0x0070 + n))) << i;
    }
    EXPECT_EQ(cells::b(0x1F9B), 1);
}

TEST_F(GoalTokenTest, OnStage8TheTokensEndingObjectRunsThroughAndSetsUpTheNextLoop) {
    // The page programs stand in for the ending's pages: each ends in its
    // second frame.
    for (int entry : {0x5C, 0x18, 0x0C})
        test_program().bodies[entry / 4] = [] {
            system_task_wait(1, 1);
            system_task_wait(0, 0);
        };
    play({.stage = 8}, 800);
    EXPECT_EQ(cells::b(kTokensTaken), 1);
    EXPECT_EQ(cells::b(kLoopCount), 1);
    EXPECT_EQ(cells::b(0x0278), 7) << "the area-clear mode";
    EXPECT_EQ(cells::b(0x1F9D), 0);
    EXPECT_EQ(slot_of_type(192), 0u) << "the ending object deleted itself";
    EXPECT_EQ(slot_of_type(kBannerType), 0u) << "no banner follows the ending";
    EXPECT_EQ(live_in_19_to_49(), 0);
    EXPECT_EQ(cells::b(0x0299), 0) << "no score on the ending's path";
}

TEST_F(GoalTokenTest, ABannerSlotTakenAwayBeforeTheTokenEndsIsLeftAlone) {
    // A scene change's clear releases the kind-0 banner's slot while the
    // token flies; its end does not release that slot a second time.
    g = {.stage = 2};
    t = {};
    frames_run() = 0;
    test_program().arm = arm_token;
    test_program().frame_work = [] {
        track_token();
        if (frames_run() == 10) {
            *reg_a.w = t.banner0;
            xr_delete_object_at();
        }
    };
    before_pass() = nullptr;
    run(80, token_rom);
    ASSERT_NE(t.banner0, 0);
    EXPECT_EQ(cells::b(kTokensTaken), 1);
    // Of the 31 general slots only the kind-1 banner's is taken, and the
    // free list holds no slot twice.
    EXPECT_EQ(free_entries(), 30);
    std::vector<uint16_t> listed;
    for (int i = 0; i < free_entries(); ++i) listed.push_back(cells::w(kFreeSlots + 2 * i));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
}

class GoalTokenStepsTest : public RuntimeTest {};

TEST_F(GoalTokenStepsTest, TheStepsAreTheDistancesSeventeenBitsDividedBy64) {
    struct Case {
        uint16_t own, target;
        uint16_t step;
        uint8_t decreasing;
    } const cases[] = {
        {0x0100, 0x0358, 0x0160, 0},  // 600 pixels
        {0x0358, 0x0100, 0x0160, 1},
        {0x0100, 0x0140, 0x0100, 0},  // 64 pixels: one a frame
        {0x0100, 0x0101, 0x0004, 0},
        {0x0100, 0x0100, 0x0001, 0},  // no distance: the least step
        {0x0100, 0x0200, 0x0400, 0},  // 256 pixels
        {0x0100, 0x0300, 0x0001, 0},  // 512: bit 17 lost, nothing left
        {0x0100, 0x0400, 0x0400, 0},  // 768 steps as 256
    };
    for (const Case& c : cases) {
        fresh();
        use_slot(19);
        cells::b(kStageByte) = 2;
        rom_word(0, kGoalTargets + 8, c.target);
        rom_word(0, kGoalTargets + 10, static_cast<uint16_t>(c.target + 0x10));
        obj::set_w(obj::kX, c.own);
        obj::set_w(obj::kY, static_cast<uint16_t>(c.own + 0x10));
        obj::f(obj::kPosX) = 0;
        obj::f(obj::kPosY) = 0;
        xr_goal_token_init();
        EXPECT_EQ(obj::w(kTokenStepX), c.step) << c.own << " " << c.target;
        EXPECT_EQ(obj::w(kTokenStepY), c.step) << c.own << " " << c.target;
        EXPECT_EQ(obj::f(kTokenDirX), c.decreasing);
        EXPECT_EQ(obj::f(kTokenDirY), c.decreasing);
        EXPECT_EQ(obj::w(kTokenTargetX + 1), c.target);
        EXPECT_EQ(obj::f(obj::kRunFlags), 0x90);
    }
}

}  // namespace
}  // namespace morevant::test
