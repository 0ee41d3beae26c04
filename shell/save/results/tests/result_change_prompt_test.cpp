// The results turn prompt: its phases frame by frame in the landscape and the
// rotated display, the title's flights and their trails, the flight back by
// display and leave flag, and the strips' shared scroll.
#include "shell/save/results/result_change_prompt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/save/results/tests/results_test_support.h"

namespace {

using namespace results_test;

// The prompt in a list of its own, updated as the results scene does: the
// pictures first, then the page.
struct PromptRun {
    // Declared before the prompt, so the list outlives it: members are destroyed in reverse order.
    CObjectList objects;
    CResultChangePrompt prompt;
    std::vector<std::pair<int, int>> phases;  // (frame, phase) at each change
    int frame = 0;

    PromptRun() {
        prompt.Init(&objects);
        objects.Append(&prompt);
        prompt.flags |= kListAlive;
    }
    // The prompt is a member, not a heap object, so it is taken out of the list here while both
    // still exist.
    ~PromptRun() { objects.Remove(&prompt); }
    // The frame number is set before the update because recorded sounds carry it. A phase is noted
    // with the frame whose update changed it, so {79, 1} means that update 79 ended in phase 1.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            const int before = prompt.phase;
            frame_number() = ++frame;
            objects.UpdateAll();
            if (prompt.phase != before) phases.push_back({frame, prompt.phase});
        }
    }
    // The limit of 1000 frames turns a prompt that never exits into failed expectations instead of
    // an endless loop.
    void RunToExit() {
        while (prompt.exiting == 0 && frame < 1000) Frames(1);
    }
};

bool alive(const CAnimQuad& q) { return (q.flags & kListAlive) != 0; }

TEST(ResultPrompt, LandscapeTurnsThePictureTwiceThenTheTitleLeaves) {
    run([] {
        PromptRun r;
        CAnimQuad* p = r.prompt.pictures;
        const CAnimQuad& title = p[kResultPromptTitle];
        EXPECT_FLOAT_EQ(title.scale.value, 5.0f);
        EXPECT_EQ(title.angle.value, 0.0f);
        EXPECT_TRUE(alive(title));
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(alive(p[i])) << i;
        EXPECT_GE(r.prompt.texture, kTextureFixedSlots);

        // Phase 1 lasts 30 frames on the first pass, from 79 to 109, but a single frame on the
        // second, from 199 to 200. The exit therefore comes at 200 + 60 + 30 = 290.
        r.RunToExit();
        // 20 frames of zoom, 60 still, 30 of fade-in, then two passes of 60
        // turning and 30 fading.
        EXPECT_EQ(r.phases, (std::vector<std::pair<int, int>>{
                                {79, 1}, {109, 2}, {169, 3}, {199, 1}, {200, 2}, {260, 3}, {290, 4}}));
        // The second entry into phase 1, on frame 199, plays nothing: the sound belongs to the
        // first fade-in.
        EXPECT_EQ(played(), (std::vector<Played>{{13, 0, 0, 79}}));
        EXPECT_FALSE(alive(p[3]));  // the middle picture goes with the exit
        // Positions are offsets from the quad's centre. To bring a centre of (240.5, 136) to (465,
        // 120) the title has to move by (224.5, -16); an offset of 0 is the middle of the screen
        // again.
        EXPECT_EQ(title.position.target, (Vec3{465 - 240.5f, 120 - 136.0f, 0}));
        EXPECT_EQ(title.angle.target, -90.0f);
        EXPECT_EQ(r.prompt.band_alpha.target, 0.0f);
    });
}

TEST(ResultPrompt, TheRotatedDisplayStartsTurnedAndLeavesAfterTheStillness) {
    // The argument after the lambda is the display mode, here 2 for the rotated display.
    run(
        [] {
            PromptRun r;
            const CAnimQuad& title = r.prompt.pictures[kResultPromptTitle];
            EXPECT_EQ(title.angle.value, -90.0f);
            EXPECT_FLOAT_EQ(title.scale.value, 5.0f);
            EXPECT_EQ(title.quad.centre, (Vec3{246.5f, 140, 0}));
            r.RunToExit();
            EXPECT_EQ(r.phases, (std::vector<std::pair<int, int>>{{79, 4}}));
            EXPECT_TRUE(played().empty());  // sound 13 never plays
            for (int i = 0; i < 4; ++i) EXPECT_FALSE(alive(r.prompt.pictures[i])) << i;
            // The exit only starts the title's flight and the fade of the band; 60 more frames let
            // both reach their targets, so values can be compared instead of targets.
            r.Frames(60);
            EXPECT_EQ(r.prompt.band_alpha.value, 0.0f);
            EXPECT_EQ(title.position.value, (Vec3{465 - 246.5f, 120 - 140.0f, 0}));
        },
        2);
}

