// The module's two cheat switches in the system data's on/off buffer (24 and
// 25, cheats 0 and 4), each allowed only while its unlock flag (the third
// unlock vector) is set.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int32_t kCheatSwitches[2] = {24, 25};

// The two switches' on/off bytes.
void cheat_switches_read(uint8_t out[2]);
// Puts two on/off bytes into the switches (a locked cheat stays off) and
// stores the unlock state back.
void cheat_switches_write(const uint8_t values[2]);
// Turns off each switch whose cheat is locked and stores the unlock state back.
void cheat_switches_sync();

}  // namespace galvo
