// The small block routines the whole game uses (clear, fill and copy by
// 32-bit words, 16-bit words or bytes; counts are element counts, taken as
// unsigned) and the arithmetic on single bytes of two decimal digits.
#pragma once
#include <cstdint>

namespace mira2 {

void clear_words(void* block, uint32_t n);
void clear_shorts(void* block, uint32_t n);
void clear_bytes(void* block, uint32_t n);
void fill_bytes(void* block, uint8_t value, uint32_t n);
// Copied element by element, lowest first: an overlapping destination above
// the source repeats the source's first elements, as the game expects.
void copy_words(void* destination, const void* source, uint32_t n);
void copy_shorts(void* destination, const void* source, uint32_t n);
void copy_bytes(void* destination, const void* source, uint32_t n);

// b's value (tens x 10 + units) less n, modulo 256, back in two decimal
// digits (modulo 256).
uint8_t bcd_sub_byte(int32_t n, uint8_t b);
// *b's value plus n, modulo 256, stored back in two decimal digits (modulo
// 256); 1 when the stored byte is below 0x9A, 0 once it passed 99 (adding 1
// to 0x99 stores 0xA0 and gives 0).
int bcd_add_byte(int32_t n, uint8_t* b);

}  // namespace mira2
