// Packed-BCD longs of the program (scores, thresholds, awards): 8 digits held
// as native longs, so an unsigned compare orders them; sums saturate at
// 99999999 and differences at 0.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint32_t kBcdMax = 0x99999999u;

// The BCD long at A4 += the one at A3, digit pairs from the least significant
// up with X cleared first; a carry out of the top pair gives 0x99999999.
// A3 and A4 end 4 bytes on.
void bcd_add_long();
// The BCD long at A4 -= the one at A3 the same way; a borrow out of the top
// pair gives 0.
void bcd_sub_long();

}  // namespace tallowmere
