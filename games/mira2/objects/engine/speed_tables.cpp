/*
 * Builds the velocity table from a quarter wave of sines, and looks an object's velocity up in it
 * by speed class and direction.
 */
#include "games/mira2/objects/engine/speed_tables.h"

namespace mira2 {

namespace {

// sin(k * 11.25 degrees) for k = 0-8, scaled by 2^30.
constexpr int64_t kQuarterSine[9] = {0,         209476638, 410903207,  596538995, 759250125,
                                     892783698, 992008094, 1053110176, 1073741824};

// Folds the circle onto the quarter table: d = 20 gives minus entry 4. The mask lets callers pass
// d + 8.
constexpr int64_t sine(int d) {
    d &= 31;
    if (d <= 8) return kQuarterSine[d];
    if (d <= 16) return kQuarterSine[16 - d];
    if (d <= 24) return -kQuarterSine[d - 16];
    return -kQuarterSine[32 - d];
}

// speed x the sine, truncated toward zero.
constexpr int16_t component(int speed, int64_t s) { return static_cast<int16_t>(speed * s / (int64_t{1} << 30)); }

constexpr SpeedTables build_tables() {
    SpeedTables t{};
    // The cosine is the sine 8 steps on. Class 2 (speed 256) in direction 4 gives 181 on both
    // axes.
    for (int c = 0; c < kSpeedClasses; ++c)
        for (int d = 0; d < kDirections; ++d)
            t[c][d] = {component(speed_class_speeds[c], sine(d + 8)), component(speed_class_speeds[c], sine(d))};
    return t;
}

}  // namespace

const SpeedTables speed_tables = build_tables();

void obj_dir_velocity(GameObject& o) {
    // Byte 8 is class 2; byte 200 reads as -56, class -14, and stops the object.
    const int c = static_cast<int8_t>(o.speed_class) / 4;
    if (c < 0 || c >= kSpeedClasses) {
        o.vx = o.vy = 0;
        return;
    }
    const Velocity v = speed_tables[c][o.direction & 31];
    o.vx = v.vx;
    o.vy = v.vy;
}

}  // namespace mira2
