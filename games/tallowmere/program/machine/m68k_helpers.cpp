// The helper instructions of the translated program.
#include "games/tallowmere/program/machine/m68k_helpers.h"

#include <cstring>

#include "games/tallowmere/program/machine/m68k_flags.h"

namespace tallowmere {

namespace {

// The register that bit b (1 to 15) of a MOVEM mask names.
bool movem_is_data(int bit) { return bit >= 8; }
int32_t& movem_data(int bit) { return M68kRegs.d(15 - bit); }
uint32_t& movem_address(int bit) { return M68kRegs.a(7 - bit); }

void movem_push(int32_t mask, bool word) {
    for (int bit = 1; bit <= 15; ++bit) {
        if (!(mask & (1 << bit))) continue;
        if (!movem_is_data(bit)) {
            m68k_push_l(movem_address(bit));
        } else if (word) {
            m68k_push_w(static_cast<uint32_t>(movem_data(bit)));
        } else {
            m68k_push_l(static_cast<uint32_t>(movem_data(bit)));
        }
    }
}

void movem_pop(int32_t mask, bool word) {
    for (int bit = 15; bit >= 1; --bit) {
        if (!(mask & (1 << bit))) continue;
        const uint32_t slot = m68k_pop_l();
        if (!movem_is_data(bit)) {
            movem_address(bit) = slot;
        } else if (word) {
            m68k_set_low_w(movem_data(bit), slot);
        } else {
            movem_data(bit) = static_cast<int32_t>(slot);
        }
    }
}

int rotate_count(int32_t count) { return (((count & 0xFF) - 1) & 7) + 1; }

uint64_t load(const void* p, int bits) {
    uint32_t v = 0;
    std::memcpy(&v, p, static_cast<size_t>(bits / 8));
    return v;
}

void store_rotated(void* p, uint64_t result, uint64_t out, int bits) {
    const uint32_t r = static_cast<uint32_t>(result & ((uint64_t{1} << bits) - 1));
    std::memcpy(p, &r, static_cast<size_t>(bits / 8));
    M68kRegs.C = out ? -1 : 0;
    M68kRegs.X = out ? 1 : 0;
    M68kRegs.V = 0;
    M68kRegs.result = bits == 8 ? m68k_sext_b(r) : bits == 16 ? m68k_sext_w(r) : m68k_sext_l(r);
}

// Shifts in 64 bits, so that a shift by the whole width gives 0.
void roxl(void* p, int32_t count, int bits) {
    const int n = rotate_count(count);
    const uint64_t v = load(p, bits);
    const uint64_t x = static_cast<uint64_t>(M68kRegs.X & 1);
    const uint64_t out = (v >> (bits - n)) & 1;
    const uint64_t result = (v << n) | (v >> (bits + 1 - n)) | (x << (n - 1));
    store_rotated(p, result, out, bits);
}

void roxr(void* p, int32_t count, int bits) {
    const int n = rotate_count(count);
    const uint64_t v = load(p, bits);
    const uint64_t x = static_cast<uint64_t>(M68kRegs.X & 1);
    const uint64_t out = (v >> (n - 1)) & 1;
    const uint64_t result = (v >> n) | (v << (bits + 1 - n)) | (x << (bits - n));
    store_rotated(p, result, out, bits);
}

int bcd_value(uint8_t b) { return 10 * (b >> 4) + (b & 15); }
// Out-of-range digits give whatever byte the arithmetic leaves, as the
// nibbles are never checked.
uint8_t bcd_byte(int r) { return static_cast<uint8_t>((r / 10) * 16 + r % 10); }

void set_extend(bool on) {
    M68kRegs.X = on ? 1 : 0;
    M68kRegs.C = on ? -1 : 0;
}

}  // namespace

void m68k_movem_push_w(int32_t mask) { movem_push(mask, true); }
void m68k_movem_push_l(int32_t mask) { movem_push(mask, false); }
void m68k_movem_pop_w(int32_t mask) { movem_pop(mask, true); }
void m68k_movem_pop_l(int32_t mask) { movem_pop(mask, false); }

// The condition codes are the module's own: N and Z in the result word, V,
// C and X on their own. Each of these operations sets or clears the bits its
// value names and leaves the others as they are, V included.
void m68k_set_ccr(int32_t value) {
    M68kRegs.C = (value & 0x01) ? -1 : 0;
    M68kRegs.V = (value & 0x02) ? -1 : 0;
    M68kRegs.result = (value & 0x04) ? 0 : (value & 0x08) ? -1 : 1;
    M68kRegs.X = (value & 0x10) ? 1 : 0;
}

void m68k_and_ccr(int32_t mask) {
    if (!(mask & 0x01)) M68kRegs.C = 0;
    if (!(mask & 0x02)) M68kRegs.V = 0;
    // Clearing N leaves a zero result zero, and clearing Z leaves the sign.
    if (!(mask & 0x08) && M68kRegs.result < 0) M68kRegs.result = 1;
    if (!(mask & 0x04) && M68kRegs.result == 0) M68kRegs.result = 1;
    if (!(mask & 0x10)) M68kRegs.X = 0;
}

void m68k_or_ccr(int32_t mask) {
    if (mask & 0x01) M68kRegs.C = -1;
    if (mask & 0x02) M68kRegs.V = -1;
    if (mask & 0x08) M68kRegs.result = -1;
    if (mask & 0x04) M68kRegs.result = 0;
    if (mask & 0x10) M68kRegs.X = 1;
}

void m68k_roxl_b(void* p, int32_t count) { roxl(p, count, 8); }
void m68k_roxl_w(void* p, int32_t count) { roxl(p, count, 16); }
void m68k_roxl_l(void* p, int32_t count) { roxl(p, count, 32); }
void m68k_roxr_b(void* p, int32_t count) { roxr(p, count, 8); }
void m68k_roxr_w(void* p, int32_t count) { roxr(p, count, 16); }
void m68k_roxr_l(void* p, int32_t count) { roxr(p, count, 32); }

void m68k_abcd(const uint8_t* p, uint8_t* q) {
    int sum = bcd_value(*p) + (M68kRegs.X & 1) + bcd_value(*q);
    set_extend(sum >= 100);
    if (sum >= 100) sum -= 100;
    M68kRegs.result = sum == 0 ? 0 : 1;
    M68kRegs.V = 0;
    *q = bcd_byte(sum);
}

void m68k_sbcd(const uint8_t* p, uint8_t* q) {
    int diff = bcd_value(*q) - (bcd_value(*p) + (M68kRegs.X & 1));
    set_extend(diff < 0);
    if (diff < 0) {
        M68kRegs.result = -1;
        diff += 100;
    } else {
        M68kRegs.result = diff == 0 ? 0 : 1;
    }
    M68kRegs.V = 0;
    *q = bcd_byte(diff);
}

void m68k_nbcd(int32_t, uint8_t* p) {
    int r = 0 - (bcd_value(*p) + (M68kRegs.X & 1));
    set_extend(r < 0);
    if (r < 0) r += 100;
    *p = bcd_byte(r);
}

void m68k_copy_long_halves(void* destination, const void* source) {
    auto* d = static_cast<uint8_t*>(destination);
    const auto* s = static_cast<const uint8_t*>(source);
    std::memcpy(d, s, 2);
    std::memcpy(d + 2, s + 2, 2);
}

}  // namespace tallowmere
