// The module's input bridge: every frame, inside the shell's pad read, each
// of the three players' input words (console pad format, active low, bytes
// swapped as the pad layer stores them) from the local pad or, in a wireless
// game, from what the other console sent. Also the notice flag the wireless
// hooks keep for the players' continue routine.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int kBridgePlayers = 3;
constexpr int32_t kWirelessStartCode = 10;
constexpr int32_t kWirelessLeaveCode = 12;

struct BridgeEntry {
    uint16_t* word;          // the player's input word, null before attach
    int16_t extra_previous;  // the received extra word of the frame before
    int16_t extra;           // of this frame
    int16_t extra_new;       // this frame AND NOT previous
    int32_t wireless_code;   // 10 start requested, 12 leaving
};
extern BridgeEntry bridge_entries[kBridgePlayers];
extern int32_t notice_flag;

// The shell's one-time bridge set-up on the first call; then the three
// words' addresses are kept and each word reads 0xFFFF (nothing pressed).
void input_ports_attach(uint16_t* word1, uint16_t* word2, uint16_t* word3);
// A word from the other console as the program may take it: the program's
// input never has LEFT and RIGHT at once (its direction tables have no entry
// for it), so with both pressed LEFT reads released.
uint16_t peer_word_sound(uint16_t stored_word);
// One player's word for this frame.
void pad_to_port(int32_t player);
// During a wireless game: value 0 closes the network notice window; the
// notice flag = value. Outside one nothing changes.
void net_notice_state_set(int32_t value);
// The entries as at load, the one-time set-up not yet made (a run of the
// program in a process that ran it before starts from here).
void input_bridge_forget();

}  // namespace tallowmere
