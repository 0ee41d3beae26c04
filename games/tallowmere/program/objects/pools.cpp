// The free-slot pools.
#include "games/tallowmere/program/objects/pools.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"

namespace tallowmere {

namespace {

// Counts are words and tops are longs, so pool k has its count at 2 * k and its top at 4 * k from
// the first cell.
uint16_t count_cell(int k) { return static_cast<uint16_t>(kPoolCounts + 2 * k); }
uint16_t top_cell(int k) { return static_cast<uint16_t>(kPoolTops + 4 * k); }
uint32_t stack_end(int k) { return a5_address(kObjPools[k].stack_end); }
// A stack grows downward from its end, one long per free slot. The top equals the end when the
// pool is empty and the start when every slot is free.
uint32_t stack_start(int k) { return stack_end(k) - 4u * kObjPools[k].slots; }

// A top that lies outside the pool's own stack (a pool never initialised, or
// damaged) counts as empty and full at once: nothing is taken or pushed.
bool top_in_stack(int k, uint32_t top) { return top >= stack_start(k) && top <= stack_end(k); }

// Pops one slot address. A negative `half` marks a pool without halves, whose slot keeps its +52
// byte untouched.
void alloc(int k, int half) {
    const uint16_t count = a5_rw(count_cell(k));
    const uint32_t top = a5_rl(top_cell(k));
    // Count and top are tested separately, so a count that disagrees with the top can't make the
    // pop read past the stack's end.
    if (count == 0 || !top_in_stack(k, top) || top == stack_end(k)) {
        m68k_set_ccr(1);
        return;
    }
    M68kRegs.A1 = m68k_read_l(top);
    M68kRegs.A4 = top + 4;
    a5_wl(top_cell(k), M68kRegs.A4);
    a5_ww(count_cell(k), count - 1u);
    if (half >= 0) obj_set_b(M68kRegs.A1, obj::pool_half, static_cast<uint32_t>(half));
    M68kRegs.C = 0;
}

// Walks the free entries from the top to the end, so the cost grows with the number of free slots.
// An empty stack gives false without a read.
bool on_stack(int k, uint32_t slot) {
    const uint32_t top = a5_rl(top_cell(k));
    if (!top_in_stack(k, top)) return false;
    for (uint32_t a = top; a < stack_end(k); a += 4)
        if (m68k_read_l(a) == slot) return true;
    return false;
}

// The other half of a list of two halves, or -1.
int sibling(int k) {
    // Relies on each upper half being numbered directly after its lower half, as free_half does
    // too.
    switch (k) {
    case kPoolALow:
    case kPoolCLow:
    case kPoolDLow:
        return k + 1;
    case kPoolAHigh:
    case kPoolCHigh:
    case kPoolDHigh:
        return k - 1;
    default:
        return -1;
    }
}

// A slot already free in its pool, or in the other half of its list.
bool already_free(int k, uint32_t slot) {
    // The sibling number is tested before use, because -1 would index in front of the pool table.
    return on_stack(k, slot) || (sibling(k) >= 0 && on_stack(sibling(k), slot));
}

// Returns the count after the free.
uint16_t release(int k) {
    // The clear comes before the checks, so a free that is then refused has still cleared the
    // slot's fields. It also zeroes +52, so a caller that needs the half must read it beforehand.
    obj_clear_on_free();
    uint16_t count = a5_rw(count_cell(k));
    const uint32_t top = a5_rl(top_cell(k));
    M68kRegs.A4 = top;
    // The cheap tests come first and the stack scan last. On refusal A4 holds the unchanged top
    // and the returned count is the old one, which lets obj_free_e tell the two outcomes apart.
    if (count >= kObjPools[k].slots || !top_in_stack(k, top) || top == stack_start(k) ||
        already_free(k, M68kRegs.A0))
        return count;
    M68kRegs.A4 = top - 4;
    m68k_write_l(M68kRegs.A4, M68kRegs.A0);
    a5_wl(top_cell(k), M68kRegs.A4);
    a5_ww(count_cell(k), ++count);
    return count;
}

// Rebuilds the stack from empty, whatever the count and top held before. With 3 slots, the first
// goes to end - 4, the second to end - 8 and the third to end - 12, which becomes the top. Slots
// still in use are cleared and become free as well.
void init(int k) {
    const ObjPool& pool = kObjPools[k];
    // The running top is kept in a local because obj_clear uses A4 as its own write pointer.
    uint32_t top = stack_end(k);
    for (int i = 0; i < pool.slots; ++i) {
        // Slots are counted on from the first in 32 bits: list F runs past A5 + 0xFFFF.
        M68kRegs.A0 = a5_address(pool.first_slot) + static_cast<uint32_t>(i) * kObjectBytes;
        M68kRegs.A1 = M68kRegs.A0;
        obj_clear();
        top -= 4;
        m68k_write_l(top, M68kRegs.A1);
    }
    M68kRegs.A4 = top;
    a5_wl(top_cell(k), top);
    a5_ww(count_cell(k), pool.slots);
    // Leaves the low word of D7 at -1, the value on which a dbra loop counter ends.
    m68k_set_low_w(M68kRegs.D7, 0xFFFF);
}

void free_half(int low) {
    // The half bit has to be read before release runs, since the clear inside it resets that byte
    // and the slot would then look like one of the lower half.
    if (obj_b(M68kRegs.A0, obj::pool_half) & 1) release(low + 1);
    else release(low);
    M68kRegs.D0 = 0;
}

void free_pool(int k) {
    release(k);
    M68kRegs.D0 = 0;
}

}  // namespace

void obj_alloc_pa1() { alloc(kPoolPlayer1Attacks, -1); }
void obj_alloc_pa2() { alloc(kPoolPlayer2Attacks, -1); }
void obj_alloc_pa3() { alloc(kPoolPlayer3Attacks, -1); }
void obj_alloc_h() { alloc(kPoolH, -1); }
void obj_alloc_e() { alloc(kPoolE, -1); }
void obj_alloc_a_low() { alloc(kPoolALow, 0); }
void obj_alloc_a_high() { alloc(kPoolAHigh, 1); }
void obj_alloc_b() { alloc(kPoolB, -1); }
void obj_alloc_c_low() { alloc(kPoolCLow, 0); }
void obj_alloc_c_high() { alloc(kPoolCHigh, 1); }
void obj_alloc_d_low() { alloc(kPoolDLow, 0); }
void obj_alloc_d_high() { alloc(kPoolDHigh, 1); }
void obj_alloc_g() { alloc(kPoolG, -1); }
void obj_alloc_f() { alloc(kPoolF, -1); }

void obj_free_pa1() { free_pool(kPoolPlayer1Attacks); }
void obj_free_pa2() { free_pool(kPoolPlayer2Attacks); }
void obj_free_pa3() { free_pool(kPoolPlayer3Attacks); }
void obj_free_h() { free_pool(kPoolH); }
void obj_free_e() {
    // The count is read before the free so that the increment can be repeated for its flags alone:
    // from 4 to 5 gives C clear, N clear and Z clear.
    const uint16_t before = a5_rw(count_cell(kPoolE));
    const uint16_t after = release(kPoolE);
    // The flags of the count's increment (a free that was not pushed reports
    // the count it left).
    if (after != before) m68k_add_w(before, 1);
    else m68k_flags_logic_w(after);
    M68kRegs.V = 0;
    M68kRegs.D0 = 0;
}
void obj_free_a_low() { free_pool(kPoolALow); }
void obj_free_a_high() { free_pool(kPoolAHigh); }
void obj_free_b() { free_pool(kPoolB); }
void obj_free_c_low() { free_pool(kPoolCLow); }
void obj_free_c_high() { free_pool(kPoolCHigh); }
void obj_free_d_low() { free_pool(kPoolDLow); }
void obj_free_d_high() { free_pool(kPoolDHigh); }
void obj_free_g() { free_pool(kPoolG); }
void obj_free_f() { free_pool(kPoolF); }
void obj_free_a() { free_half(kPoolALow); }
void obj_free_c() { free_half(kPoolCLow); }
void obj_free_d() { free_half(kPoolDLow); }

void obj_pools_init_attacks() {
    init(kPoolPlayer1Attacks);
    init(kPoolPlayer2Attacks);
    init(kPoolPlayer3Attacks);
}
void obj_pool_init_h() { init(kPoolH); }
void obj_pool_init_e() { init(kPoolE); }
void obj_pool_init_a() {
    init(kPoolALow);
    init(kPoolAHigh);
}
void obj_pool_init_b() { init(kPoolB); }
void obj_pool_init_c() {
    init(kPoolCLow);
    init(kPoolCHigh);
}
void obj_pool_init_d() {
    init(kPoolDLow);
    init(kPoolDHigh);
}
void obj_pool_init_g() { init(kPoolG); }
void obj_pool_init_f() { init(kPoolF); }

void obj_pools_init_all() {
    obj_pools_init_attacks();
    obj_pool_init_h();
    obj_pool_init_e();
    obj_pool_init_a();
    obj_pool_init_b();
    obj_pool_init_c();
    obj_pool_init_d();
    obj_pool_init_g();
    obj_pool_init_f();
}

// The ranges cover 58 of the slot's 128 bytes. One of them, 50 to 55, holds the half marker at
// +52, which the next allocation from a two-half pool writes again.
void obj_clear_on_free() {
    struct Range {
        uint32_t from, to;  // inclusive
    };
    static constexpr Range kCleared[] = {{0, 31}, {40, 47}, {50, 55}, {68, 71}, {76, 79}, {88, 91}};
    for (const Range& r : kCleared)
        for (uint32_t i = r.from; i <= r.to; ++i) obj_set_b(M68kRegs.A0, i, 0);
    M68kRegs.D0 = 0;
}

void obj_clear() {
    // A count of 3 means four passes of 32 bytes, the full 128 bytes of a slot.
    M68kRegs.D1 = 3;
    mem_clear_32n();
}

// The counter is tested after each block, so at least 32 bytes are cleared even when D1 is 0. A0
// is left unchanged, which init and obj_clear callers can count on, while A4 does the walking.
void mem_clear_32n() {
    M68kRegs.D0 = 0;
    M68kRegs.A4 = M68kRegs.A0;
    do {
        for (int i = 0; i < 8; ++i) {
            m68k_write_l(M68kRegs.A4, 0);
            M68kRegs.A4 += 4;
        }
    } while (m68k_dbra(M68kRegs.D1));
}

}  // namespace tallowmere
