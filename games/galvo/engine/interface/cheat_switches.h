// The module's two cheat switches in the system data's on/off buffer (the
// title's pair, cheats 0 and 4: GALVO 24 and 25), each allowed only while its
// unlock flag (the third unlock vector) is set.
#pragma once
#include <cstdint>

namespace galvo {

// The two switches' on/off bytes.
void cheat_switches_read(const int32_t switches[2], uint8_t out[2]);
// Puts two on/off bytes into the switches (a locked cheat stays off) and
// stores the unlock state back.
void cheat_switches_write(const int32_t switches[2], const uint8_t values[2]);
// Turns off each switch whose cheat is locked and stores the unlock state back.
void cheat_switches_sync(const int32_t switches[2]);

}  // namespace galvo
