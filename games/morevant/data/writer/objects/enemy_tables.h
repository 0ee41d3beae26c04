// Our tables for the enemy families of program/enemies/ in part 0, ROM bank
// 00: the generators' waits and population limits by difficulty level (0-3)
// (the pop-up shooters' limit and delays at $C759-$C764 and their pellets'
// sleeps at $C7AD lie inside the last prize kind set, which leaves them to us
// and reads them as kind bytes),
// the sentry's waits and turning steps, the edge flyers' limits by kind and
// the patrol gunner's shot hold, and the flapping flyers' wave sizes (pick
// list 0x70 of every level: a list of ours after the machinery's, which each
// level's directory entry 0x70 names). Each byte is claimed (its place must
// be free).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kLevels = 4;
constexpr uint8_t kFlyerLongWait[kLevels] = {180, 150, 120, 90};       // $C086
constexpr uint8_t kFlyerGroupLimit[kLevels] = {4, 4, 8, 8};             // $C08A
constexpr uint8_t kFormationLimit[kLevels] = {1, 1, 2, 2};              // $C08E
constexpr uint8_t kFormationProbeWait[kLevels] = {90, 75, 60, 45};      // $C092
constexpr uint8_t kFlapperWaitByLevel[kLevels] = {60, 45, 30, 15};      // $C171
constexpr uint8_t kSentryWaitByLevel[kLevels] = {40, 30, 20, 10};       // $C18B
constexpr uint8_t kSwooperLimit[kLevels] = {1, 2, 2, 3};                // $CD5C
constexpr uint8_t kGunnerShotHold[kLevels] = {24, 24, 20, 16};          // $D129
constexpr uint8_t kPopupLimit[kLevels] = {2, 2, 3, 4};                  // $C759
constexpr uint16_t kPopupHiddenDelay[kLevels] = {97, 81, 65, 49};       // $C75D
constexpr uint8_t kPelletSleep[5] = {1, 4, 8, 12, 16};                  // $C7AD, by direction
constexpr uint32_t kEdgeKinds = 3;
constexpr uint16_t kEdgeLimit[kEdgeKinds] = {0x0600, 0x0A00, 0x0E00};   // $CEAD
constexpr uint8_t kEdgeMaximum[kEdgeKinds] = {2, 3, 4};                 // $CEB3
// The flapping flyers' waves: 2 or 3 flyers (the start-x table at $C175
// holds three members' places); list bytes at $DFED + 0x120 + 4 x level.
constexpr uint8_t kFlapperWaveEntry = 0x70;
constexpr uint32_t kFlapperWaveLists = 0x120;
constexpr uint8_t kFlapperWave[3] = {2, 3, 3};
// Random waits of 16 entries: base + step x r.
constexpr uint8_t kFlapperWaitBase = 30, kFlapperWaitStep = 4;          // $C161
constexpr uint8_t kSentryWaitBase = 60, kSentryWaitStep = 8;            // $C17B

void put_enemy_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
