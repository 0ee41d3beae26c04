/*
 * Holds the emulated memory block and the CPU and picture register state, and translates between
 * block offsets, host pointers and 24-bit long addresses. Offset look-ups end in emu_at, which
 * answers null for a range that does not fit the block. The register pointers lead into the
 * machine state, so machine_state_attach has to run before code uses them, direct_cell or ppu_reg.
 * The memory block needs no such step.
 */
#include "games/morevant/port/machine/emu_machine.h"

#include <algorithm>
#include <cstring>

namespace morevant {

namespace {

// Static, so zero at start and at a console address (the low 24 bits of its
// host addresses are the program's long addresses). 64 KB aligned, so
// emu_base is the block's start and the whole block lies above it.
alignas(0x10000) uint8_t g_emu_memory[kEmuMemoryBytes];

EmuMachineState g_machine_state;

}  // namespace

EmuMachineState* machine_state = nullptr;

RegisterView reg_a{}, reg_x{}, reg_y{};
uint16_t* reg_s = nullptr;
uint16_t* reg_d = nullptr;
uint8_t* reg_db = nullptr;
uint8_t* reg_pb = nullptr;
uint8_t* reg_saved_p = nullptr;
uint8_t* reg_p = nullptr;

uint8_t* direct_cell(uint32_t address) {
    if (address < kDirectPageFirst || address >= kDirectPageEnd) return nullptr;
    // The address itself is the byte offset into the state structure, so the structure's layout
    // must keep matching the direct-page addresses.
    return reinterpret_cast<uint8_t*>(machine_state) + address;
}

uint8_t* ppu_reg(uint32_t reg) {
    if (reg < kPpuRegFirst || reg >= kPpuRegFirst + kPpuRegCount) return nullptr;
    return machine_state->ppu_regs + (reg - kPpuRegFirst);
}

// Wraps every 0x40 registers: the register 0x40 past the first gives the first one's byte again.
uint8_t ppu_bbus_byte(uint32_t reg) {
    return static_cast<uint8_t>(kPpuRegsOffset + ((reg - kPpuRegFirst) & 0x3F));
}

uint32_t ppu_reg_of_bbus_byte(uint8_t byte) {
    if (byte < kPpuRegsOffset || byte >= kPpuRegsOffset + kPpuRegCount) return 0;
    return kPpuRegFirst + (byte - kPpuRegsOffset);
}

// Clearing comes before init_register_pointers, which writes starting values for P, S and the data
// bank into the state; the other order would wipe them. Without `clear` those three are still
// reset.
void machine_state_attach(bool clear) {
    machine_state = &g_machine_state;
    if (clear) std::memset(&g_machine_state, 0, sizeof g_machine_state);
    init_register_pointers();
}

void init_register_pointers() {
    CpuRegs& r = machine_state->regs;
    // Both pointers of a view lead to the same storage, so a byte write shows in the word.
    reg_a = {&r.a, reinterpret_cast<uint8_t*>(&r.a)};
    reg_x = {&r.x, reinterpret_cast<uint8_t*>(&r.x)};
    reg_y = {&r.y, reinterpret_cast<uint8_t*>(&r.y)};
    reg_s = &r.s;
    reg_d = &r.d;
    reg_db = &r.db;
    reg_pb = &r.pb;
    reg_saved_p = &r.saved_p;
    reg_p = &r.p;
    *reg_p = 4;
    *reg_s = 0x1FF;
    *reg_db = host_bank_of_offset(kPageBase);
}

uint8_t* emu_base() {
    const auto start = reinterpret_cast<uintptr_t>(g_emu_memory);
    // Rounds up to 64 KB and leaves an aligned start as it is: 0x10001 would become 0x20000.
    return reinterpret_cast<uint8_t*>((start + 0xFFFF) & ~uintptr_t{0xFFFF});
}

namespace {

// Bytes of the block from emu_base on.
uint32_t emu_span() {
    return static_cast<uint32_t>(g_emu_memory + kEmuMemoryBytes - emu_base());
}

}  // namespace

uint8_t* emu_at(uint32_t offset, uint32_t width) {
    const uint32_t span = emu_span();
    // Compared by subtraction, so a large width cannot overflow the sum; two bytes at the last
    // offset give null.
    if (offset >= span || width > span - offset) return nullptr;
    return emu_base() + offset;
}

uint8_t* io_reg(uint32_t reg) {
    if (reg < 0x4200 || reg > 0x42FF) return nullptr;
    return emu_at(kIoRegs + (reg - 0x4200));
}

uint8_t* dma_reg(uint32_t reg) {
    if (reg < 0x4300 || reg > 0x43FF) return nullptr;
    return emu_at(kDmaRegs + (reg - 0x4300));
}

// Keeps a load from running into the next region: 0x1000 bytes into a region of 0x1400, the room
// is 0x400. Pointers outside the block get kNoRegionBound.
uint32_t emu_region_room(const void* p) {
    static constexpr uint32_t kRegionStarts[] = {
        0,           kPageBase,      kRomImage,      kWram7E,   kWram7F,  kLoaderBuffers,
        kDataPartArea, kBankHeaderCell, kDataPart0Area, kIoRegs,  kDmaRegs, kChannelBuffer,
        kChannelBuffer + kChannelBufferBytes, kEmuMemoryBytes};
    const auto at = reinterpret_cast<uintptr_t>(p);
    const auto base = reinterpret_cast<uintptr_t>(emu_base());
    if (at < base || at >= base + emu_span()) return kNoRegionBound;
    const auto offset = static_cast<uint32_t>(at - base);
    // The starts must stay in ascending order, as the first one above the offset ends the region.
    // An offset equal to a start belongs to the region beginning there.
    for (size_t i = 1; i < sizeof kRegionStarts / sizeof kRegionStarts[0]; ++i)
        if (offset < kRegionStarts[i]) return std::min(kRegionStarts[i], emu_span()) - offset;
    return emu_span() - offset;
}

// Clears the memory block but not the machine state.
void emu_memory_clear() { std::memset(g_emu_memory, 0, sizeof g_emu_memory); }

uint32_t emu_base24() { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(emu_base()) & 0xFFFFFF); }

// Wraps at 24 bits: base 0xFF0000 plus offset 0x20000 gives 0x010000.
uint32_t long_address_of_offset(uint32_t offset) { return (emu_base24() + offset) & 0xFFFFFF; }

uint8_t host_bank_of_offset(uint32_t offset) { return static_cast<uint8_t>(long_address_of_offset(offset) >> 16); }

uint32_t long_address_of(const void* p) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p) & 0xFFFFFF);
}

uint8_t* long_ptr(uint32_t long_address, uint32_t index, uint32_t width) {
    const uint32_t offset = long_offset_from(emu_base24(), long_address & 0xFFFFFF);
    // Tested before the addition, where an index near 2^32 could wrap round to a valid offset.
    if (index > kEmuMemoryBytes) return nullptr;
    return emu_at(offset + index, width);
}

uint8_t* paged_ptr(uint8_t bank, uint32_t address, uint32_t index, uint32_t width) {
    return emu_at(paged_offset(bank, address, index), width);
}

}  // namespace morevant
