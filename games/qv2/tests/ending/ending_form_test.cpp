// The first edition's ending values: 300 frames before the hold's fade, the
// continue text with its flag when the run used a continue, none of the
// shared ending's object types of characters 8 to 11, the first scene's
// scroll lifting layer 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "shell/save/play_recorder.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2EndingForm : public EndingFlowTest {
protected:
    void SetUp() override {
        EndingFlowTest::SetUp();
        flag_kept_ = ending_continue_flag;
    }
    void TearDown() override {
        ending_continue_flag = flag_kept_;
        EndingFlowTest::TearDown();
    }
    uint8_t flag_kept_ = 0;
};

// Seen on the frame the hold's second wait begins.
uint8_t g_flag_seen;
std::string g_text_seen;
// The run's continues, given to the play recorder for the ending's first
// frame (where the clear record reads them) and given back on the second.
int32_t g_continues, g_continues_kept;
int g_frames;

TEST_F(Qv2EndingForm, TheHoldWaits300FramesBeforeItsFadeWithTheContinueTextAfterAContinue) {
    for (int continues : {1, 0}) {
        g_continues = continues, g_frames = 0;
        g_flag_seen = 0, g_text_seen.clear();
        before_frame = [] {
            PlayRecorderRef recorder;
            if (g_frames == 0) g_continues_kept = recorder->continues, recorder->continues = g_continues;
            if (g_frames++ == 1) recorder->continues = g_continues_kept;
            if (game_flow.step == 2 && game_flow.sub_step == 2 && g_text_seen.empty()) {
                g_flag_seen = ending_continue_flag;
                for (int i = kContinueTextEntry; i < kContinueTextEntry + kContinueTextEntries; ++i)
                    if (text_entries[i].page != 0) {
                        // "T" to "Z" lie past the clock's digits on the font page.
                        const uint16_t c = text_entries[i].code;
                        g_text_seen += char(c >= 'T' + 64 && c <= 'Z' + 64 ? c - 64 : c);
                    }
                if (g_text_seen.empty()) g_text_seen = "-";
            }
        };
        Watch w;
        w.stop_at_step = 3;
        play_ending(3, false, w);
        before_frame = nullptr;
        int waited = 0;
        for (const Frame& f : w.frames) waited += f.step == 2 && f.sub_step == 2;
        EXPECT_EQ(waited, 300) << "continues " << continues;
        EXPECT_EQ(g_flag_seen, continues ? 1 : 0);
        EXPECT_EQ(g_text_seen, continues ? "CONTINUED" : "-");
    }
}

TEST_F(Qv2EndingForm, TheSharedEndingsObjectTypesDoNotRun) {
    for (uint8_t t : {75, 78, 115, 116}) EXPECT_FALSE(ending_object_type(t)) << int(t);
    for (uint8_t t : {13, 23, 24, 36, 37, 42, 45, 87, 88, 114}) EXPECT_TRUE(ending_object_type(t)) << int(t);
    EXPECT_EQ(ending_form().waiter_frames, 1);
    EXPECT_FALSE(ending_form().walk_in_uploads);
}

// Character 0's first scene scrolls layer 1 up 24 pixels a pixel a frame;
// this edition lifts layer 2 with it and leaves it at 256.
struct ScrollSeen {
    int16_t layer1, layer2;
    int16_t done;
};
std::vector<ScrollSeen> g_scroll;

TEST_F(Qv2EndingForm, TheFirstScenesScrollLiftsLayerTwoWithLayerOne) {
    g_scroll.clear();
    before_frame = [] {
        if (game_flow.step == 1 && game_flow.detail == 1)
            g_scroll.push_back({camera.y_px(), bg2_scroll.y_px(), game_flow.screen_prepared});
    };
    Watch w;
    w.stop_at_step = 2;
    play_ending(0, false, w);
    before_frame = nullptr;
    ASSERT_GT(g_scroll.size(), 2u);
    bool ended = false;
    int rises = 0;
    for (size_t i = 1; i < g_scroll.size(); ++i) {
        const ScrollSeen& s = g_scroll[i];
        const ScrollSeen& before = g_scroll[i - 1];
        if (s.done) {
            EXPECT_EQ(s.layer1, 24);
            EXPECT_EQ(s.layer2, 256);
            ended = true;
            break;
        }
        if (s.layer1 != before.layer1 + 1) continue;  // the picture's set-up
        ++rises;
        EXPECT_EQ(s.layer2, before.layer2 + 1) << "layer 2 rises with layer 1 (at " << s.layer1 << ")";
    }
    EXPECT_GT(rises, 20);
    EXPECT_TRUE(ended) << "the scroll ended";
    EXPECT_TRUE(ending_form().scroll_lifts_layer2);
}

}  // namespace
}  // namespace qv2
