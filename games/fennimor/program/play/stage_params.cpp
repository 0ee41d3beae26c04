// Stage parameters, the speed ramp, the timers of play and random numbers.
#include "games/fennimor/program/play/stage_params.h"

#include <initializer_list>

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/play/hazards.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Copies a stage's difficulty values from its ROM record into work RAM and hardens them while the
// stage is played. play_timers counts down once a frame; each time its slow ramp timer runs out,
// it re-arms the timer, sets up hazards, opens hatches and calls speed_ramp. random and
// random_seed share a separate byte queue that has to be seeded before its numbers mean anything.
constexpr uint8_t kMostPiratesCap = 9;
constexpr uint8_t kTopSpeed = 12;
constexpr uint8_t kRampReloadAfter = 0x80;

}  // namespace

// The mask keeps 16 records in use: stage index 16 reads the record of index 0 again.
unsigned stage_record() { return rom_word(kRomStageRecords, mem(kStageIndex) & 0x0F); }

void stage_params_load() {
    const uint16_t record = static_cast<uint16_t>(stage_record());
    const uint8_t harder = (mem(kDipPortB) & 0x80) == 0 ? 1 : 0;
    auto byte = [&](int n) { return mem(record, n); };
    auto plus = [&](int n) { return static_cast<uint8_t>(byte(n) + harder); };
    const uint8_t most = plus(1);
    // The cap comes after the harder setting's + 1, so a record value of 9 stays 9.
    mem(kMostPirates) = most > kMostPiratesCap ? kMostPiratesCap : most;
    mem(kMostBusy) = byte(2);
    mem(kReleaseInterval) = byte(3);
    mem(kReleaseTimer) = byte(3);
    mem(kSpeedKind0) = plus(4);
    mem(kSpeedKind1) = plus(5);
    mem(kFlightSpeedKind0) = plus(6);
    mem(kFlightSpeedKind1) = plus(7);
    mem(kPauseLength) = byte(8);
    mem(kTimerB) = byte(9);
    mem(kTimerC) = byte(10);
    mem(kComeOutTime) = byte(11);
    mem(kWalkReload) = byte(12);
    mem(kTimerA) = byte(13);
    mem(kLiftReload) = byte(14);
    mem(kLiftCountdown) = byte(14);
    mem(kPirateAttribute) = byte(15);
    mem(kBarrelAttribute) = byte(16);
    // Starting at 0 is deliberate for the countdown: the first decrement wraps to 255, so 256
    // ticks of 16 frames pass before the ramp first acts.
    mem(kRampTimer) = 0;
}

void speed_ramp() {
    for (uint16_t index : {kSpeedKind0, kSpeedKind1}) {
        if (mem(index) < kTopSpeed) ++mem(index);
    }
    mem(kRampReload) = kRampReloadAfter;
}

void play_timers() {
    if (mem(kReleaseTimer) != 0) --mem(kReleaseTimer);
    if (mem(kLiftCountdown) != 0) --mem(kLiftCountdown);
    if ((mem(kFrameCount) & 0x0F) != 0) return;
    if (--mem(kRampTimer) != 0) return;
    const uint8_t reload = mem(kRampReload);
    mem(kRampTimer) = reload;
    mem(kRampReload) = static_cast<uint8_t>((reload >> 1 | reload << 7) & 0x7F);
    hazards_setup();
    hatches_open();
    speed_ramp();
    if (remix == 0) music_tempo_step();
}

void random() {
    // The sum uses the oldest byte, so it must be taken before the shift below overwrites it.
    const uint8_t next = static_cast<uint8_t>(mem(kRandomState) + mem(kFrameCount) + mem(kHeroSprite, kSpriteCode));
    for (int i = 0; i < kRandomBytes - 1; ++i) mem(kRandomState, i) = mem(kRandomState, i + 1);
    mem(kRandomState, kRandomBytes - 1) = next;
    Z80Regs.A = next;
}

void random_seed() {
    for (int i = 0; i < kRandomBytes; ++i) mem(kRandomState, i) = rom_byte(kRomRandomSeed, i);
}

}  // namespace fennimor
