// The stage script and the squad generators, the stage music and the extra
// lives: the game's script page by page, one target a frame and twelve
// frames a page, a generator stopped in the middle of its delay, the delays
// of groups B and E, squads placed in their formations with their squad
// counters, a group still alive holding its generator; the music states; the
// extra-life check's two 16-bit compares, its one-life setting and its limit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/data/squad_formations.h"
#include "games/pellam/program/stage/extra_lives.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/craft/shot_hits.h"
#include "games/pellam/program/stage/stage_music.h"
#include "games/pellam/program/stage/stage_script.h"
#include "games/pellam/tests/program_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

uint8_t* g(int n) { return generator_record(n); }

void next_frame() { set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1)); }

class Generators : public ::testing::Test {
protected:
    void SetUp() override {
        pellam_test::machine_after_reset();
        mem.in_play = 1;
    }
};

TEST_F(Generators, ScriptAsGivenPageByPage) {
    struct Page {
        int first, last;
        uint16_t mask;
        std::vector<uint8_t> params;
    };
    // A sample of the script's rows: each group of pages shares one entry.
    const Page pages[] = {
        {0, 0, 0x00C0, {129, 1}},        {1, 3, 0x00A0, {5, 10}},          {7, 7, 0x0420, {8, 0}},
        {12, 12, 0x0001, {1}},           {17, 17, 0x0200, {0}},            {19, 19, 0x0058, {4, 11, 5}},
        {20, 23, 0x0046, {16, 7, 11}},   {27, 27, 0x0000, {}},             {29, 29, 0x0066, {9, 7, 5, 11}},
        {34, 34, 0x0124, {1, 129, 1}},   {43, 43, 0x0052, {4, 11, 133}},   {45, 47, 0x0064, {7, 5, 3}},
        {57, 60, 0x006C, {1, 8, 129, 1}}, {63, 66, 0x006A, {8, 6, 5, 129}}, {72, 72, 0x0144, {1, 132, 1}},
        {73, 73, 0x0001, {2}},           {82, 83, 0x0200, {1}},            {85, 86, 0x0400, {1}},
    };
    for (const Page& p : pages) {
        for (int n = p.first; n <= p.last; ++n) {
            const uint8_t* e = stage_page(n);
            ASSERT_NE(e, nullptr) << n;
            EXPECT_EQ(be16(e), p.mask) << "page " << n;
            EXPECT_EQ(std::vector<uint8_t>(e + 2, e + 2 + p.params.size()), p.params) << "page " << n;
            if (n > p.first) {
                EXPECT_EQ(e, stage_page(p.first)) << "pages share their entry";
            }
        }
    }
    EXPECT_EQ(stage_page(87), nullptr);
    EXPECT_EQ(stage_page(127), nullptr);
}

