// The riding code's tables: the vehicles' speeds, their probe points and
// front boxes by direction of motion, their screen limits, the seats'
// offsets, the carriers' windows, and the pictures of the bodies, turrets and
// riders (our own pictures and offsets where the game's tables are not
// given).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

struct Pair16 {
    int16_t x, y;
};

// Vehicles A and C: the acceleration pair a step and the full-speed pair
// (step 20), by heading / 2. Vehicle B: its one speed by direction / 4.
extern const Pair16 vehicle_accel[16];
extern const Pair16 vehicle_full_speed[16];
extern const Pair16 vehicle_b_speed[8];
constexpr int kAccelHoldFrames = 10;
constexpr int kAccelTopStep = 20;
constexpr int kBounceSteps = 15;
constexpr int kBounceStepsC = 8;

// Probe points and the front box by direction of motion (octant 0 right,
// 2 down, 4 left, 6 up).
struct VehicleProbes {
    Pair16 points[4];
    int count;
    Pair16 box_centre;
    Pair16 block;  // half sizes
};
extern const VehicleProbes vehicle_a_probes[8];
extern const VehicleProbes vehicle_b_probes[8];
extern const Pair16 vehicle_c_ahead[8];
constexpr Pair16 kVehicleCBlock = {12, 12};

// The body's limits on screen, whole pixels.
struct ScreenLimits {
    int16_t x_min, x_max, y_min, y_max;
};
constexpr ScreenLimits kLimitsA = {64, 320, 56, 200};
constexpr ScreenLimits kLimitsB = {96, 272, 56, 200};
constexpr ScreenLimits kLimitsC = {48, 336, 32, 224};
constexpr ScreenLimits kLimitsCarried = {40, 352, 36, 220};

// The carriers' windows around the carrier: kind 16's, then kinds 17, 19, 20.
extern const ScreenLimits carrier_window_16;
const ScreenLimits& carrier_window(uint8_t ride_kind);

// The body's contact and blocking box by heading / 2 (vehicles A, C, D).
extern const Pair16 vehicle_body_box[16];
constexpr Pair16 kVehicleBBodyBox = {48, 32};

// Seat offsets from the body by heading / 4: driver, gunner, turret gunner.
extern const Pair16 seat_offsets[3][8];

// The land speeds of the players' speed classes 0-3: straight, diagonal.
extern const Pair16 land_speeds[4];

// Scripts by heading / 2 of a vehicle body (standing and moving), of the
// turret by its direction / 2, the body's destruction script.
ScriptPos vehicle_body_script(int heading, bool moving);
ScriptPos turret_script(int direction);
ScriptPos vehicle_wreck_script();

// Rider frame tables (PlayerState::rider_frames holds one of these ids):
// the frame for aim / 2.
enum RiderFrames : uint32_t { kRiderFramesNone, kRiderFramesDriver, kRiderFramesGunner, kRiderFramesTurret };
struct RiderFrame {
    int16_t sprite;
    uint16_t attr;
};
RiderFrame rider_frame(uint32_t table, int aim);


}  // namespace mira2
