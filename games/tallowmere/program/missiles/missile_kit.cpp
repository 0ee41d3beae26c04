// The list-C missiles' shared services (missile_kit.h).
#include "games/tallowmere/program/missiles/missile_kit.h"

#include <algorithm>

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

// Lets the missile handlers call register-based routines as ordinary functions. A typical wrapper
// loads its arguments into the low words of M68kRegs, runs the routine with the object in A0, and
// takes the answer from a register, the carry flag or a field of the object. Wrappers differ in
// which registers they put back, so a caller that keeps values there must check the one it uses.
// The remaining helpers work directly on slot fields: links, positions, state bytes and
// countdowns.
constexpr uint32_t kFirstSlot = 0x0C00, kSlotsEnd = 0x10C00;

uint32_t take(M68kRoutine first, M68kRoutine second, uint16_t type) {
    const uint32_t a1 = M68kRegs.A1;
    first();
    // The carry flag means no slot was found. It is tested again below because the second
    // allocator sets it afresh. On success A1 is left on the new slot.
    if (m68k_cs() && second != nullptr) second();
    if (m68k_cs()) {
        M68kRegs.A1 = a1;
        return 0;
    }
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    return o;
}

// Runs a routine on the object keeping every data register but those it answers in.
void with_regs(uint32_t o, M68kRoutine routine) {
    // Only A1 and A2 are put back here. Data registers stay as the routine left them, which
    // map_attr relies on to read D2; sound and attack_kind restore theirs themselves.
    const uint32_t a1 = M68kRegs.A1, a2 = M68kRegs.A2;
    on_object(o, routine);
    M68kRegs.A1 = a1, M68kRegs.A2 = a2;
}

}  // namespace

uint32_t take_c(uint16_t type) { return take(obj_alloc_c_low, obj_alloc_c_high, type); }
uint32_t take_c_low(uint16_t type) { return take(obj_alloc_c_low, nullptr, type); }
void free_c_low(uint32_t o) { on_object(o, obj_free_c_low); }
void free_c_own(uint32_t o) { on_object(o, obj_free_c); }

uint32_t linked_slot(uint32_t o, uint32_t field) {
    // The object slots lie at whole multiples of 128 bytes from A5+0x0C00
    // (list G) to A5+0x10BFF (the end of list F).
    const uint32_t a = obj_l(o, field), base = a5_address(0);
    if (a < base + kFirstSlot || a >= base + kSlotsEnd) return 0;
    // 0x0C00 is 24 times 128, so the remainder from A5 also finds slot starts: offset 0x0C80
    // passes, 0x0C40 leaves 64 and gives 0.
    return (a - base) % kObjectBytes == 0 ? a : 0;
}

bool owner_is(uint32_t owner, uint16_t type) {
    // The type is compared because a freed slot may since have been taken by another object.
    return owner != 0 && obj_b(owner, obj::active) != 0 && obj_w(owner, obj::type) == type;
}

uint16_t frame_count() { return a5_rw(kModeFrames); }
// With D7 = 5 this is true on frames 3, 7 and 11. Wrapping of the 16-bit counter does no harm, as
// only the low two bits count.
bool staggered_frame(int32_t d7) { return ((frame_count() + static_cast<uint16_t>(d7)) & 3) == 0; }

uint16_t hit_test(uint32_t o) {
    with_regs(o, obj_hit_check);
    return obj_w(o, obj::hit_result);
}

uint32_t struck_player(uint32_t o) {
    // The masked bits are the byte offset itself: 0x0100 names the record 256 bytes after the
    // first. A result of 0 also gives the first record, so test for a hit beforehand.
    return a5_address(static_cast<uint16_t>(kPlayerRecord1 + (obj_w(o, obj::hit_result) & 0x300)));
}

void sound(uint32_t o, uint16_t code) {
    const int32_t d0 = M68kRegs.D0;
    m68k_set_low_w(M68kRegs.D0, code);
    with_regs(o, sound_command_push);
    M68kRegs.D0 = d0;
}

void attack_kind(uint32_t o, uint16_t kind) {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1;
    m68k_set_low_w(M68kRegs.D0, kind);
    with_regs(o, obj_set_attack);
    M68kRegs.D0 = d0, M68kRegs.D1 = d1;
}

// The entry number goes in through D0, which is not restored. Set the object's direction first,
// since the entry is looked up for it.
void motion_a(uint32_t o, uint16_t entry) {
    m68k_set_low_w(M68kRegs.D0, entry);
    with_regs(o, obj_set_motion_table_a);
}
void motion_b(uint32_t o, uint16_t entry) {
    m68k_set_low_w(M68kRegs.D0, entry);
    with_regs(o, obj_set_motion_table_b);
}

