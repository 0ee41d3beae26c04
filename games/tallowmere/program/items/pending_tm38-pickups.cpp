// Least stand-ins for the spawners of other parts (pending_tm38-pickups.h).
#include "games/tallowmere/program/items/pending_tm38-pickups.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {

constexpr uint32_t kAttackOwner = 54, kAttackClass = 100, kAttackPlayer = 96, kAttackTarget = 104, kAttackVariant = 108;

// A slot of the taker's attack pool with the common fields; C set when the
// pool is empty.
void attack_slot(const char* name, uint16_t type) {
    seam_note(name);
    const uint32_t player = M68kRegs.A2;
    const uint8_t number = m68k_read_b(player + 2);
    if (number == 0) obj_alloc_pa1();
    else if (number == 1) obj_alloc_pa2();
    else obj_alloc_pa3();
    if (!m68k_cc()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_b(o, kAttackOwner, number);
    obj_set_b(o, kAttackClass, m68k_read_b(player + 54));
    obj_set_l(o, kAttackPlayer, player);
}

}  // namespace

void spawn_attack_type12() {
    attack_slot("spawn_attack_type12", 12);
    if (m68k_cc()) obj_set_l(M68kRegs.A1, kAttackTarget, M68kRegs.A3);
}
void spawn_attack_type16() {
    attack_slot("spawn_attack_type16", 16);
    if (m68k_cc()) obj_set_l(M68kRegs.A1, kAttackTarget, M68kRegs.A3);
}
void spawn_attack_type20() {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    attack_slot("spawn_attack_type20", 20);
    if (m68k_cs()) return;
    obj_set_w(M68kRegs.A1, obj::x_pixel, m68k_low_w(d0));
    obj_set_w(M68kRegs.A1, obj::y_pixel, m68k_low_w(d1));
    obj_set_w(M68kRegs.A1, obj::z_pixel, m68k_low_w(d2));
    obj_set_b(M68kRegs.A1, kAttackVariant, m68k_low_b(M68kRegs.D3));
}
void spawn_attack_type24() {
    const uint8_t variant = m68k_low_b(M68kRegs.D0);
    attack_slot("spawn_attack_type24", 24);
    if (m68k_cs()) return;
    obj_set_l(M68kRegs.A1, kAttackTarget, M68kRegs.A3);
    obj_set_b(M68kRegs.A1, kAttackVariant, variant);
}

void spawn_a_type72() {
    seam_note("spawn_a_type72");
    if (a5_b(0x8F36) != 0 || a5_b(0x8F37) > 7) return;
    obj_alloc_a_low();
    if (!m68k_cc()) obj_alloc_a_high();
    if (!m68k_cc()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, 72);
    a5_wb(0x8F36, 1);
    a5_wb(0x8F37, a5_b(0x8F37) + 1u);
}

}  // namespace tallowmere
