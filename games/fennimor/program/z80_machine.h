// The machine the translated Z80 program runs on: the register file `Z80Regs`
// and `Z80Memory`, the image of the Z80's 64 KB address space.
//
// Every translated routine is a host function over these two globals. Each Z80
// instruction of a routine is either written out in the routine or done by the
// helper of its instruction form (z80_arith.h, z80_bits.h, z80_moves.h); both
// have exactly the helper's effect.
//
// The register file keeps only three flags, as bytes of their own holding 0 or
// 1: half carry, zero and carry. There is no sign, parity/overflow or subtract
// flag, no I or R register and no interrupt state. The packed flag byte F is
// written only by PUSH AF and read only by POP AF, in this module's own layout
// (bit 2 carry, bit 1 zero, bit 0 half carry), not the Z80's.
//
// How the arcade program's control flow appears in the translation:
// - CALL and RST (but RST 0x30) call the routine's function, RET returns. No
//   return address goes to the emulated stack: SP moves only through PUSH, POP
//   and the loads of SP.
// - Conditional jumps, calls and returns on Z, NZ, C and NC test the flag
//   bytes, any non-zero value counting as set; no other condition occurs.
// - JR and JP are structured control flow; a jump through a table of routine
//   addresses (JP (HL) after a look-up, RST 0x30) is a selection on the table
//   index in the calling function.
// - DJNZ is the counter helper followed by a loop on the zero flag byte, so
//   the zero flag is set after the loop where a Z80 would leave it alone.
// - A routine that ended its caller's work by dropping its return address
//   sets an abort byte of the port to 255 before returning; the caller tests it
//   right after the call and returns at once.
// - No interrupt is emulated (the port calls the vertical-blank work and the
//   main loop once a frame), and there is no I/O: the inputs are bytes at
//   0xC000-0xC004 and every sound request is a call of a port hook.
//
// Everything here runs on the module's main thread, one routine at a time.
#pragma once
#include <bit>
#include <cstdint>

namespace fennimor {

static_assert(std::endian::native == std::endian::little,
              "the 8-bit registers are the low and high bytes of their pairs");

// ---------------------------------------------------------------------------
// Registers

struct Z80RegisterFile {
    uint8_t A;
    uint8_t F;  // packed flags, only through PUSH AF and POP AF
    // The register pairs are native 16-bit words; the 8-bit registers are their
    // bytes, so writing B changes BC and the reverse.
    union {
        uint16_t BC;
        struct {
            uint8_t C, B;
        };
    };
    union {
        uint16_t DE;
        struct {
            uint8_t E, D;
        };
    };
    union {
        uint16_t HL;
        struct {
            uint8_t L, H;
        };
    };
    union {
        uint16_t IX;
        struct {
            uint8_t IXL, IXH;
        };
    };
    union {
        uint16_t IY;
        struct {
            uint8_t IYL, IYH;
        };
    };
    uint16_t SP;
    // The alternate set, reached only through EX AF,AF' and EXX.
    uint8_t A_alt;
    uint16_t BC_alt, DE_alt, HL_alt;
    // The flag bytes, each exactly 0 or 1 after any helper.
    uint8_t flag_h, flag_z, flag_c;
    uint8_t flag_h_alt, flag_z_alt, flag_c_alt;
};

// Bits of the packed flag byte F.
constexpr uint8_t kZ80PackedCarry = 0x04;
constexpr uint8_t kZ80PackedZero = 0x02;
constexpr uint8_t kZ80PackedHalfCarry = 0x01;

// ---------------------------------------------------------------------------
// Memory

constexpr int kZ80AddressSpace = 0x10000;

// The 64 KB image. Every access is at a 16-bit address: an address argument is
// taken modulo 65536, so address arithmetic wraps from 0xFFFF to 0x0000 and an
// index plus a negative displacement wraps the same way. 16-bit values are
// little-endian, the high byte at the address + 1 (modulo 65536).
struct Z80MemoryImage {
    uint8_t bytes[kZ80AddressSpace];

    uint8_t& operator[](uint16_t address) { return bytes[address]; }
    const uint8_t& operator[](uint16_t address) const { return bytes[address]; }

