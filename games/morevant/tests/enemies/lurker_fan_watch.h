// What a surface lurker leaves about it, watched once a frame: each of its
// shots (type 100) as it comes, with its direction, its start and how far it
// moved in its first 20 frames, and its splashes (type 57) as they appear;
// and the check of its fan: three shots made at once in the directions of
// one of our fans, flying upwards, the outer two to either side of the
// middle one.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/program/enemies/ground/surface_lurker.h"
#include "games/morevant/program/objects/object_record.h"

namespace morevant::test {

struct LurkerFanWatch {
    static constexpr uint32_t kShotDirection = 0x3C;
    int splashes = 0;
    std::set<uint32_t> splash_slots;
    std::vector<uint32_t> shots;
    std::vector<int> shots_made_on;
    std::vector<uint8_t> directions;
    std::vector<uint16_t> shot_x0, shot_y0;
    std::vector<int16_t> shot_dx, shot_dy;  // moved in their first 20 frames

    // Slots first..last at frame `frame`; `each_shot(slot, age)` for every
    // live shot after it is noted.
    template <class F>
    void look(int frame, int first, int last, F each_shot) {
        std::set<uint32_t> now;
        for (int k = first; k <= last; ++k) {
            const uint32_t s = obj::slot(k);
            if (obj::at(s, obj::kState) == 0) continue;
            const uint8_t type = obj::at(s, obj::kType);
            if (type == kLurkerSplashType) now.insert(s);
            if (type != kLurkerShotType) continue;
            size_t i = 0;
            while (i < shots.size() && shots[i] != s) ++i;
            if (i == shots.size()) {
                shots.push_back(s);
                shots_made_on.push_back(frame);
                directions.push_back(obj::at(s, kShotDirection));
                shot_x0.push_back(obj::at_w(s, obj::kX));
                shot_y0.push_back(obj::at_w(s, obj::kY));
                shot_dx.push_back(0);
                shot_dy.push_back(0);
            }
            const int age = frame - shots_made_on[i];
            if (age == 20) {
                shot_dx[i] = static_cast<int16_t>(obj::at_w(s, obj::kX) - shot_x0[i]);
                shot_dy[i] = static_cast<int16_t>(obj::at_w(s, obj::kY) - shot_y0[i]);
            }
            each_shot(s, age);
        }
        for (uint32_t s : now)
            if (splash_slots.count(s) == 0) ++splashes;
        splash_slots = now;
    }
};

inline void expect_one_of_our_fans(const LurkerFanWatch& w) {
    EXPECT_EQ(w.splashes, 2) << "the take-off's and the landing's";
    ASSERT_EQ(w.shots.size(), 3u);
    EXPECT_EQ(w.shots_made_on[0], w.shots_made_on[2]);
    bool ours = false;
    for (uint32_t f = 0; f < writer::kLurkerFans; ++f)
        ours = ours || std::vector<uint8_t>(writer::kLurkerFanDirections + 3 * f, writer::kLurkerFanDirections + 3 * f + 3) == w.directions;
    EXPECT_TRUE(ours) << int{w.directions[0]} << " " << int{w.directions[1]} << " " << int{w.directions[2]};
    for (int i = 0; i < 3; ++i) EXPECT_LT(w.shot_dy[i], -10) << i;
    EXPECT_LT(w.shot_dx[0], w.shot_dx[1]);
    EXPECT_LT(w.shot_dx[1], w.shot_dx[2]);
}

}  // namespace morevant::test
