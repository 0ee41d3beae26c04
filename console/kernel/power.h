// Power service: power callbacks, locks and ticks.
#pragma once
#include <cstdint>

namespace console::power {

// Power-word bits delivered to power callbacks.
constexpr uint32_t kHoldSwitch = 1u << 30;
constexpr uint32_t kPowerSwitch = 1u << 31;
constexpr uint32_t kStandby = 1u << 19;
constexpr uint32_t kResumeComplete = 1u << 18;
constexpr uint32_t kResuming = 1u << 17;
constexpr uint32_t kSuspending = 1u << 16;
constexpr uint32_t kExternalPower = 1u << 12;
constexpr uint32_t kBatteryLow = 1u << 8;
constexpr uint32_t kBatteryMask = 0x3F;

// slot -1 takes any free slot; returns the slot or a negative code.
int RegisterCallback(int slot, int callback_id);
int UnregisterCallback(int slot);
int Lock(int type);
int Unlock(int type);
int Tick(int type);

}  // namespace console::power
