// The machine the translated 68000 program runs on: the register file
// `M68kRegs`, the memory image `M68kWorkRam` with its base register A5, the
// board's registers and ports `M68kIo`, and the access helpers every
// translated routine and the port layer use.
//
// Rules every translated routine follows:
// - A routine is a host function without arguments or result; values pass
//   through `M68kRegs` and the image. JSR/BSR are host calls, RTS a host
//   return; no return address goes to the emulated stack (A7).
// - Address registers and pointer fields hold 32-bit host addresses (the
//   program and its static data are linked low enough for every address to
//   fit). `m68k_address` makes one from a host pointer, `m68k_host` the
//   reverse.
// - Every multi-byte value in the image, in constant tables and in the port's
//   variables is stored in host (little-endian) order: the high word of a long
//   lies at +2, its low word at +0. The few fields the program writes as one
//   word and reads as two bytes keep 68000 order; `m68k_write_w_be` and
//   `m68k_read_w_be` are their accesses.
// - A5 always holds the image's base + 0x8000 (`m68k_load_a5`). An A5
//   displacement is an unsigned 16-bit number: the cell at displacement d lies
//   at A5 + d, 0 <= d <= 0xFFFF (`a5_*` helpers).
// - Condition flags: the result word (N and Z), V, C (0 or -1) and X (0 or 1).
//   The arithmetic helpers (m68k_flags.h) set them; conditions are read only
//   through the m68k_eq ... m68k_cc tests there.
//
// Everything here runs on one thread at a time (the main thread or one of the
// kernel's task threads), so nothing is locked.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tallowmere {

static_assert(std::endian::native == std::endian::little,
              "the image keeps multi-byte values in the host's little-endian order");

// ---------------------------------------------------------------------------
// Registers

struct M68kRegisterFile {
    // Data registers D0-D7 then address registers A0-A7, so that `d(i)` and
    // `a(i)` can index them. A byte or word operation on Dn reads and writes
    // only its low 8 or 16 bits (`m68k_set_low_b`, `m68k_set_low_w`).
    int32_t D0, D1, D2, D3, D4, D5, D6, D7;
    uint32_t A0, A1, A2, A3, A4, A5, A6;
    uint32_t A7;  // the emulated stack of the running task
    // The last result that N and Z describe: N when negative, Z when zero.
    int32_t result;
    // The overflow of the last ADD, SUB, CMP or NEG: 0 or -1. Every other
    // operation that writes the result word clears it.
    int32_t V;
    int32_t X;  // extend: 0 or 1
    int32_t C;  // carry: 0 or -1

    int32_t& d(int i) { return (&D0)[i]; }
    uint32_t& a(int i) { return (&A0)[i]; }
};
static_assert(offsetof(M68kRegisterFile, D7) == 28 && offsetof(M68kRegisterFile, A0) == 32 &&
              offsetof(M68kRegisterFile, A7) == 60);

// The one register file, zero at load. Nothing resets it: a restart goes on
// with whatever the registers held, and every routine loads what it reads.
extern M68kRegisterFile M68kRegs;

// Byte and word writes to a data register keep its upper bits.
inline void m68k_set_low_b(int32_t& reg, uint32_t v) {
    reg = static_cast<int32_t>((static_cast<uint32_t>(reg) & 0xFFFFFF00u) | (v & 0xFFu));
}
inline void m68k_set_low_w(int32_t& reg, uint32_t v) {
    reg = static_cast<int32_t>((static_cast<uint32_t>(reg) & 0xFFFF0000u) | (v & 0xFFFFu));
}
inline uint8_t m68k_low_b(int32_t reg) { return static_cast<uint8_t>(reg); }
inline uint16_t m68k_low_w(int32_t reg) { return static_cast<uint16_t>(reg); }

// ---------------------------------------------------------------------------
// Host addresses in 32 bits

// The host address of p as the program keeps it. Stops the program with a
// message when p is not a console address (one that cannot be kept in 32 bits
// or lies outside the console's memory).
uint32_t m68k_address(const void* p);
inline uint8_t* m68k_host(uint32_t address) {
    return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(address));
}

