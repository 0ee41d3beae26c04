// The arcade program's input ports and DIP switches: each frame the players'
// port bytes (active low) from the three players' input words, which the
// shell's pad layer and the module's input bridge deliver; the three switch
// bytes from the game options.
#pragma once
#include <cstdint>

namespace tallowmere {

// Keeps the three players' port bytes (a null pointer skips that player),
// registers the three input words with the input bridge and sets the port
// copies to 0xFF.
void input_ports_register(uint8_t* port_1p, uint8_t* port_2p, uint8_t* port_3p);
// Once a frame: the shell's pad read (with the input bridge), then the ports.
void input_ports_update();
// The ports from the input words as they stand (the second half of
// input_ports_update).
void input_ports_from_words();
// The three switch bytes from the options, which are held to their ranges
// and written back: difficulty and option 1 AND 7, bonus lives 0-2 (any
// other value 2).
void dip_switches_apply();
// Player 0-2's input word as last swapped (active low); 0xFFFF outside.
uint16_t input_word_get(int player);

// The three input words the pad layer fills (bytes swapped).
extern uint16_t input_words[3];
// The port bytes as last written.
extern uint8_t port_copies[3];
// Forgets the registration: the ports and words as at load (the program's
// start calls it, startup_reset, so that every run starts afresh).
void input_ports_forget();

}  // namespace tallowmere