bool move_dir_xy(uint32_t o) {
    on_object(o, obj_move_dir_xy);
    // Height 0 does not count as below ground; only a negative one answers true.
    return py(o) < 0;
}
void move_dir_xz(uint32_t o) { on_object(o, obj_move_dir_xz); }
void move_dir_x(uint32_t o) { on_object(o, obj_move_dir_x); }
void move_x(uint32_t o) { on_object(o, obj_move_x); }
void move_xyz(uint32_t o) { on_object(o, obj_move_xyz); }

void map_probe(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
    with_regs(o, stage_map_probe);
}

uint8_t map_attr(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
    with_regs(o, stage_map_attr);
    return static_cast<uint8_t>(M68kRegs.D2);
}

uint32_t nearest_player(uint32_t o) {
    // Uses on_object directly because the answer is in A1, which with_regs would overwrite with
    // the old value.
    on_object(o, target_player_nearest);
    return M68kRegs.A1;
}

uint8_t direction_from(int16_t x1, int16_t z1, int16_t x2, int16_t z2) {
    // The target point goes in D1 and D2 and the starting point in D3 and D4, the reverse of the
    // parameter order. The answer is cut to 0 to 31.
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(x2));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z2));
    m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(x1));
    m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(z1));
    direction_between();
    return static_cast<uint8_t>(M68kRegs.D0 & 31);
}

void player_state(uint32_t p, uint8_t routine, uint8_t sub_state, uint8_t b6, uint8_t b7) {
    obj_set_b(p, obj::routine, routine);
    obj_set_b(p, obj::sub_state, sub_state);
    obj_set_b(p, obj::sub_state2, b6);
    obj_set_b(p, obj::sub_state3, b7);
}

void place(uint32_t o, int x, int y, int z) {
    // Only the pixel words are written. A negative value keeps its sign: -8 is stored as 0xFFF8
    // and px reads it back as -8.
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(z));
}

uint32_t spawn_with(uint32_t o, M68kRoutine spawner, int x, int y, int z, int d3, int d4, int d5) {
    const uint32_t a1 = M68kRegs.A1;
    int32_t* d[] = {&M68kRegs.D0, &M68kRegs.D1, &M68kRegs.D2, &M68kRegs.D3, &M68kRegs.D4, &M68kRegs.D5};
    const int v[] = {x, y, z, d3, d4, d5};
    // Only the low words change, and D0 to D5 are not restored afterwards. A1 is put back only
    // when the spawner finds no slot.
    for (int i = 0; i < 6; ++i) m68k_set_low_w(*d[i], static_cast<uint32_t>(v[i]));
    on_object(o, spawner);
    if (m68k_cs()) {
        M68kRegs.A1 = a1;
        return 0;
    }
    return M68kRegs.A1;
}

void copy_position(uint32_t to, uint32_t from) {
    // Whole longs are copied, so the part below the pixel word comes along too, unlike with place.
    obj_set_l(to, obj::x, obj_l(from, obj::x));
    obj_set_l(to, obj::y, obj_l(from, obj::y));
    obj_set_l(to, obj::z, obj_l(from, obj::z));
}

void pieces_f(uint32_t o, uint16_t type, std::initializer_list<uint8_t> directions) {
    for (uint8_t d : directions) {
        const uint32_t f = spawn_f_at(type, px(o), py(o), pz(o));
        if (f == 0) return;
        obj_set_b(f, obj::direction, d);
    }
}

uint32_t spawn_f_at(uint16_t type, int x, int y, int z) {
    const uint32_t f = spawn_f(type);
    if (f != 0) place(f, x, y, z);
    return f;
}

bool wait_due_b(uint32_t o, uint32_t field) {
    const uint8_t v = obj_b(o, field);
    // A wait of 3 is stored as 2, then 1, then 0, and the third call answers true. At 0 it stays 0
    // and keeps answering true.
    obj_set_b(o, field, v > 1 ? v - 1u : 0u);
    return v <= 1;
}

bool wait_due_w(uint32_t o, uint32_t field) {
    const uint16_t v = obj_w(o, field);
    obj_set_w(o, field, v > 1 ? v - 1u : 0u);
    return v <= 1;
}

bool family84_owner_gone(uint32_t o) {
    const uint32_t owner = linked_slot(o, 98);
    // An object without a valid link answers false, so it carries on as if its owner were still
    // there.
    return owner != 0 && obj_b(owner, obj::routine) >= 4;
}

}  // namespace tallowmere