TEST_F(Generators, OneTargetAFrameAndStoppedMidCountdown) {
    // gen_b counting its delay, gen_c on; page 19 switches d, h and f on and
    // every other generator off.
    g(kGenB)[gen::kOn] = 1;
    g(kGenB)[gen::kDelay] = 9;
    g(kGenB)[gen::kStep] = 1;
    g(kGenC)[gen::kOn] = 1;
    g(kGenD)[gen::kOn] = 1;  // already on: keeps its state, takes the parameter
    g(kGenD)[gen::kState] = 1;
    mem.camera_x[0] = 19;
    tr_stage_script();  // watch: the entry is taken
    EXPECT_EQ(g(kStageScript)[script::kState], 1);
    EXPECT_EQ(g(kStageScript)[script::kLeft], 12);
    int frames = 0;
    while (g(kStageScript)[script::kState] == 1 && frames < 100) {
        const int target = 1 + frames;
        tr_stage_script();
        ++frames;
        // Only the target of this frame changed so far: the next one is as it was.
        if (target == kGenB) {
            EXPECT_EQ(g(kGenC)[gen::kOn], 1) << "gen_c not yet";
        }
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(g(kGenB)[gen::kOn], 0);
    EXPECT_EQ(g(kGenB)[gen::kStep], 0) << "stopped in its countdown";
    EXPECT_EQ(g(kGenC)[gen::kOn], 0);
    EXPECT_EQ(g(kGenD)[gen::kOn], 1);
    EXPECT_EQ(g(kGenD)[gen::kState], 1);
    EXPECT_EQ(g(kGenD)[gen::kParam], 4);
    EXPECT_EQ(g(kGenH)[gen::kOn], 1);
    EXPECT_EQ(g(kGenH)[gen::kParam], 11);
    EXPECT_EQ(g(kGenF)[gen::kParam], 5);
    EXPECT_EQ(g(kGenSpare)[gen::kOn], 0);
    // The same page again does nothing; the script's delay holds it.
    tr_stage_script();
    EXPECT_EQ(g(kStageScript)[script::kState], 0);
    mem.script_delay = 2;
    mem.camera_x[0] = 20;
    for (int f = 0; f < 127; ++f) {
        next_frame();
        tr_stage_script();
        EXPECT_EQ(g(kStageScript)[script::kState], 0);
    }
}

// Frames from the first run of a generator until it places its squad.
int frames_to_send(int n, uint8_t param, uint8_t* live) {
    uint8_t* r = g(n);
    r[gen::kOn] = 1;
    r[gen::kParam] = param;
    int frames = 0;
    while (r[gen::kState] == 0 && frames < 20000) {
        next_frame();
        switch (n) {
            case kGenB: tr_gen_b(); break;
            case kGenE: tr_gen_e(); break;
            case kGenF: tr_gen_f(); break;
            default: break;
        }
        ++frames;
        if (live != nullptr && frames == 5) *live = 0;  // the last member went
    }
    return frames;
}

TEST_F(Generators, DelaysOfTheSquadGenerators) {
    EXPECT_EQ(frames_to_send(kGenB, 16, nullptr), 480);
    EXPECT_EQ(mem.squad_left_b, 6);
    tr_gen_b();  // the next frame places the squad
    EXPECT_EQ(g(kGenB)[gen::kState], 0);
    EXPECT_EQ(mem.wave_b[obj::kState], 0x80);

    pellam_test::machine_after_reset();
    EXPECT_EQ(frames_to_send(kGenB, 0, nullptr), 256 * 30);

    // A live member holds the count: it starts only after the group is gone.
    pellam_test::machine_after_reset();
    mem.live_b = 1;
    EXPECT_EQ(frames_to_send(kGenB, 2, &mem.live_b), 5 + 60);

    // gen_e: one 32-frame unit, counted from the frame after the load.
    pellam_test::machine_after_reset();
    set_be16(mem.frame_count, 0);
    const int e = frames_to_send(kGenE, 129, nullptr);
    EXPECT_GE(e, 2);
    EXPECT_LE(e, 34);
    EXPECT_EQ(mem.squad_left_e, 6);
}

TEST_F(Generators, SquadsTakeTheirFormationsAndEdges) {
    set_be16(mem.camera_x, 0x1000);
    // Group E from the left with parameter 129.
    g(kGenE)[gen::kParam] = 129;
    tr_send_e();
    for (int i = 0; i < kWaveE; ++i) {
        const uint8_t* r = mem.wave_e + i * kObjectRecordSize;
        EXPECT_EQ(be16(r + obj::kX), 0x1000 - 8);
        EXPECT_EQ(r[obj::kHeading], 1);
        EXPECT_EQ(r[obj::kState], 0x80);
    }
    const uint16_t aim = be16(g(kGenE) + gen::kAim);
    EXPECT_TRUE(aim == 0x50 || aim == 0x90 || aim == 0xD0 || aim == 0x20) << aim;

    // Group H at aggression 0x2C: set 2, formation 6, from the left.
    mem.aggression[0] = 0x2C;
    tr_send_h();
    for (int i = 0; i < kWaveH; ++i) {
        const uint8_t* r = mem.wave_h + i * kObjectRecordSize;
        EXPECT_EQ(r[obj::kY], formations_h[2][6][2 * i]);
        EXPECT_EQ(r[obj::kTimer], formations_h[2][6][2 * i + 1]);
        EXPECT_EQ(r[obj::kTimer2], r[obj::kY]);
        EXPECT_EQ(r[obj::kHeading], 1);
        EXPECT_EQ(be16(r + obj::kX), 0x1000 - 8);
    }

    // Group B: formation (aggression high XOR frame low >> 5) AND 7, from
    // the right, each member with the generator's saved value.
    mem.aggression[0] = 3;
    mem.frame_count[1] = 0x40;  // >> 5 = 2; 3 ^ 2 = 1: Y 0xA0
    g(kGenB)[gen::kSaved] = 0x77;
    tr_send_b();
    const uint8_t delays[6] = {0x00, 0x18, 0x30, 0x48, 0x60, 0x78};
    for (int i = 0; i < kWaveB; ++i) {
        const uint8_t* r = mem.wave_b + i * kObjectRecordSize;
        EXPECT_EQ(r[obj::kY], 0xA0);
        EXPECT_EQ(r[obj::kTimer], delays[i]);
        EXPECT_EQ(be16(r + obj::kX), 0x1000 + 248);
        EXPECT_EQ(r[obj::kSaved], 0x77);
    }

    // Group G: one member, then 12 frames of spacing before the next.
    tr_gen_g_arm();
    EXPECT_EQ(mem.squad_left_g, 4);
    g(kGenG)[gen::kOn] = 1;
    std::vector<int> placed;
    for (int f = 0; f < 60; ++f) {
        const uint8_t before = g(kGenG)[gen::kToSend];
        tr_gen_g();
        if (g(kGenG)[gen::kToSend] != before) placed.push_back(f);
    }
    EXPECT_EQ(placed, (std::vector<int>{0, 13, 26, 39}));
    EXPECT_EQ(mem.wave_g[3 * kObjectRecordSize + obj::kY], 248);
    EXPECT_EQ(g(kGenG)[gen::kState], 0);
}

TEST_F(Generators, FormationsOfGroupFFromTheSetOffset) {
    // Start 2 x (random AND 3) bytes into the set: every start reads six
    // members within the set.
    mem.aggression[0] = 0x10;  // set 1
    for (int k = 0; k < 8; ++k) {
        tr_send_f();
        const uint8_t* first = mem.wave_f;
        bool found = false;
        for (int start = 0; start <= 6; start += 2) found |= first[obj::kY] == formations_f[1][start];
        EXPECT_TRUE(found);
        EXPECT_EQ(mem.wave_f[5 * kObjectRecordSize + obj::kFlag3], 0);
    }
}

// The squad a generator sends pays its bonus on its last member; a member
// hit after that (the counter at 0) wraps the counter to 255 and pays none.
TEST_F(Generators, SquadBonusOnTheLastMemberAndTheWrapAt255) {
    harness::run_console([&] {
        g(kGenB)[gen::kOn] = 1;
        g(kGenB)[gen::kParam] = 1;
        while (g(kGenB)[gen::kState] == 0) {
            next_frame();
            tr_gen_b();
        }
        EXPECT_EQ(mem.squad_left_b, 6);
        tr_gen_b();  // placed
        uint8_t* shot = mem.shots_p1;
        std::vector<uint16_t> actions;
        std::vector<unsigned> scores;
        for (int i = 0; i < 7; ++i) {
            tr_command_queue_clear();
            shot[obj::kState] = 1;
            uint8_t* member = mem.wave_b + (i % kWaveB) * kObjectRecordSize;
            member[obj::kState] = 1;
            cpu.y = shot;
            cpu.x = member;
            mem.pass_player_bit = 0;
            const uint8_t left = mem.squad_left_b;
            tr_shot_hit_wave_b();
            actions.push_back(be16(member + obj::kAction));
            unsigned queued = 0;
            for (int k = 0; k < 4; ++k) {
                const unsigned e = queue_entry(k);
                if ((e >> 8) == 4) queued = queued * 256 + (e & 0xFF);
            }
            scores.push_back(queued);
            EXPECT_EQ(mem.squad_left_b, static_cast<uint8_t>(left - 1)) << i;
        }
        EXPECT_EQ(actions, (std::vector<uint16_t>{0x0200, 0x0200, 0x0200, 0x0200, 0x0200, 0x0204, 0x0200}));
        // Score 22 for each; the last member also the bonus, index 20.
        EXPECT_EQ(scores, (std::vector<unsigned>{22, 22, 22, 22, 22, 22 * 256 + 20, 22}));
        EXPECT_EQ(mem.squad_left_b, 255);
    });
}

// ---------------------------------------------------------------------------
// Stage music.

TEST_F(Generators, MusicStates) {
    harness::run_console([&] {
        struct Case {
            const char* what;
            uint8_t state, stage, flag, scroll;
            uint8_t after;
        };
        const Case cases[] = {
            {"section 24 before the end: stage-end music", 0, 24, 0, 0, 3},
            {"a wall section begins", 0, 5, 1, 0, 1},
            {"both in one frame: ends as 1", 0, 24, 1, 0, 1},
            {"nothing to change", 0, 5, 0, 0, 0},
            {"waits for the hold", 1, 5, 1, 0, 1},
            {"the hold", 1, 5, 1, 1, 2},
            {"held", 2, 5, 1, 1, 2},
            {"resumed: stage music", 2, 5, 0, 0, 0},
            {"stage end stays", 3, 5, 1, 0, 3},
            {"a damaged state runs nothing", 9, 5, 1, 0, 9},
        };
        for (const Case& c : cases) {
            mem.music_state = c.state;
            mem.stage_number = c.stage;
            mem.stage_flag = c.flag;
            mem.scroll_mode = c.scroll;
            tr_music_sequencer();
            EXPECT_EQ(mem.music_state, c.after) << c.what;
        }
    });
}

// ---------------------------------------------------------------------------
// Extra lives.

TEST_F(Generators, ExtraLifeThresholdCompares) {
    harness::run_console([&] {
        static const uint8_t table[12] = {0x00, 0x02, 0x00, 0, 0x00, 0x05, 0x00, 0, 0x00, 0x10, 0x00, 0};
        struct Case {
            const char* what;
            uint8_t score[4];
            uint8_t threshold[3];
            uint8_t step, mode;
            int lives_after;
            uint8_t threshold_after[3];
            uint8_t step_after;
        };
        const Case cases[] = {
            {"equal halves give the life", {0x00, 0x02, 0x00, 0x00}, {0x00, 0x02, 0x00}, 0, 0, 3, {0x00, 0x07, 0x00}, 1},
            {"the second half fails", {0x00, 0x13, 0x00, 0x00}, {0x00, 0x12, 0x50}, 0, 0, 2, {0x00, 0x12, 0x50}, 0},
            {"the second half passes", {0x00, 0x13, 0x50, 0x00}, {0x00, 0x12, 0x50}, 0, 0, 3, {0x00, 0x17, 0x50}, 1},
            {"only one life without bit 0", {0x00, 0x90, 0x00, 0x00}, {0x00, 0x07, 0x00}, 1, 0, 2, {0x00, 0x07, 0x00}, 1},
            {"every later with bit 0", {0x00, 0x90, 0x00, 0x00}, {0x00, 0x07, 0x00}, 1, 1, 3, {0x00, 0x17, 0x00}, 1},
            {"no more from 1,000,000", {0x01, 0x00, 0x00, 0x00}, {0x00, 0x02, 0x00}, 0, 1, 2, {0x00, 0x02, 0x00}, 0},
            {"step 2 needs bit 7", {0x00, 0x90, 0x00, 0x00}, {0x00, 0x07, 0x00}, 2, 1, 2, {0x00, 0x07, 0x00}, 2},
            {"step 2 with bit 7", {0x00, 0x90, 0x00, 0x00}, {0x00, 0x07, 0x00}, 2, 0x80, 3, {0x00, 0x17, 0x00}, 2},
        };
        for (const Case& c : cases) {
            pellam_test::machine_after_reset();
            mem.in_play = 1;
            mem.extend_table = const_cast<uint8_t*>(table);
            mem.extend_mode = c.mode;
            std::memcpy(mem.score_p1, c.score, 4);
            std::memcpy(mem.score_p1 + 4, c.threshold, 3);
            mem.score_p2[0] = c.step;
            mem.score_p1[8] = 2;
            mem.craft_p1[obj::kOwner] = 0;
            set_be16(mem.frame_count, 0x0010);  // a multiple of 8 with bit 3 clear: player 1
            tr_extend_check();
            EXPECT_EQ(mem.score_p1[8], c.lives_after) << c.what;
            EXPECT_EQ(std::vector<uint8_t>(mem.score_p1 + 4, mem.score_p1 + 7),
                      std::vector<uint8_t>(c.threshold_after, c.threshold_after + 3))
                << c.what;
            EXPECT_EQ(mem.score_p2[0], c.step_after) << c.what;
            if (c.lives_after == 3) {
                EXPECT_EQ(queue_entry(0), 0x0C00u) << c.what;
            }
        }
        // Player 2 has the frames with bit 3 set; other frames check nobody.
        pellam_test::machine_after_reset();
        mem.in_play = 1;
        mem.extend_table = const_cast<uint8_t*>(table);
        const uint8_t score[4] = {0x00, 0x05, 0x00, 0x00};
        std::memcpy(mem.score_p2 + 2, score, 4);
        std::memcpy(mem.score_p2 + 6, table, 3);
        mem.craft_p2[obj::kOwner] = 1;
        set_be16(mem.frame_count, 0x0011);
        tr_extend_check();
        EXPECT_EQ(mem.score_p1[9], 0);
        set_be16(mem.frame_count, 0x0018);
        tr_extend_check();
        EXPECT_EQ(mem.score_p1[9], 1);
        EXPECT_EQ(mem.score_p2[9], 1);
        EXPECT_EQ(queue_entry(0), 0x0C01u);
    });
}

}  // namespace
