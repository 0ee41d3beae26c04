// The Z80 machine for the helper tests: a clean start, a copy of the whole
// machine to compare against, and the operands of the 8-bit forms set to
// values that tell them apart.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor_test {

using fennimor::Z80Memory;
using fennimor::Z80MemoryImage;
using fennimor::Z80RegisterFile;
using fennimor::Z80Regs;

inline void z80_clear() {
    Z80Regs = Z80RegisterFile{};
    std::memset(Z80Memory.bytes, 0, sizeof Z80Memory.bytes);
}

// The whole machine, to be put back or compared with the globals.
struct Machine {
    Z80RegisterFile regs{};
    std::unique_ptr<Z80MemoryImage> mem = std::make_unique<Z80MemoryImage>();

    static Machine capture() {
        Machine m;
        m.regs = Z80Regs;
        std::memcpy(m.mem->bytes, Z80Memory.bytes, sizeof Z80Memory.bytes);
        return m;
    }
    Machine copy() const {
        Machine m;
        m.regs = regs;
        std::memcpy(m.mem->bytes, mem->bytes, sizeof mem->bytes);
        return m;
    }
    void restore() const {
        Z80Regs = regs;
        std::memcpy(Z80Memory.bytes, mem->bytes, sizeof Z80Memory.bytes);
    }
};

// What differs between the globals and `want`, empty when nothing does.
inline std::string machine_diff(const Machine& want) {
    std::string out;
    char line[96];
    const Z80RegisterFile& g = Z80Regs;
    const Z80RegisterFile& w = want.regs;
    auto field = [&](const char* name, unsigned got, unsigned expected) {
        if (got == expected) return;
        std::snprintf(line, sizeof line, "%s is 0x%X, expected 0x%X; ", name, got, expected);
        out += line;
    };
    field("A", g.A, w.A);
    field("F", g.F, w.F);
    field("BC", g.BC, w.BC);
    field("DE", g.DE, w.DE);
    field("HL", g.HL, w.HL);
    field("IX", g.IX, w.IX);
    field("IY", g.IY, w.IY);
    field("SP", g.SP, w.SP);
    field("A'", g.A_alt, w.A_alt);
    field("BC'", g.BC_alt, w.BC_alt);
    field("DE'", g.DE_alt, w.DE_alt);
    field("HL'", g.HL_alt, w.HL_alt);
    field("H flag", g.flag_h, w.flag_h);
    field("Z flag", g.flag_z, w.flag_z);
    field("C flag", g.flag_c, w.flag_c);
    field("H' flag", g.flag_h_alt, w.flag_h_alt);
    field("Z' flag", g.flag_z_alt, w.flag_z_alt);
    field("C' flag", g.flag_c_alt, w.flag_c_alt);
    int shown = 0;
    for (int a = 0; a < fennimor::kZ80AddressSpace; ++a) {
        if (Z80Memory.bytes[a] == want.mem->bytes[a]) continue;
        if (++shown > 4) {
            out += "more memory differs; ";
            break;
        }
        std::snprintf(line, sizeof line, "byte 0x%04X is 0x%02X, expected 0x%02X; ", a,
                      Z80Memory.bytes[a], want.mem->bytes[a]);
        out += line;
    }
    return out;
}

// The operands of the 8-bit forms.
enum class Operand { B, C, D, E, H, L, MHL, A, IXD, IYD };
constexpr Operand kPlaces[] = {Operand::B,   Operand::C, Operand::D,   Operand::E,  Operand::H,
                               Operand::L,   Operand::MHL, Operand::A, Operand::IXD, Operand::IYD};
inline const char* operand_name(Operand o) {
    static const char* const names[] = {"B", "C", "D", "E", "H", "L", "(HL)", "A", "(IX+d)", "(IY+d)"};
    return names[static_cast<int>(o)];
}

// The displacements the form tests pass: IX + kIxDisp wraps below 0x0000.
constexpr int kIxDisp = -3;
constexpr int kIyDisp = 0x10;

