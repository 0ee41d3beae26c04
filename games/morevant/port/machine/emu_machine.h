// The emulated machine the translated 65816-family program runs on: its
// register file (CpuRegs) and status bits, the machine-state record with the
// direct-page cells and the picture processor's register image, the
// 0x500000-byte emulated address space (EmuMemory) with its regions, the
// long-address and paged-address rules, and the register pointers through
// which translated code reaches the registers.
//
// Every emulated access is bounded: a long or paged address that lands past
// the emulated block (any bank byte the program makes up) reaches no byte;
// the mapping functions answer null for it, and the reads and writes built on
// them read 0 and write nothing.
#pragma once
#include <cstddef>
#include <cstdint>

namespace morevant {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "register cells and the program's little-endian words share one byte order");

// ---------------------------------------------------------------------------
// Registers and status.

// The 65816's registers as the translated program keeps them (the first 15
// bytes of EmuMachineState; the offsets are part of the program's contract).
struct CpuRegs {
    uint16_t a;        // +0 accumulator; 8-bit operations use its low byte
    uint16_t x;        // +2
    uint16_t y;        // +4
    uint16_t s;        // +6 stack register (0x1FF after set-up)
    uint16_t d;        // +8 direct page; object code keeps the current slot in it
    uint8_t db;        // +10 data bank: a host bank (long addresses below)
    uint8_t unused;    // +11
    uint8_t pb;        // +12 program bank: set up, never read
    uint8_t saved_p;   // +13 save cell for pushing and pulling the status
    uint8_t p;         // +14 CpuStatus
    uint8_t pad;       // +15
};
static_assert(sizeof(CpuRegs) == 16);
static_assert(offsetof(CpuRegs, db) == 10 && offsetof(CpuRegs, pb) == 12 && offsetof(CpuRegs, p) == 14);

// CpuStatus bits. Bits 2-5 (I, D, X, M) are carried along untouched.
constexpr uint8_t kFlagC = 0x01;  // carry (for subtraction and compare: no borrow)
constexpr uint8_t kFlagZ = 0x02;
constexpr uint8_t kFlagI = 0x04;
constexpr uint8_t kFlagD = 0x08;
constexpr uint8_t kFlagX = 0x10;
constexpr uint8_t kFlagM = 0x20;
constexpr uint8_t kFlagV = 0x40;
constexpr uint8_t kFlagN = 0x80;

// ---------------------------------------------------------------------------
// The machine-state record.

// Offsets of the record's fields (the program reaches cells by them).
constexpr uint32_t kDirectPageOffset = 0x10;  // cell $nn at offset $nn, for $10-$7F
constexpr uint32_t kDirectPageFirst = 0x10;
constexpr uint32_t kDirectPageEnd = 0x80;
constexpr uint32_t kPpuRegsOffset = 0x80;  // register $21rr at offset 0x80 + rr
constexpr uint32_t kPpuRegFirst = 0x2100;
constexpr uint32_t kPpuRegCount = 0x40;    // $2100-$213F

// The record: registers, the direct-page cells $10-$7F (distinct from work
// RAM $7E:0010-$007F) and the picture processor's register image. The host
// stacks of the tasks are console contexts of their own (port/tasks/), not
// areas of this record. Aligned to 256 bytes, so the low byte of a register
// image's host address is 0x80 + the register's low byte (the B-bus byte the
// DMA channel images hold).
struct alignas(256) EmuMachineState {
    CpuRegs regs;                                                // +0x00
    uint8_t direct_page[kDirectPageEnd - kDirectPageFirst];      // +0x10
    uint8_t ppu_regs[kPpuRegCount];                              // +0x80
};
static_assert(offsetof(EmuMachineState, direct_page) == kDirectPageOffset);
static_assert(offsetof(EmuMachineState, ppu_regs) == kPpuRegsOffset);

// Points at the one record of the module; set before anything reads it.
extern EmuMachineState* machine_state;

// The direct-page cell $10-$7F (null for another address).
uint8_t* direct_cell(uint32_t address);
// The image of picture-processor register $2100-$213F (null for another).
uint8_t* ppu_reg(uint32_t reg);
// The B-bus byte of a picture-processor register as DMA channel images hold
// it: the low byte of the host address of the register's image.
uint8_t ppu_bbus_byte(uint32_t reg);
// The register a B-bus byte names ($2100-$213F), or 0 for a byte that names
// none of the images.
uint32_t ppu_reg_of_bbus_byte(uint8_t byte);