TEST(ResultPrompt, TrailsFollowTheFlightLateAndStopWhenAtRest) {
    run([] {
        PromptRun r;
        r.RunToExit();
        const int start = r.frame;
        // The trails start fainter the later they follow, in steps of 64 below 255.
        const uint8_t first_alpha[3] = {191, 127, 63};
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(r.prompt.trails[j].color.alpha.value, first_alpha[j]) << j;
            EXPECT_FALSE(r.prompt.trails[j].Idle()) << j;
        }
        // Trail j starts to move on the 4 (j + 1)th frame counted from the one
        // the flight began in, and moves for 33, 36 and 39 frames.
        std::map<int, int> rest_at;
        while (r.frame < start + 80) {
            const Vec3 before[3] = {r.prompt.trails[0].position.value, r.prompt.trails[1].position.value,
                                    r.prompt.trails[2].position.value};
            r.Frames(1);
            for (int j = 0; j < 3; ++j) {
                const bool moved = !(r.prompt.trails[j].position.value == before[j]);
                // The frame the flight began in counts as the first, hence the - 1: trail 0 may
                // move from 3 frames after start, trail 1 from 7 and trail 2 from 11.
                if (r.frame - start < 4 * (j + 1) - 1) {
                    EXPECT_FALSE(moved) << j << " at " << r.frame - start;
                }
                if (!rest_at.count(j) && r.prompt.trails[j].Idle()) rest_at[j] = r.frame - start;
            }
        }
        // This gives 35, 42 and 49. Each trail rests 7 frames after the one before, 4 for its
        // later start and 3 for its longer flight, so the 80 frames above cover them all.
        EXPECT_EQ(rest_at, (std::map<int, int>{{0, 3 + 33 - 1}, {1, 7 + 36 - 1}, {2, 11 + 39 - 1}}));
    });
}

TEST(ResultPrompt, TheFlightBackTurnsUprightUnlessTheGameGoesOnTurned) {
    const struct {
        const char* name;
        int32_t mode;
        uint8_t leaving;
        float angle;
    } cases[] = {
        {"landscape", 3, 0, 0.0f},
        {"rotated, leaving", 2, 1, 0.0f},
        {"rotated, the game goes on", 2, 0, -90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(
            [&] {
                SystemDataRef sd;
                sd->quitRequested = c.leaving;
                PromptRun r;
                r.RunToExit();
                // The flight out has to be over before ShowAgain, so that the flight back starts
                // from the corner.
                r.Frames(60);
                r.prompt.ShowAgain();
                r.Frames(40);
                const CAnimQuad& title = r.prompt.pictures[kResultPromptTitle];
                EXPECT_EQ(title.position.value, (Vec3{0, 0, 0}));
                EXPECT_EQ(title.angle.value, c.angle);
                for (int j = 0; j < 3; ++j) EXPECT_EQ(r.prompt.trails[j].angle.target, c.angle) << j;
                // ZoomOut runs the entrance backwards, to scale 5 and alpha 0 in 20 frames. The
                // title is then invisible but still alive until Hide clears its flag, which is why
                // the scene waits for TitleIdle before hiding it.
                r.prompt.ZoomOut();
                EXPECT_FALSE(r.prompt.TitleIdle());
                r.Frames(20);
                EXPECT_TRUE(r.prompt.TitleIdle());
                EXPECT_FLOAT_EQ(title.scale.value, 5.0f);
                EXPECT_EQ(title.color.alpha.value, 0);
                r.prompt.Hide();
                EXPECT_FALSE(alive(title));
            },
            c.mode);
    }
}

TEST(ResultPrompt, TheStripScrollIsSharedAndWrapsEveryHundredAndEightyDraws) {
    run([] {
        {
            PromptRun r;
            // The scroll moves by one with each Draw, not with updates. The records of each draw
            // are dropped at once so that they do not pile up over the loop.
            for (int i = 0; i < 179; ++i) r.prompt.Draw(), drop_records();
            EXPECT_EQ(result_prompt_scroll(), -179);
            r.prompt.Draw(), drop_records();
            EXPECT_EQ(result_prompt_scroll(), 0);
            for (int i = 0; i < 5; ++i) r.prompt.Draw(), drop_records();
        }
        PromptRun next;
        next.prompt.Draw(), drop_records();
        // Five draws by the first prompt and one by this one: the scroll lives outside the prompt
        // and carries on after its destruction.
        EXPECT_EQ(result_prompt_scroll(), -6);
    });
}

TEST(ResultPrompt, ReleaseGivesTheTextureBack) {
    run([] {
        int32_t slot = -1;
        {
            PromptRun r;
            // The slot number is copied out because the prompt is gone when the slot is checked; a
            // format of -1 marks a free slot.
            slot = r.prompt.texture;
            ASSERT_GE(slot, 0);
        }
        CSharedRef<CTextureMng> tm;
        EXPECT_EQ(tm->Slot(slot)->format, -1);
    });
}

}  // namespace
