#include "games/morevant/program/rules/random_numbers.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kSeedLow = 0x0289, kSeedHigh = 0x028A;
constexpr uint32_t kScratchLow = 0x20, kScratchHigh = 0x21;
constexpr uint32_t kMultiplicand = 0x4202, kDividend = 0x4204, kDivisor = 0x4206;
constexpr uint32_t kQuotient = 0x4214, kProduct = 0x4216;  // the product or the remainder

void clear_carry() { cells::set_carry(false); }

}  // namespace

void xr_random_next() {
    // t = 2s in the scratch bytes: a shift of the low byte, a rotate of the
    // high one through the carry.
    uint8_t& t_low = cells::scratch_b(kScratchLow);
    uint8_t& t_high = cells::scratch_b(kScratchHigh);
    const uint8_t low = cells::b(kSeedLow);
    t_low = low;
    t_high = cells::b(kSeedHigh);
    w65_asl8(&t_low);
    w65_rol8(&t_high);
    // lo' = t low + lo; h' = t high + hi + the carry; h'' = h' + the old lo.
    uint16_t a = t_low;
    clear_carry();
    w65_adc8(&a, low);
    cells::b(kSeedLow) = static_cast<uint8_t>(a);
    a = t_high;
    w65_adc8(&a, cells::b(kSeedHigh));
    clear_carry();
    w65_adc8(&a, low);
    cells::b(kSeedHigh) = static_cast<uint8_t>(a);
    *reg_a.w = static_cast<uint16_t>((*reg_a.w & 0xFF00) | (a & 0xFF));
}

uint16_t xr_hw_multiply() {
    const uint32_t product = static_cast<uint32_t>(*io_reg(kMultiplicand)) * *reg_a.b;
    wr16(io_reg(kProduct), product);
    return static_cast<uint16_t>(product);
}

void xr_multiply_a_x() {
    *io_reg(kMultiplicand) = *reg_x.b;
    *reg_a.w = xr_hw_multiply();
}

void xr_hw_divide() {
    wr16(io_reg(kDividend), *reg_a.w);
    *io_reg(kDivisor) = *reg_x.b;
    const int32_t dividend = static_cast<int16_t>(*reg_a.w);
    const int32_t divisor = *reg_x.b;
    // A divisor of 0 traps nothing: the quotient reads 0xFFFF and the
    // remainder the dividend.
    const int32_t quotient = divisor == 0 ? -1 : dividend / divisor;
    const int32_t remainder = divisor == 0 ? dividend : dividend % divisor;
    wr16(io_reg(kQuotient), static_cast<uint32_t>(quotient));
    wr16(io_reg(kProduct), static_cast<uint32_t>(remainder));
    *reg_a.w = static_cast<uint16_t>(quotient);
    *reg_x.w = static_cast<uint16_t>((*reg_x.w & 0xFF00) | (remainder & 0xFF));
}

}  // namespace morevant
