// The frame's sound-request step: at most two different requests start a
// frame, a repeat of the request just taken is consumed without starting,
// codes 18-32 are dropped, a free slot counts and stays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/mira2/framework/frame_update.h"

namespace {

using mira2::SoundStart;

struct RingCase {
    const char* name;
    std::vector<int> ring;        // from the read index on
    std::vector<std::string> started;  // "e7" effect 7, "m3" music 3
    int read_after;               // the read index afterwards
    int left;                     // slots still holding a request
};

const RingCase kRings[] = {
    {"40, 40, 40, 41 starts effects 7 and 8 and empties the ring", {40, 40, 40, 41}, {"e7", "e8"}, 4, 0},
    {"20, 20 are dropped", {20, 20}, {}, 2, 0},
    {"an empty ring starts nothing", {}, {}, 0, 0},
    {"music below 18, effects from 33", {1, 33, 90}, {"m1", "e0"}, 2, 1},
    {"a dropped code still counts", {25, 40, 41}, {"e7"}, 2, 1},
    {"a repeat after a free slot stops at the slot", {40, 255, 40}, {"e7"}, 1, 1},
    {"the stop codes are effects 207 and up", {240, 247}, {"e207", "e214"}, 2, 0},
    {"music 0 is taken as music", {0}, {"m0"}, 1, 0},
};

TEST(Mira2SoundRequests, AtMostTwoDifferentRequestsAFrame) {
    for (const RingCase& c : kRings) {
        uint8_t ring[64];
        std::memset(ring, 255, sizeof ring);
        for (size_t i = 0; i < c.ring.size(); ++i) ring[i] = static_cast<uint8_t>(c.ring[i]);
        uint8_t read = 0;
        SoundStart starts[2];
        const int n = mira2::sound_requests_take(ring, &read, starts);
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i) got.push_back((starts[i].music ? "m" : "e") + std::to_string(starts[i].command));
        EXPECT_EQ(got, c.started) << c.name;
        EXPECT_EQ(read, c.read_after) << c.name;
        int left = 0;
        for (uint8_t s : ring) left += s != 255;
        EXPECT_EQ(left, c.left) << c.name;
    }
}

TEST(Mira2SoundRequests, TheReadIndexWrapsAtSixtyFour) {
    uint8_t ring[64];
    std::memset(ring, 255, sizeof ring);
    ring[63] = 50, ring[0] = 51;
    uint8_t read = 63;
    SoundStart starts[2];
    ASSERT_EQ(mira2::sound_requests_take(ring, &read, starts), 2);
    EXPECT_EQ(starts[0].command, 17);
    EXPECT_EQ(starts[1].command, 18);
    EXPECT_EQ(read, 1);
}

TEST(Mira2SoundRequests, ARingFullOfOneRequestStartsItOnceAndEmpties) {
    uint8_t ring[64];
    std::memset(ring, 60, sizeof ring);
    uint8_t read = 10;
    SoundStart starts[2];
    ASSERT_EQ(mira2::sound_requests_take(ring, &read, starts), 1);
    EXPECT_EQ(starts[0].command, 27);
    for (uint8_t s : ring) EXPECT_EQ(s, 255);
    EXPECT_EQ(read, 10);
}

}  // namespace
