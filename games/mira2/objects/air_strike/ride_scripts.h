// The scripts of the ridden vehicle, the air strike (controller, rockets,
// trails), the animated decoration and the timed barrier with its pylons:
// one script block of the bunker-and-ride segment, built as a constant. The
// pictures are our own sprite numbers.
#pragma once
#include <array>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

enum RideSprite : int16_t {
    kSpriteRiddenVehicle = 710,  // body, second record
    kSpriteStrikeRocket = 712,   // climbing, diving
    kSpriteRocketTrail = 714,    // and the next
    kSpriteDecoration130 = 716,  // 716-718
    kSpriteTimedBarrier = 720,   // the warning, then 721-724 firing
    kSpritePylon = 725,          // 725-726 the lower, 727-728 the upper
};
constexpr int kAttrVehicle = 0x2400;  // 80 x 48
constexpr int kAttrRocket = 0x0100;   // 32 x 16
constexpr int kAttrPuff = 0x0000;
constexpr int kAttrBarrier = 0x7000;  // 16 x 128
constexpr int kAttrPylon = 0x1100;

constexpr int kStrikeLaunches = 5, kStrikeLaunchGap = 8;
constexpr int kRocketClimbVx = 1536, kRocketClimbVy = -256;
constexpr int kRocketDiveVx = -1536;
constexpr int kDecorationFrames = 3, kDecorationFrameLength = 6;
constexpr int kBarrierWarnFrames = 15;
constexpr int kBarrierFiringFrames = 24, kBarrierFiringFrameLength = 4;
constexpr int kBarrierRestFrames = 60;

struct RideScripts {
    ScriptWriter<400> block{bunker_ride_id(kRideBlock)};
    ScriptPos vehicle_body = 0, vehicle_rear = 0;
    ScriptPos strike_idle = 0, strike_attack = 0;
    ScriptPos rocket_climb = 0, rocket_dive = 0, rocket_trail = 0;
    ScriptPos decoration = 0;
    ScriptPos barrier_wait = 0, barrier_firing = 0;
    std::array<ScriptPos, 2> pylon{};  // the lower (+72), the upper (-72)
};

constexpr RideScripts build_ride_scripts() {
    RideScripts s;
    auto& w = s.block;
    // The vehicle's held frames.
    s.vehicle_body = w.frame(255, kSpriteRiddenVehicle, kAttrVehicle, 0, 0);
    w.go(s.vehicle_body);
    s.vehicle_rear = w.frame(255, kSpriteRiddenVehicle + 1, kAttrVehicle, 0, 0);
    w.go(s.vehicle_rear);
    // The controller draws nothing; its attack launches five rockets 8 frames apart.
    s.strike_idle = w.frame(255, 0, 0, 0, 0);
    w.go(s.strike_idle);
    s.strike_attack = w.call(bunker_ride_id(kAsLaunch));
    for (int i = 1; i < kStrikeLaunches; ++i) {
        w.frame(kStrikeLaunchGap, 0, 0, 0, 0);
        w.call(bunker_ride_id(kAsLaunch));
    }
    w.go(s.strike_idle);
    // The rocket climbs away to the right, and comes back diving to the left.
    s.rocket_climb = w.frame(4, kSpriteStrikeRocket, kAttrRocket, kRocketClimbVx, kRocketClimbVy);
    w.go(s.rocket_climb);
    s.rocket_dive = w.frame(4, kSpriteStrikeRocket + 1, kAttrRocket, kRocketDiveVx, 0);
    w.go(s.rocket_dive);
    s.rocket_trail = w.frame(4, kSpriteRocketTrail, kAttrPuff, 0, 0);
    w.frame(4, kSpriteRocketTrail + 1, kAttrPuff, 0, 0);
    w.end();
    s.decoration = w.here();
    for (int i = 0; i < kDecorationFrames; ++i)
        w.frame(kDecorationFrameLength, kSpriteDecoration130 + i, kAttrPylon, 0, 0);
    w.go(s.decoration);
    // The barrier: waiting unseen; firing: a warning, armed, its animation,
    // disarmed, a rest, then waiting again.
    s.barrier_wait = w.frame(255, 0, 0, 0, 0);
    w.go(s.barrier_wait);
    s.barrier_firing = w.frame(kBarrierWarnFrames, kSpriteTimedBarrier, kAttrBarrier, 0, 0);
    w.call(bunker_ride_id(kTbArm));
    for (int i = 0; i < kBarrierFiringFrames; ++i)
        w.frame(kBarrierFiringFrameLength, kSpriteTimedBarrier + 1 + i % 4, kAttrBarrier, 0, 0);
    w.call(bunker_ride_id(kTbDisarm));
    w.frame(kBarrierRestFrames, 0, 0, 0, 0);
    w.call(bunker_ride_id(kTbRewatch));  // the waiting script again
    for (int k = 0; k < 2; ++k) {
        s.pylon[k] = w.frame(8, kSpritePylon + 2 * k, kAttrPylon, 0, 0);
        w.frame(8, kSpritePylon + 2 * k + 1, kAttrPylon, 0, 0);
        w.go(s.pylon[k]);
    }
    return s;
}

inline constexpr RideScripts ride_scripts = build_ride_scripts();

}  // namespace mira2
