// A plain model of the Z80's documented results and flags, written apart from
// the module's helpers so that the tests can hold the helpers against the
// processor wherever the module keeps the processor's behaviour.
//
// It works on A and the full flag register F (S Z Y H X P/V N C, bits 7 to 0)
// and takes its sign/zero/parity bits from tables built once.
#pragma once
#include <array>
#include <cstdint>

namespace z80_reference {

constexpr uint8_t kS = 0x80, kZ = 0x40, kY = 0x20, kH = 0x10, kX = 0x08, kP = 0x04, kN = 0x02,
                  kC = 0x01;

struct Tables {
    std::array<uint8_t, 256> sz53{};   // S, Z, and the copies of bits 5 and 3
    std::array<uint8_t, 256> sz53p{};  // the same with P set for even parity
    Tables() {
        for (int v = 0; v < 256; ++v) {
            uint8_t f = static_cast<uint8_t>(v & (kS | kY | kX));
            if (v == 0) f |= kZ;
            sz53[v] = f;
            int ones = 0;
            for (int b = 0; b < 8; ++b) ones += v >> b & 1;
            sz53p[v] = static_cast<uint8_t>(f | ((ones & 1) == 0 ? kP : 0));
        }
    }
};

inline const Tables& tables() {
    static const Tables t;
    return t;
}

// The state an 8-bit operation works on and leaves.
struct State {
    uint8_t a;
    uint8_t f;
};

inline State add8(uint8_t a, uint8_t b, bool carry) {
    const unsigned sum = a + b + (carry ? 1u : 0u);
    const uint8_t r = static_cast<uint8_t>(sum);
    uint8_t f = tables().sz53[r];
    f |= (a ^ b ^ r) & kH;
    if (((a ^ ~b) & (a ^ r) & 0x80) != 0) f |= kP;  // overflow
    if (sum > 0xFF) f |= kC;
    return {r, f};
}

inline State sub8(uint8_t a, uint8_t b, bool carry) {
    const int diff = a - b - (carry ? 1 : 0);
    const uint8_t r = static_cast<uint8_t>(diff);
    uint8_t f = static_cast<uint8_t>(tables().sz53[r] | kN);
    f |= (a ^ b ^ r) & kH;
    if (((a ^ b) & (a ^ r) & 0x80) != 0) f |= kP;
    if (diff < 0) f |= kC;
    return {r, f};
}

inline State and8(uint8_t a, uint8_t b) {
    const uint8_t r = a & b;
    return {r, static_cast<uint8_t>(tables().sz53p[r] | kH)};
}
inline State xor8(uint8_t a, uint8_t b) {
    const uint8_t r = a ^ b;
    return {r, tables().sz53p[r]};
}
inline State or8(uint8_t a, uint8_t b) {
    const uint8_t r = a | b;
    return {r, tables().sz53p[r]};
}

// CP: the flags of the subtraction, bits 5 and 3 from the operand; A stays.
inline State cp8(uint8_t a, uint8_t b) {
    const State s = sub8(a, b, false);
    return {a, static_cast<uint8_t>((s.f & ~(kY | kX)) | (b & (kY | kX)))};
}

// INC and DEC keep the carry of `f`.
inline State inc8(uint8_t v, uint8_t f) {
    const uint8_t r = static_cast<uint8_t>(v + 1);
    uint8_t out = static_cast<uint8_t>((f & kC) | tables().sz53[r]);
    if ((v & 0x0F) == 0x0F) out |= kH;
    if (v == 0x7F) out |= kP;
    return {r, out};
}
inline State dec8(uint8_t v, uint8_t f) {
    const uint8_t r = static_cast<uint8_t>(v - 1);
    uint8_t out = static_cast<uint8_t>((f & kC) | kN | tables().sz53[r]);
    if ((v & 0x0F) == 0x00) out |= kH;
    if (v == 0x80) out |= kP;
    return {r, out};
}

inline State neg(uint8_t a) { return sub8(0, a, false); }

inline State cpl(uint8_t a, uint8_t f) {
    const uint8_t r = static_cast<uint8_t>(~a);
    return {r, static_cast<uint8_t>((f & (kS | kZ | kP | kC)) | kH | kN | (r & (kY | kX)))};
}
inline State scf(uint8_t a, uint8_t f) {
    return {a, static_cast<uint8_t>((f & (kS | kZ | kP)) | kC | (a & (kY | kX)))};
}
inline State ccf(uint8_t a, uint8_t f) {
    const uint8_t hc = (f & kC) != 0 ? kH : kC;
    return {a, static_cast<uint8_t>((f & (kS | kZ | kP)) | hc | (a & (kY | kX)))};
}

// DAA after an addition (N clear in `f`) or a subtraction (N set).
inline State daa(uint8_t a, uint8_t f) {
    const bool subtract = (f & kN) != 0;
    const bool half = (f & kH) != 0;
    const bool carry = (f & kC) != 0;
    uint8_t correction = 0;
    bool carry_out = false;
    if (carry || a > 0x99) {
        correction = 0x60;
        carry_out = true;
    }
    if (half || (a & 0x0F) > 9) correction = static_cast<uint8_t>(correction | 0x06);
    const uint8_t r = static_cast<uint8_t>(subtract ? a - correction : a + correction);
    const bool half_out = subtract ? (half && (a & 0x0F) < 6) : (a & 0x0F) > 9;
    uint8_t out = static_cast<uint8_t>(tables().sz53p[r] | (f & kN));
    if (half_out) out |= kH;
    if (carry_out) out |= kC;
    return {r, out};
}

// The rotates of A keep S, Z and P/V.
inline State rotate_a(uint8_t f, uint8_t r, bool carry_out) {
    uint8_t out = static_cast<uint8_t>((f & (kS | kZ | kP)) | (r & (kY | kX)));
    if (carry_out) out |= kC;
    return {r, out};
}
inline State rlca(uint8_t a, uint8_t f) {
    return rotate_a(f, static_cast<uint8_t>(a << 1 | a >> 7), (a & 0x80) != 0);
}
inline State rrca(uint8_t a, uint8_t f) {
    return rotate_a(f, static_cast<uint8_t>(a >> 1 | a << 7), (a & 0x01) != 0);
}
inline State rla(uint8_t a, uint8_t f) {
    return rotate_a(f, static_cast<uint8_t>(a << 1 | (f & kC)), (a & 0x80) != 0);
}
inline State rra(uint8_t a, uint8_t f) {
    return rotate_a(f, static_cast<uint8_t>(a >> 1 | (f & kC) << 7), (a & 0x01) != 0);
}

// The prefixed rotates and shifts: S, Z, P from the result, H and N clear.
enum class Shift { Rlc, Rrc, Rl, Rr, Sla, Sra, Srl };
inline State shift(Shift kind, uint8_t v, uint8_t f) {
    const unsigned cin = f & kC;
    unsigned r = 0;
    bool out = false;
    switch (kind) {
        case Shift::Rlc: r = v << 1 | v >> 7; out = v & 0x80; break;
        case Shift::Rrc: r = v >> 1 | v << 7; out = v & 0x01; break;
        case Shift::Rl: r = v << 1 | cin; out = v & 0x80; break;
        case Shift::Rr: r = v >> 1 | cin << 7; out = v & 0x01; break;
        case Shift::Sla: r = v << 1; out = v & 0x80; break;
        case Shift::Sra: r = v >> 1 | (v & 0x80); out = v & 0x01; break;
        case Shift::Srl: r = v >> 1; out = v & 0x01; break;
    }
    const uint8_t res = static_cast<uint8_t>(r);
    return {res, static_cast<uint8_t>(tables().sz53p[res] | (out ? kC : 0))};
}

// BIT b,v: Z and P/V set when the bit is clear, H set, C kept, S from bit 7.
inline uint8_t bit(int b, uint8_t v, uint8_t f) {
    uint8_t out = static_cast<uint8_t>((f & kC) | kH | (v & (kY | kX)));
    const bool set = (v >> b & 1) != 0;
    if (!set) out |= kZ | kP;
    if (b == 7 && set) out |= kS;
    return out;
}

// 16-bit arithmetic: the value and F.
struct State16 {
    uint16_t v;
    uint8_t f;
};

// ADD HL,rr keeps S, Z and P/V; H from bit 11, C from bit 15.
inline State16 add16(uint16_t a, uint16_t b, uint8_t f) {
    const unsigned sum = a + b;
    const uint16_t r = static_cast<uint16_t>(sum);
    uint8_t out = static_cast<uint8_t>((f & (kS | kZ | kP)) | (r >> 8 & (kY | kX)));
    out |= (a ^ b ^ r) >> 8 & kH;
    if (sum > 0xFFFF) out |= kC;
    return {r, out};
}
inline State16 adc16(uint16_t a, uint16_t b, uint8_t f) {
    const unsigned sum = a + b + (f & kC);
    const uint16_t r = static_cast<uint16_t>(sum);
    uint8_t out = static_cast<uint8_t>(r >> 8 & (kS | kY | kX));
    if (r == 0) out |= kZ;
    out |= (a ^ b ^ r) >> 8 & kH;
    if (((a ^ ~b) & (a ^ r) & 0x8000) != 0) out |= kP;
    if (sum > 0xFFFF) out |= kC;
    return {r, out};
}
inline State16 sbc16(uint16_t a, uint16_t b, uint8_t f) {
    const int diff = a - b - (f & kC);
    const uint16_t r = static_cast<uint16_t>(diff);
    uint8_t out = static_cast<uint8_t>((r >> 8 & (kS | kY | kX)) | kN);
    if (r == 0) out |= kZ;
    out |= (a ^ b ^ r) >> 8 & kH;
    if (((a ^ b) & (a ^ r) & 0x8000) != 0) out |= kP;
    if (diff < 0) out |= kC;
    return {r, out};
}

// The three flags the module keeps, read out of F as 0 or 1.
inline int z_of(uint8_t f) { return (f & kZ) != 0 ? 1 : 0; }
inline int c_of(uint8_t f) { return (f & kC) != 0 ? 1 : 0; }
inline int h_of(uint8_t f) { return (f & kH) != 0 ? 1 : 0; }

// F with the module's three flags put in (the rest clear).
inline uint8_t f_from(int z, int c, int h) {
    return static_cast<uint8_t>((z ? kZ : 0) | (c ? kC : 0) | (h ? kH : 0));
}

}  // namespace z80_reference
