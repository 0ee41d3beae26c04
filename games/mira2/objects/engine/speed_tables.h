// The direction and speed tables: for each of the 13 speed classes, the
// velocity of each of the 32 directions (0 right, 8 down, 16 left, 24 up, a
// step 11.25 degrees clockwise on screen), in 1/256 pixel a frame.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kSpeedClasses = 13;
constexpr int kDirections = 32;

struct Velocity {
    int16_t vx, vy;
};

// The speeds of classes 0-12.
constexpr int16_t speed_class_speeds[kSpeedClasses] = {128, 192, 256, 384, 512, 640, 768, 896, 1024, 332, 1536, 1280, 64};

using SpeedTables = std::array<std::array<Velocity, kDirections>, kSpeedClasses>;
extern const SpeedTables speed_tables;

// vx, vy = the velocity of `direction` & 31 in the class speed_class / 4
// (the byte taken signed). A class outside the 13 tables stops the object.
void obj_dir_velocity(GameObject& o);

}  // namespace mira2