// Reads and writes of stored values at host addresses (any alignment).
inline uint8_t m68k_read_b(uint32_t a) { return *m68k_host(a); }
inline uint16_t m68k_read_w(uint32_t a) {
    uint16_t v;
    std::memcpy(&v, m68k_host(a), 2);
    return v;
}
inline uint32_t m68k_read_l(uint32_t a) {
    uint32_t v;
    std::memcpy(&v, m68k_host(a), 4);
    return v;
}
inline void m68k_write_b(uint32_t a, uint32_t v) { *m68k_host(a) = static_cast<uint8_t>(v); }
inline void m68k_write_w(uint32_t a, uint32_t v) {
    const uint16_t w = static_cast<uint16_t>(v);
    std::memcpy(m68k_host(a), &w, 2);
}
inline void m68k_write_l(uint32_t a, uint32_t v) { std::memcpy(m68k_host(a), &v, 4); }
// The fields kept in 68000 order: the byte at a is the high byte.
inline uint16_t m68k_read_w_be(uint32_t a) {
    return static_cast<uint16_t>(m68k_host(a)[0] << 8 | m68k_host(a)[1]);
}
inline void m68k_write_w_be(uint32_t a, uint32_t v) {
    m68k_host(a)[0] = static_cast<uint8_t>(v >> 8);
    m68k_host(a)[1] = static_cast<uint8_t>(v);
}
inline uint32_t m68k_read_l_be(uint32_t a) {
    return static_cast<uint32_t>(m68k_read_w_be(a)) << 16 | m68k_read_w_be(a + 2);
}
inline void m68k_write_l_be(uint32_t a, uint32_t v) {
    m68k_write_w_be(a, v >> 16);
    m68k_write_w_be(a + 2, v);
}

// ---------------------------------------------------------------------------
// The memory image

constexpr uint32_t kM68kImageBytes = 0x60020;
constexpr uint32_t kA5Bias = 0x8000;  // A5 = image base + kA5Bias

// Areas, as offsets from the image's base.
constexpr uint32_t kImageClearedRam = 0x00000;  // 64 KB, cleared by the reset
constexpr uint32_t kImageClearedRamBytes = 0x10000;
constexpr uint32_t kImageUpperRam = 0x10000;  // A5+0x8000 to A5+0x10BFF, kept over a reset
constexpr uint32_t kImageUpperRamEnd = 0x18C00;
constexpr uint32_t kImageSpriteTable0 = 0x20000;  // the two sprite tables filled in turn
constexpr uint32_t kImageSpriteTable1 = 0x24000;
constexpr uint32_t kSpriteTableBytes = 0x800;
constexpr uint32_t kImageScroll1Map = 0x28000;  // the text layer
constexpr uint32_t kImageScroll2Map = 0x2C000;
constexpr uint32_t kImageScroll3Map = 0x30000;
constexpr uint32_t kTileMapBytes = 0x4000;
constexpr uint32_t kImagePalette = 0x34000;  // four banks of 1 KB of 16-bit colours
constexpr uint32_t kPaletteBytes = 0x1000;
// Layer 2's line-scroll table (A5+0x2E800, past the palette banks): the
// screens that slide in copy their 2 KB table there before they turn line
// scroll on; the reset and layer_enable point scroll2_map_b at it.
constexpr uint32_t kImageLineScroll = 0x36800;
constexpr uint32_t kLineScrollBytes = 0x800;
constexpr uint32_t kImageSpareSprites0 = 0x38000;  // only ever cleared
constexpr uint32_t kImageSpareSprites1 = 0x3C000;
constexpr uint32_t kImageStageTimer = 0x60000;  // A5+0x58000, 32 bytes
constexpr uint32_t kStageTimerBytes = 0x20;

// The image itself, zero at load.
alignas(16) extern uint8_t M68kWorkRam[kM68kImageBytes];

