// The direction and speed tables against speed x cos / sin of k x 11.25
// degrees, and obj_dir_velocity's choice of table and direction.
#include <gtest/gtest.h>

#include <cmath>

#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;

TEST(Mira2SpeedTables, EveryEntryIsTheSpeedAlongItsDirection) {
    const int speeds[13] = {128, 192, 256, 384, 512, 640, 768, 896, 1024, 332, 1536, 1280, 64};
    for (int c = 0; c < kSpeedClasses; ++c) {
        for (int d = 0; d < kDirections; ++d) {
            const double angle = d * 11.25 * M_PI / 180.0;
            const double vx = std::trunc(speeds[c] * std::cos(angle));
            const double vy = std::trunc(speeds[c] * std::sin(angle));
            EXPECT_LE(std::abs(speed_tables[c][d].vx - vx), 2) << "class " << c << " direction " << d;
            EXPECT_LE(std::abs(speed_tables[c][d].vy - vy), 2) << "class " << c << " direction " << d;
        }
        // The four compass points are the speed itself.
        EXPECT_EQ(speed_tables[c][0].vx, speeds[c]);
        EXPECT_EQ(speed_tables[c][0].vy, 0);
        EXPECT_EQ(speed_tables[c][8].vx, 0);
        EXPECT_EQ(speed_tables[c][8].vy, speeds[c]);
        EXPECT_EQ(speed_tables[c][16].vx, -speeds[c]);
        EXPECT_EQ(speed_tables[c][16].vy, 0);
        EXPECT_EQ(speed_tables[c][24].vx, 0);
        EXPECT_EQ(speed_tables[c][24].vy, -speeds[c]);
    }
}

TEST(Mira2SpeedTables, TheObjectsClassByteAndDirectionPickTheEntry) {
    struct Case {
        uint8_t speed_class, direction;
        int16_t vx, vy;
    };
    const Case cases[] = {
        {8, 8, 0, 256},        // class 2, down
        {11, 8, 0, 256},       // the low two bits are left out
        {8, 40, 0, 256},       // direction 40 is 8
        {36, 4, 234, 234},     // class 9 (332) at 45 degrees: 332 x 0.7071 = 234.8
        {48, 16, -64, 0},      // class 12, left
        {0xFE, 24, 0, -128},   // -2 / 4 is 0: class 0, up
        {52, 0, 0, 0},         // class 13: no table, the object stops
        {0xFC, 0, 0, 0},       // -4 / 4 is -1: no table
        {0x80, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GameObject o{};
        o.vx = o.vy = 99;
        o.speed_class = c.speed_class;
        o.direction = c.direction;
        obj_dir_velocity(o);
        EXPECT_EQ(o.vx, c.vx) << int(c.speed_class) << " " << int(c.direction);
        EXPECT_EQ(o.vy, c.vy) << int(c.speed_class) << " " << int(c.direction);
        EXPECT_EQ(o.direction, c.direction);
    }
}

}  // namespace
