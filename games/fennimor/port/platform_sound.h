// The module's own members of the platform layer's sound calls, which the
// shell's configuration has no form of: the bank-body registration and the
// sequence crescendo. The module's voice start (platform_sound.cpp) is its
// version of the shell's psx_voice_key_on.
#pragma once
#include <cstdint>

// Registers a bank's sample body with the bank in `slot`: nothing to do here
// (the shell plays a tone through the effect of its sample); returns 0.
int psx_sound_bank_body(const uint8_t* body, int slot);
// A sequence's volume ramp: the shell's sound API has only an empty fade entry.
void psx_seq_crescendo(int sequence, int volume, int frames);
