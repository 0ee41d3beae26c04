// The seam of the random numbers and the arithmetic units until their own
// file lands: the same results in their plainest form.
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kSeed = 0x0289;

void product_to_images(uint32_t product) { wr16(io_reg(0x4216), product); }

}  // namespace

void xr_random_next() {
    const uint32_t lo = cells::b(kSeed), hi = cells::b(kSeed + 1);
    const uint32_t t = (2 * (lo | hi << 8)) & 0xFFFF;
    const uint32_t new_lo = (t & 0xFF) + lo;
    const uint32_t h = ((t >> 8) + hi + (new_lo >> 8)) & 0xFF;
    const uint32_t sum = h + lo;
    cells::b(kSeed) = static_cast<uint8_t>(new_lo);
    cells::b(kSeed + 1) = static_cast<uint8_t>(sum);
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | (sum & 0xFF));
    cells::set_carry(sum > 0xFF);
}

uint16_t xr_hw_multiply() {
    const uint32_t product = *io_reg(0x4202) * static_cast<uint32_t>(*reg_a.b);
    product_to_images(product);
    return static_cast<uint16_t>(product);
}

void xr_multiply_a_x() {
    *io_reg(0x4202) = *reg_x.b;
    const uint32_t product = static_cast<uint32_t>(*reg_x.b) * *reg_a.b;
    product_to_images(product);
    *reg_a.w = static_cast<uint16_t>(product);
}

void xr_hw_divide() {
    wr16(io_reg(0x4204), *reg_a.w);
    *io_reg(0x4206) = *reg_x.b;
    const auto dividend = static_cast<int16_t>(*reg_a.w);
    const int32_t divisor = *reg_x.b;
    // A divisor of 0: the quotient 0xFFFF and the dividend as the remainder.
    const int32_t quotient = divisor == 0 ? -1 : dividend / divisor;
    const int32_t remainder = divisor == 0 ? dividend : dividend % divisor;
    wr16(io_reg(0x4214), static_cast<uint32_t>(quotient));
    wr16(io_reg(0x4216), static_cast<uint32_t>(remainder));
    *reg_a.w = static_cast<uint16_t>(quotient);
    *reg_x.w = static_cast<uint16_t>((*reg_x.w & 0xFF00) | (remainder & 0xFF));
}

}  // namespace morevant
