// The riding code's scripts (our own pictures): a vehicle body's loops by
// heading / 2, standing (one 30-frame picture) and moving (two 4-frame
// pictures); the turret's picture by direction / 2; a lost vehicle's burning
// wreck, which ends. Every record stands still: the riding code moves the
// body itself.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

constexpr int16_t kSpriteVehicle = 0x300;  // + heading / 2, + 16 the moving picture
constexpr int16_t kSpriteTurret = 0x320;
constexpr int16_t kSpriteWreck = 0x330;
constexpr int16_t kAttrVehicle = 0x3300;   // 64 x 64
constexpr int16_t kAttrTurret = 0x1100;

constexpr std::array<int16_t, 16 * 8 + 16 * 13> vehicle_body_words() {
    std::array<int16_t, 16 * 8 + 16 * 13> w{};
    int n = 0;
    for (int i = 0; i < 16; ++i) {
        const uint32_t at = static_cast<uint32_t>(n) * 2;
        const int16_t rec[8] = {30, static_cast<int16_t>(kSpriteVehicle + i), kAttrVehicle, 0, 0,
                                MIRA2_SCRIPT_GOTO(vehicles_script(kVsVehicleBody, at))};
        for (int16_t v : rec) w[n++] = v;
    }
    for (int i = 0; i < 16; ++i) {
        const uint32_t at = static_cast<uint32_t>(n) * 2;
        const int16_t rec[13] = {4, static_cast<int16_t>(kSpriteVehicle + i), kAttrVehicle, 0, 0,
                                 4, static_cast<int16_t>(kSpriteVehicle + 16 + i), kAttrVehicle, 0, 0,
                                 MIRA2_SCRIPT_GOTO(vehicles_script(kVsVehicleBody, at))};
        for (int16_t v : rec) w[n++] = v;
    }
    return w;
}
inline constexpr auto vehicle_body_script_words = vehicle_body_words();

constexpr std::array<int16_t, 16 * 8> turret_words() {
    std::array<int16_t, 16 * 8> w{};
    int n = 0;
    for (int i = 0; i < 16; ++i) {
        const uint32_t at = static_cast<uint32_t>(n) * 2;
        const int16_t rec[8] = {30, static_cast<int16_t>(kSpriteTurret + i), kAttrTurret, 0, 0,
                                MIRA2_SCRIPT_GOTO(vehicles_script(kVsTurret, at))};
        for (int16_t v : rec) w[n++] = v;
    }
    return w;
}
inline constexpr auto turret_script_words = turret_words();

inline constexpr int16_t vehicle_wreck_script_words[] = {
    6, kSpriteWreck, kAttrVehicle, 0, 0,     6, kSpriteWreck + 1, kAttrVehicle, 0, 0,
    6, kSpriteWreck + 2, kAttrVehicle, 0, 0, 6, kSpriteWreck + 3, kAttrVehicle, 0, 0,
    kScriptEnd,
};

}  // namespace mira2