// ---------------------------------------------------------------------------
// Register pointers: one per register field, a byte and a word view for A, X
// and Y. Set by init_register_pointers before the first run; they never change
// while the record lives.

struct RegisterView {
    uint16_t* w;  // the whole register
    uint8_t* b;   // its low byte
};
extern RegisterView reg_a, reg_x, reg_y;
extern uint16_t* reg_s;
extern uint16_t* reg_d;
extern uint8_t* reg_db;
extern uint8_t* reg_pb;
extern uint8_t* reg_saved_p;
extern uint8_t* reg_p;

// Points machine_state at the module's record (a static record) and the
// register pointers at its fields; cleared to zero first when `clear`.
void machine_state_attach(bool clear);
// Sets the register pointers to the fields of machine_state->regs, then
// p = 4, s = 0x1FF and db = the host bank of emu_base + 0x108000. Leaves a,
// x, y and d as they are.
void init_register_pointers();

// ---------------------------------------------------------------------------
// EmuMemory: 0x500000 bytes of zero-initialised static memory. Its working
// base emu_base is the block's start rounded up to a multiple of 64 KB (the
// block is so aligned that the whole block lies above it); every region is an
// offset from emu_base.

constexpr uint32_t kEmuMemoryBytes = 0x500000;

constexpr uint32_t kPageBase = 0x108000;    // page p of paged accesses at + p * 0x8000
constexpr uint32_t kRomImage = 0x110000;    // cartridge image, 32 KB per bank
constexpr uint32_t kRomImageEnd = 0x140000;
constexpr uint32_t kRomBankBytes = 0x8000;
constexpr uint32_t kVramImage = 0x140000;   // the picture processor's 64 KB video memory
constexpr uint32_t kVramImageBytes = 0x10000;
constexpr uint32_t kVramBacking = 0x150000; // 192 KB kept in the video-memory backing store
constexpr uint32_t kVramBackingBytes = 0x30000;
constexpr uint32_t kSnapshotBuffer = 0x180000;  // 256 x 128 pixels of video snapshots
constexpr uint32_t kSnapshotBufferBytes = 0x10000;
constexpr uint32_t kWram7E = 0x190000;      // work RAM bank $7E
constexpr uint32_t kWram7F = 0x1A0000;      // work RAM bank $7F
constexpr uint32_t kWramBankBytes = 0x10000;
constexpr uint32_t kLoaderBuffers = 0x1B0000;   // the video layer's and loaders' buffers
constexpr uint32_t kSnapshotSave = 0x1B0000;    // 0xC000 bytes saved from the snapshot buffer
constexpr uint32_t kDataPartArea = 0x1DB000;    // data parts 1 and up
constexpr uint32_t kDataPartAreaBytes = 0x22800;  // up to the bank-header cell
constexpr uint32_t kBankHeaderCell = 0x1FD800;  // one 2 KB sound-bank header
constexpr uint32_t kBankHeaderCellBytes = 0x800;
constexpr uint32_t kDataPart0Area = 0x1FE000;   // data part 0
constexpr uint32_t kDataPart0AreaBytes = 0x1400;  // up to the I/O register images
constexpr uint32_t kIoRegs = 0x1FF400;      // $4200-$42FF at + r - 0x4200
constexpr uint32_t kDmaRegs = 0x1FF500;     // $4300-$43FF at + r - 0x4300
constexpr uint32_t kChannelBuffer = 0x1FF600;  // the 2048-byte buffer after the channel images
constexpr uint32_t kChannelBufferBytes = 0x800;

