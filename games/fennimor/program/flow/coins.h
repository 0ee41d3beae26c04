// Coins and credits, the per-frame work's step 5. The port has no coin
// switches: a start request of the shell's play-mode scene stands for coins
// on both slots (../../port/coin_readers.h).
//
//   z80_coin_step      Z80 0x0D2C  meters, then the two slots' readers;
//                                  nothing with free play
//   z80_coin_meters    Z80 0x0D68  the meter pulses of slots A and B
//   z80_coin_a_credit  Z80 0x0DBC  one coin on slot A
//   z80_coin_b_credit  Z80 0x0DE6  one coin on slot B
//   z80_add_credits    Z80 0x0DD0  n credits in BCD, none beyond 0x63
#pragma once
#include <cstdint>

namespace fennimor {

void z80_coin_step();
void z80_coin_meters();
void z80_coin_a_credit();
void z80_coin_b_credit();
void z80_add_credits(uint8_t n);

}  // namespace fennimor
