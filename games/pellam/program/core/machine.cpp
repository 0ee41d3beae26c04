// The register file, the memory areas and the operations every translated
// routine shares: BCD adjust, the 10-byte copy, the stacks, the command
// dispatcher and the program's reset routine.
#include "games/pellam/program/core/machine.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/pellam/program/core/commands.h"
#include "games/pellam/program/core/switches.h"

namespace pellam {

Cpu8Regs cpu;
Emu8Memory mem;
PortCells port;

uint8_t* ref_field(const uint8_t* field) {
    uint32_t raw;
    std::memcpy(&raw, field, sizeof raw);
    return console::Ref32<uint8_t>::from_raw(raw).get();
}

void set_ref_field(uint8_t* field, const uint8_t* target) {
    const console::Ref32<uint8_t> r(const_cast<uint8_t*>(target));
    const uint32_t raw = r.raw();
    std::memcpy(field, &raw, sizeof raw);
}

// The decimal adjust after an addition, on the 8-bit register: a low digit
// above 9 takes 6 more, and the register keeps only its low byte (0xFA to
// 0xFF wraps), so a wrapped value goes on as the register holds it: 0xFF
// becomes 0x05 with the carry clear.
void tr_decimal_adjust() {
    unsigned a = cpu.a;
    if ((a & 0x0F) > 9) a += 6;
    a &= 0xFF;
    if (a >= 0xA0) {
        cpu.carry = 1;
        a += 0x60;
    } else {
        cpu.carry = 0;
    }
    cpu.a = static_cast<uint8_t>(a);
}

void tr_copy10() {
    for (int i = 0; i < 10; ++i) *cpu.y++ = *cpu.x++;
}

// The stacks: a push first decrements the depth index, a pull reads and then
// increments it. Overflow or underflow is outside the program's behaviour; it
// stops with a diagnostic rather than write past the stack.
void tr_push_word(uint32_t v) {
    if (cpu.sp <= 0 || cpu.sp > kStackDepth) console::fatal("pellam: word stack overflow (depth %d)", cpu.sp);
    cpu.stack[--cpu.sp] = v;
}

uint32_t tr_pull_word() {
    if (cpu.sp < 0 || cpu.sp >= kStackDepth) console::fatal("pellam: word stack underflow (depth %d)", cpu.sp);
    return cpu.stack[cpu.sp++];
}

void tr_push_ref(const uint8_t* p) {
    const console::Ref32<uint8_t> r(const_cast<uint8_t*>(p));
    tr_push_word(r.raw());
}

uint8_t* tr_pull_ref() { return console::Ref32<uint8_t>::from_raw(tr_pull_word()).get(); }

void tr_push_byte(uint8_t v) {
    if (cpu.bsp <= 0 || cpu.bsp > kStackDepth) console::fatal("pellam: byte stack overflow (depth %d)", cpu.bsp);
    cpu.bstack[--cpu.bsp] = v;
}

uint8_t tr_pull_byte() {
    if (cpu.bsp < 0 || cpu.bsp >= kStackDepth) console::fatal("pellam: byte stack underflow (depth %d)", cpu.bsp);
    return cpu.bstack[cpu.bsp++];
}

void tr_command_queue_clear() {
    std::memset(mem.command_queue, 0xFF, sizeof mem.command_queue);
    mem.command_read = mem.command_queue;
    mem.command_write = mem.command_queue;
}

void tr_command_dispatch() {
    cpu.count2 = 0xFFFF;
    cpu.x[0] = 0xFF;
    cpu.x[1] = 0xFF;
    cpu.x += 2;
    if (cpu.x >= mem.command_queue + sizeof mem.command_queue) cpu.x = mem.command_queue;
    mem.command_read = cpu.x;
    cpu.carry = cpu.a & 0x80;
    if (cpu.a < kCommandCount) kCommandTable[cpu.a]();
}

void tr_command_drain_one() {
    cpu.x = mem.command_read.get();
    cpu.a = cpu.x[0];
    cpu.b = cpu.x[1];
    cpu.carry = cpu.a & 0x80;
    if (cpu.carry == 0) tr_command_dispatch();
}

void tr_reset() {
    cpu.bsp = kStackDepth;
    cpu.sp = kStackDepth;

    mem.video_reg_a = 1;
    mem.scroll_x = 0;
    mem.video_reg_b = 0;
    std::memset(tile_codes(), kBlankTile, kTileCells);
    std::memset(tile_colours(), 0, kTileCells);
    mem.video_reg_a = 1;
    mem.scroll_x = 0;
    mem.video_reg_b = 0;

    // The arcade program waits here in a delay loop (six rounds of 65536
    // decrements); only the counts it leaves behind remain.
    cpu.count1 = 0;
    cpu.count2 = 0;

    std::memset(mem.work_ram, 0, sizeof mem.work_ram);

    cpu.u = mem.user_stack_area + kUserStackBytes;
    cpu.x = cpu.u;
    mem.user_stack_ref_a = cpu.x;
    mem.user_stack_ref_b = cpu.x;
    mem.system_stack_ref = mem.system_stack_area + kSystemStackBytes;

    tr_command_queue_clear();

    std::memset(mem.column_list, kBlankTile, 32);
    std::memset(mem.column_list + 32, 0, 32);
    std::memset(mem.sprite_ram, kSpriteHidden, sizeof mem.sprite_ram);

    tr_switches_read();
    tr_coinage_decode();
    tr_switches_b_decode();
}

}  // namespace pellam
