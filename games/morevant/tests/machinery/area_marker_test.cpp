// The area marker and the point-list spawner: each area's stage and part
// (area 7 stage 4 part 1, area 8 stage 6 part 0), the map-upload request
// raised, an index beyond 15 changing neither; the spawner making one
// type-0x3A object with its point's parameter at each of points 0-11,
// waiting at a point while it is not in view, and ending on the thirteenth.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/machinery/area_marker.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

class AreaRunTest : public EnemyRunTest {};

// The map-upload request read right after each pass (the frame's interrupt
// carries it out and clears it).
uint8_t& request_seen() {
    static uint8_t r = 0;
    return r;
}
void pass_and_read_request() {
    for (;;) {
        object_tasks_run(0);
        request_seen() = static_cast<uint8_t>(request_seen() + cells::b(kMapUploadRequest));
        system_task_wait(1, 1);
    }
}

TEST_F(AreaRunTest, EachAreaGivesItsStageAndPart) {
    test_program().bodies[0] = pass_and_read_request;
    const uint8_t stages[16] = {0, 0, 1, 1, 2, 2, 3, 4, 6, 6, 7, 7, 8, 8, 9, 9};
    const uint8_t parts[16] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    for (int area = 0; area <= 17; ++area) {
        static uint8_t a;
        a = static_cast<uint8_t>(area == 17 ? 0xFF : area);
        test_program().arm = [] {
            stage_start();
            cells::b(kAreaIndex) = a;
            cells::b(0x028D) = 0x55;
            cells::b(kStagePart) = 0x66;
            cells::b(kMapUploadRequest) = 0;
            place(kAreaMarkerType, 0, 0, 0);
        };
        request_seen() = 0;
        run_fresh(2);
        SCOPED_TRACE(area);
        EXPECT_EQ(cells::b(0x028D), a < 16 ? stages[a] : 0x55);
        EXPECT_EQ(cells::b(kStagePart), a < 16 ? parts[a] : 0x66);
        EXPECT_EQ(request_seen(), 1);
        EXPECT_EQ(obj::at(obj::slot(19), obj::kState), 0);
    }
}

struct SpawnSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    std::vector<std::pair<uint16_t, uint8_t>> made;  // x, parameter
    bool in_view = true;
};
SpawnSeen& ss() {
    static SpawnSeen s;
    return s;
}

// Points i at x 0x100 + 0x10 i, y 0x80, parameters 0x20 + i; the children
// (type 0x3A) noted and ended at once.
TEST_F(AreaRunTest, TheSpawnerMakesOneObjectAtEachOfPointsZeroToEleven) {
    ss() = SpawnSeen{};
    test_program().types[kPointSpawnType].start = [] {
        ss().made.emplace_back(obj::w(obj::kX), obj::f(obj::kParameter));
        xr_obj_delete_and_exit();
    };
    each_frame() = [] {
        SpawnSeen& s = ss();
        ++s.frame;
        // Out of view in frames 5-9: the spawner waits at its point.
        s.in_view = s.frame < 5 || s.frame > 9;
        if (obj::at(s.slot, obj::kState) == 0) {
            if (s.gone_on == 0) s.gone_on = s.frame;
            return;
        }
        if (s.in_view) {
            obj::at(s.slot, obj::kRunFlags) |= 0x40;
        } else {
            obj::at(s.slot, obj::kRunFlags) &= 0xBF;
        }
    };
    test_program().arm = [] {
        stage_start();
        for (uint32_t i = 0; i < 13; ++i) {
            rom_byte(0, kPointParameters + i, static_cast<uint8_t>(0x20 + i));
            rom_word(0, kPoints + 4 * i, 0x100 + 0x10 * i);
            rom_word(0, kPoints + 4 * i + 2, 0x0080);
        }
        rom_word(0, 0xEA5F + 4, 0);
        rom_word(0, 0xEB3F + 4, 0);
        ss().slot = place(kPlacedType, 15, 0, 0);
        obj::at(ss().slot, obj::kRunFlags) = 0x40;
    };
    run_fresh(40);
    const SpawnSeen& s = ss();
    ASSERT_EQ(s.made.size(), 12u);
    for (uint32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(s.made[i].first, 0x100 + 0x10 * i) << i;
        EXPECT_EQ(s.made[i].second, 0x20 + i) << i;
    }
    // One point a frame but for the five frames out of view.
    EXPECT_EQ(s.gone_on, 13 + 5);
}

}  // namespace
}  // namespace morevant::test