// The block's working base, 64 KB aligned.
uint8_t* emu_base();
// The byte at an offset from emu_base (null past the block).
uint8_t* emu_at(uint32_t offset, uint32_t width = 1);
// Work RAM: bank $7E or $7F address.
inline uint8_t* wram7e(uint32_t address) { return emu_at(kWram7E + (address & 0xFFFF)); }
inline uint8_t* wram7f(uint32_t address) { return emu_at(kWram7F + (address & 0xFFFF)); }
// The image of I/O register $4200-$42FF or DMA register $4300-$43FF (null
// for another).
uint8_t* io_reg(uint32_t reg);
uint8_t* dma_reg(uint32_t reg);
// The bytes from p to the end of the region of EmuMemory it lies in (the
// loads into EmuMemory stop there); for memory outside the block, no bound
// (0xFFFFFFFF). The regions: the image load area 0x110000-0x18FFFF (the ROM
// image, the video memory image and the video data behind them), the two work
// RAM banks, the buffers 0x1B0000-0x1DAFFF, the data-part area, the bank-header
// cell, data part 0's area, the I/O and DMA register images, the channel
// buffer, and the rest of the block.
uint32_t emu_region_room(const void* p);
constexpr uint32_t kNoRegionBound = 0xFFFFFFFF;

// Clears the whole block (a full start of the machine does not: the loads and
// the reset routine set what they own).
void emu_memory_clear();

// Little-endian words of the program's memory, byte by byte (any alignment).
inline uint16_t rd16(const void* p) {
    const auto* b = static_cast<const uint8_t*>(p);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}
inline void wr16(void* p, uint32_t v) {
    auto* b = static_cast<uint8_t*>(p);
    b[0] = static_cast<uint8_t>(v);
    b[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t rd24(const void* p) {
    const auto* b = static_cast<const uint8_t*>(p);
    return static_cast<uint32_t>(b[0] | b[1] << 8 | b[2] << 16);
}
inline void wr24(void* p, uint32_t v) {
    auto* b = static_cast<uint8_t*>(p);
    b[0] = static_cast<uint8_t>(v);
    b[1] = static_cast<uint8_t>(v >> 8);
    b[2] = static_cast<uint8_t>(v >> 16);
}

// ---------------------------------------------------------------------------
// Long addresses: the low 24 bits of the host address of a byte of EmuMemory
// (bank byte = bits 16-23). L maps back to emu_base + ((L - base24) mod 2^24),
// base24 = emu_base's low 24 bits; a block that crosses a 16 MB line keeps
// mapping forward. The program's tables and `db` get their bank bytes from
// these functions at run time, so any placement of the block works.

// emu_base's low 24 bits.
uint32_t emu_base24();
// The offset from a base of a long address: (L - base24) mod 2^24, for a
// base given (the rule alone, for any placement).
constexpr uint32_t long_offset_from(uint32_t base24, uint32_t long_address) {
    return (long_address - base24) & 0xFFFFFF;
}
// The long address of an offset from emu_base, and its bank byte.
uint32_t long_address_of_offset(uint32_t offset);
uint8_t host_bank_of_offset(uint32_t offset);
// The long address of a host pointer into EmuMemory (its low 24 bits).
uint32_t long_address_of(const void* p);
// The bytes [L + index, L + index + width) of EmuMemory, or null when they
// do not all lie inside the block. The index may carry into the next bank.
uint8_t* long_ptr(uint32_t long_address, uint32_t index = 0, uint32_t width = 1);

// ---------------------------------------------------------------------------
// Paged long accesses use true 65816 banks: bank $7F is page 0x13, $7E page
// 0x11, $1F page 2, $1E page 1, any other bank the page of its number; the
// byte is at emu_base + 0x108000 + page * 0x8000 + address + index.

constexpr uint32_t page_of_bank(uint8_t bank) {
    return bank == 0x7F ? 0x13 : bank == 0x7E ? 0x11 : bank == 0x1F ? 2 : bank == 0x1E ? 1 : bank;
}
// The offset from emu_base of a paged access (for any bank; may lie past the
// block).
constexpr uint32_t paged_offset(uint8_t bank, uint32_t address, uint32_t index) {
    return kPageBase + page_of_bank(bank) * kRomBankBytes + (address & 0xFFFF) + (index & 0xFFFF);
}
// The bytes of a paged access, or null when they do not all lie in the block.
uint8_t* paged_ptr(uint8_t bank, uint32_t address, uint32_t index = 0, uint32_t width = 1);
// The ROM image byte of console bank `bank`, address $8000-$FFFF (a paged
// access; null past the block).
inline uint8_t* rom_ptr(uint8_t bank, uint32_t address, uint32_t width = 1) {
    return paged_ptr(bank, address, 0, width);
}

}  // namespace morevant