    uint16_t read16(uint16_t address) const {
        return static_cast<uint16_t>(bytes[address] |
                                     bytes[static_cast<uint16_t>(address + 1)] << 8);
    }
    void write16(uint16_t address, uint16_t value) {
        bytes[address] = static_cast<uint8_t>(value);
        bytes[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(value >> 8);
    }
};

// The memory map. Nothing is mapped to hardware: the port writes the input
// bytes before the program reads them and reads the video bytes after the
// program has written them.
constexpr uint16_t kZ80Rom = 0x0000;  // the arcade program ROM, data only
constexpr int kZ80RomBytes = 0x8000;
constexpr uint16_t kZ80VideoCopy = 0x8000;  // the port's copy of the video memory
constexpr uint16_t kZ80PortTextTables = 0x9000;  // the port's text records, to 0x99FF
constexpr int kZ80PortTextTableBytes = 0x0A00;
constexpr uint16_t kZ80StackTop = 0xA000;  // the emulated stack grows down from here
constexpr uint16_t kZ80InputPorts = 0xC000;  // inputs 0-2, DIP switches A and B
constexpr int kZ80InputPortCount = 5;
constexpr uint16_t kZ80TileCodes = 0xD000;
constexpr uint16_t kZ80TileColours = 0xD400;
constexpr int kZ80VideoBytes = 0x0800;  // codes and colours
constexpr uint16_t kZ80WorkRam = 0xE000;
constexpr int kZ80WorkRamBytes = 0x1000;
constexpr uint16_t kZ80SampleBody = 0xF000;  // the sound bank's samples, data only
constexpr int kZ80SampleBodyBytes = 0x1000;

// The two globals, zero at module start. Registers keep their values from one
// entry routine to the next; the program's reset clears work RAM, fills the
// video memory and sets SP, never the register file as a whole.
extern Z80RegisterFile Z80Regs;
extern Z80MemoryImage Z80Memory;

// ---------------------------------------------------------------------------
// Operands as the helpers take them

// (HL), (BC), (DE): the byte at the pair's address.
inline uint8_t& z80_at_hl() { return Z80Memory[Z80Regs.HL]; }
inline uint8_t& z80_at_bc() { return Z80Memory[Z80Regs.BC]; }
inline uint8_t& z80_at_de() { return Z80Memory[Z80Regs.DE]; }

// (IX+d), (IY+d): the displacement is added modulo 65536, so a negative d may
// be passed as a negative number.
inline uint8_t& z80_at_ix(int d) { return Z80Memory[static_cast<uint16_t>(Z80Regs.IX + d)]; }
inline uint8_t& z80_at_iy(int d) { return Z80Memory[static_cast<uint16_t>(Z80Regs.IY + d)]; }

// A flag byte is set when it is non-zero; helpers store exactly 0 or 1.
inline bool z80_is_set(uint8_t flag) { return flag != 0; }
inline uint8_t z80_flag(bool v) { return v ? 1 : 0; }

}  // namespace fennimor

// The operand forms every 8-bit family has, one helper each, made by applying
// `op` to the operand: the eight r (B, C, D, E, H, L, (HL), A) and (IX+d),
// (IY+d) with the displacement as the argument. The names end in b, c, d, e,
// h, l, mhl, a, ixd and iyd.
#define FENNIMOR_Z80_PLACE_FORMS(prefix, op)                        \
    inline void prefix##b() { op(::fennimor::Z80Regs.B); }          \
    inline void prefix##c() { op(::fennimor::Z80Regs.C); }          \
    inline void prefix##d() { op(::fennimor::Z80Regs.D); }          \
    inline void prefix##e() { op(::fennimor::Z80Regs.E); }          \
    inline void prefix##h() { op(::fennimor::Z80Regs.H); }          \
    inline void prefix##l() { op(::fennimor::Z80Regs.L); }          \
    inline void prefix##mhl() { op(::fennimor::z80_at_hl()); }      \
    inline void prefix##a() { op(::fennimor::Z80Regs.A); }          \
    inline void prefix##ixd(int d) { op(::fennimor::z80_at_ix(d)); } \
    inline void prefix##iyd(int d) { op(::fennimor::z80_at_iy(d)); }

// The source forms of the arithmetic on A: the ten above and the immediate n
// (name ending in n), of which only the low 8 bits are used.
#define FENNIMOR_Z80_SOURCE_FORMS(prefix, op) \
    FENNIMOR_Z80_PLACE_FORMS(prefix, op)      \
    inline void prefix##n(int n) { op(static_cast<uint8_t>(n)); }