// Every register, flag and operand byte distinct; (IX+d) at 0xFFFF.
inline void load_operands() {
    z80_clear();
    Z80Regs.A = 0xDE;
    Z80Regs.BC = 0x1234;
    Z80Regs.DE = 0x5678;
    Z80Regs.HL = 0x9ABC;
    Z80Regs.IX = 0x0002;
    Z80Regs.IY = 0x4000;
    Z80Regs.SP = 0xA000;
    Z80Regs.A_alt = 0x11;
    Z80Regs.BC_alt = 0x2222;
    Z80Regs.DE_alt = 0x3333;
    Z80Regs.HL_alt = 0x4444;
    Z80Regs.flag_h = 1;
    Z80Regs.flag_z = 0;
    Z80Regs.flag_c = 1;
    Z80Regs.flag_h_alt = 0;
    Z80Regs.flag_z_alt = 1;
    Z80Regs.flag_c_alt = 0;
    Z80Memory[0x9ABC] = 0x0F;
    Z80Memory[0xFFFF] = 0xF0;
    Z80Memory[0x4010] = 0x81;
    // Neighbours that a wrong displacement or address would hit.
    Z80Memory[0x9ABB] = 0x55;
    Z80Memory[0x9ABD] = 0x66;
    Z80Memory[0x0002] = 0x77;
    Z80Memory[0x0000] = 0x88;
    Z80Memory[0x4000] = 0x99;
}

// The byte an operand names in a machine (in its registers or its memory).
inline uint8_t& place_in(Machine& m, Operand o) {
    Z80RegisterFile& r = m.regs;
    switch (o) {
        case Operand::B: return r.B;
        case Operand::C: return r.C;
        case Operand::D: return r.D;
        case Operand::E: return r.E;
        case Operand::H: return r.H;
        case Operand::L: return r.L;
        case Operand::MHL: return m.mem->bytes[r.HL];
        case Operand::A: return r.A;
        case Operand::IXD: return m.mem->bytes[static_cast<uint16_t>(r.IX + kIxDisp)];
        case Operand::IYD: return m.mem->bytes[static_cast<uint16_t>(r.IY + kIyDisp)];
    }
    return r.A;
}

// A helper of one 8-bit form: the register forms ignore the argument, the
// indexed forms take it as the displacement.
using Form = void (*)(int);

inline int form_argument(Operand o) {
    return o == Operand::IXD ? kIxDisp : o == Operand::IYD ? kIyDisp : 0;
}

// A source form of the arithmetic on A, run on the operand state, against the
// family's immediate form given the operand's value: what differs.
inline std::string source_form_diff(Form form, Operand o, void (*with_n)(int)) {
    load_operands();
    Machine before = Machine::capture();
    const uint8_t value = place_in(before, o);
    form(form_argument(o));
    const Machine got = Machine::capture();
    before.restore();
    with_n(value);
    const Machine want = Machine::capture();
    got.restore();
    return machine_diff(want);
}

// A place form (the operand is read and written), run on the operand state,
// against the family's A form run on the operand's value with the result put
// back in the operand: what differs. Only the operand and the flags change.
inline std::string place_form_diff(Form form, Operand o, void (*on_a)()) {
    load_operands();
    const Machine before = Machine::capture();
    form(form_argument(o));
    const Machine got = Machine::capture();
    Machine want = before.copy();
    before.restore();
    Z80Regs.A = place_in(want, o);
    on_a();
    place_in(want, o) = Z80Regs.A;
    want.regs.flag_h = Z80Regs.flag_h;
    want.regs.flag_z = Z80Regs.flag_z;
    want.regs.flag_c = Z80Regs.flag_c;
    got.restore();
    return machine_diff(want);
}

}  // namespace fennimor_test

// Wraps the helpers of a family's ten place forms as Form entries, in the
// order of kPlaces.
#define FENNIMOR_TEST_PLACE_FORMS(prefix)                                                     \
    {                                                                                          \
        [](int) { prefix##b(); }, [](int) { prefix##c(); }, [](int) { prefix##d(); },          \
            [](int) { prefix##e(); }, [](int) { prefix##h(); }, [](int) { prefix##l(); },      \
            [](int) { prefix##mhl(); }, [](int) { prefix##a(); }, [](int d) { prefix##ixd(d); }, \
            [](int d) { prefix##iyd(d); }                                                      \
    }