inline uint8_t* image_ptr(uint32_t offset) { return M68kWorkRam + offset; }
// The image is static data of the program, so its address is a console address.
inline uint32_t image_address(uint32_t offset) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(M68kWorkRam)) + offset;
}
// The value A5 always holds, and loading it.
inline uint32_t m68k_a5_value() { return image_address(kA5Bias); }
inline void m68k_load_a5() { M68kRegs.A5 = m68k_a5_value(); }
// True when [address, address + length) lies inside the image.
bool image_contains(uint32_t address, uint32_t length);
// The image offset of a host address inside it (`image_contains` first).
inline uint32_t image_offset(uint32_t address) { return address - image_address(0); }

// A5-relative cells: displacement d, 0 to 0xFFFF, unsigned.
inline uint8_t* a5_ptr(uint16_t d) { return M68kWorkRam + kA5Bias + d; }
inline uint32_t a5_address(uint16_t d) { return image_address(kA5Bias + d); }
inline uint8_t& a5_b(uint16_t d) { return *a5_ptr(d); }
inline uint16_t a5_rw(uint16_t d) {
    uint16_t v;
    std::memcpy(&v, a5_ptr(d), 2);
    return v;
}
inline uint32_t a5_rl(uint16_t d) {
    uint32_t v;
    std::memcpy(&v, a5_ptr(d), 4);
    return v;
}
inline int16_t a5_rw_s(uint16_t d) { return static_cast<int16_t>(a5_rw(d)); }
inline void a5_wb(uint16_t d, uint32_t v) { *a5_ptr(d) = static_cast<uint8_t>(v); }
inline void a5_ww(uint16_t d, uint32_t v) {
    const uint16_t w = static_cast<uint16_t>(v);
    std::memcpy(a5_ptr(d), &w, 2);
}
inline void a5_wl(uint16_t d, uint32_t v) { std::memcpy(a5_ptr(d), &v, 4); }

// ---------------------------------------------------------------------------
// The board's registers and input ports

struct M68kIoBlock {
    uint32_t sprite_table;  // host address of the sprite table the renderer draws
    uint32_t scroll1_map, scroll2_map, scroll3_map;
    uint32_t scroll2_map_b;  // layer 2's line-scroll table
    uint32_t palette_ram;
    uint16_t scroll1_x, scroll1_y, scroll2_x, scroll2_y, scroll3_x, scroll3_y;
    uint16_t scroll2_row;    // first line of layer 2's line-scroll table
    uint16_t video_control;  // bit 0: layer 2's line scroll on
    uint16_t layer_control;  // layer enables and priorities
    uint16_t priority_masks[4];
    uint8_t port_3p, port_2p, port_1p;  // player inputs, active low
    uint8_t system_port;                // coins and starts, active low
    uint8_t dip_a, dip_b, dip_c;
    uint8_t sound_code, sound_code_high;  // the last code taken from the sound ring
    // Written by the program and read by nothing.
    uint16_t unread_pair[2];
    uint16_t unread_word;
    uint8_t unread_byte;
};

extern M68kIoBlock M68kIo;

// ---------------------------------------------------------------------------
// The emulated stack: 4-byte slots, A7 lowered by 4 before a store.

inline void m68k_push_l(uint32_t v) {
    M68kRegs.A7 -= 4;
    m68k_write_l(M68kRegs.A7, v);
}
inline uint32_t m68k_pop_l() {
    const uint32_t v = m68k_read_l(M68kRegs.A7);
    M68kRegs.A7 += 4;
    return v;
}
// A word is stored sign-extended and read back as the slot's low 16 bits.
inline void m68k_push_w(uint32_t v) {
    m68k_push_l(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v))));
}
inline uint16_t m68k_pop_w() { return static_cast<uint16_t>(m68k_pop_l()); }

// A translated routine; computed jumps call through tables of these.
using M68kRoutine = void (*)();

// The 32-bit address of a routine, as tables and registers hold it, and the
// call of the routine at such an address (JMP (An), JSR (An)).
inline uint32_t m68k_routine_address(M68kRoutine r) {
    return m68k_address(reinterpret_cast<const void*>(r));
}
inline void m68k_call(uint32_t address) {
    reinterpret_cast<M68kRoutine>(static_cast<uintptr_t>(address))();
}

}  // namespace tallowmere
