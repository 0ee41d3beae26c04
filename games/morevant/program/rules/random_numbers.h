// Random numbers and the multiply and divide units: the one 16-bit seed
// ($7E:0289/$028A) and the images of the arithmetic registers in the CPU
// input/output image ($4202 multiplicand, $4204/$4205 dividend, $4206
// divisor, $4214/$4215 quotient, $4216/$4217 product or remainder).
#pragma once
#include <cstdint>

namespace morevant {

// A's low byte = the new seed's high byte (A's high byte passes through);
// C = the last addition's carry.
void xr_random_next();
// A's low byte = the multiplier: the product $4202 x A (unsigned), also in
// $4216/$4217, returned; A is not changed.
uint16_t xr_hw_multiply();
// $4202 = X's low byte; A = X x A (low bytes, unsigned), also in $4216/$4217.
void xr_multiply_a_x();
// A = the dividend (signed 16-bit), X's low byte = the divisor: A = the
// quotient, X's low byte = the remainder; the images as the unit leaves them.
void xr_hw_divide();

}  // namespace morevant
