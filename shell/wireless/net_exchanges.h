// The exchanges before a wireless game: every console must play with the
// host's options, the host's choice whether its extras are shared (and their
// unlock data), every player's own key configuration and the merged score
// records. Fixed sequences of checksummed blocks (net_send_block and
// net_recv_block, 5 s each), each acknowledged with the 2-byte value 0xFFFF,
// run on "user_main" once the consoles are connected.
//
// What arrives is kept only when the receive succeeded and the option store
// accepts it (its size and the ranges of its values); a failed or refused
// block leaves the stored data as it was and fails the exchange.
#pragma once
#include <cstdint>

constexpr uint16_t kNetAck = 0xFFFF;
constexpr uint16_t kNetSessionNumberFirst = 0x1111;
constexpr uint16_t kNetSessionNumberLast = 0xFFFE;
constexpr uint32_t kNetFlagPassPauseUs = 1000000;

// The 2-byte acknowledgement (0xFFFF) to player n; 1 when sent.
int32_t net_send_ack(int32_t player);
// 1 with player n's acknowledgement in *value, 0 when none came.
int32_t net_recv_ack(int32_t player, uint16_t* value);
// The host's part of a block for the entrants: the block to player 1 (and
// player 2 when count is 2 or more), then their acknowledgements, player 2's
// awaited only when player 1's was 0xFFFF; *all_acked tells whether every
// awaited one was. 0 when a transfer failed.
int32_t net_host_send_to_entrants(const void* data, int32_t n, int32_t count, bool* all_acked);

// At lobby start: the game's option menu, with the local options, the settings
// and the unlocks kept so that they can be put back after the game.
void net_lobby_prepare_options();
// count: the number of entrants (1 or 2). flag: on the host its choice whether
// the extras are shared; on return the value in force on every console.
// 1 success, 0 failure.
int32_t net_exchange_options(int32_t count, int32_t* flag);
// The flag bytes, the session number, the key records and the score records.
int32_t net_exchange_settings(int32_t count);
// Advances the session number (0xFFFE is followed by 0x1111); the new value.
uint16_t net_next_session_number();
uint16_t net_session_number();
int32_t net_shared_flag();
