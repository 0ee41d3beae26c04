// The hit handlers' effects (player_effects.h).
#include "games/tallowmere/program/players/player_effects.h"

#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/players/player_common.h"

namespace tallowmere {

namespace {

// Only the low words of D0 to D2 change; their upper halves keep what the caller left there, so a
// spawner has to take these as words.
void position(int16_t x, int16_t height, int16_t depth) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(height));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(depth));
}

// A spawner called with the caller's A0 kept.
void spawn(M68kRoutine spawner) {
    // A0 alone is put back. A1 and the flags stay as the spawner left them, and player_sparkle
    // depends on both after the call.
    const uint32_t a0 = M68kRegs.A0;
    spawner();
    M68kRegs.A0 = a0;
}

}  // namespace

void player_dust(int16_t x, int16_t height, int16_t depth, uint8_t direction) {
    position(x, height, depth);
    m68k_set_low_b(M68kRegs.D3, direction);
    spawn(spawn_e_type24);
}

void player_debris(int16_t x, int16_t height, int16_t depth, uint8_t direction, uint8_t parameter) {
    position(x, height, depth);
    m68k_set_low_b(M68kRegs.D3, direction);
    m68k_set_low_b(M68kRegs.D4, parameter);
    spawn(spawn_e_type4);
}

bool player_sparkle(int16_t x, int16_t height, int16_t depth, int16_t vy, uint8_t parameter, int16_t ay) {
    // The sparkle is a jitter (D3 its tremble mask, D4 its animation); its
    // rise is written into the new slot.
    constexpr uint16_t kSparkleMask = 15;
    position(x, height, depth);
    m68k_set_low_w(M68kRegs.D3, kSparkleMask);
    m68k_set_low_b(M68kRegs.D4, parameter);
    spawn(spawn_e_type8);
    // Carry set means no slot was given. It has to be tested before A1 is used, since A1 names the
    // new slot only after a successful spawn.
    if (m68k_cs()) return false;
    obj_set_w(M68kRegs.A1, obj::vy, static_cast<uint16_t>(vy));
    obj_set_w(M68kRegs.A1, obj::ay, static_cast<uint16_t>(ay));
    return true;
}

void player_revival_flash(uint32_t p) { with_record(p, spawn_e_type0); }

void player_remains(uint32_t p, uint8_t kind) {
    // The position words come straight from the record, so the remains lie where the player was at
    // the moment of the call.
    position(pws(p, pl::kXPixel), pws(p, pl::kYPixel), pws(p, pl::kZPixel));
    m68k_set_low_b(M68kRegs.D3, kind);
    // The whole of D4 is cleared here, not just its low byte as in the other effects.
    M68kRegs.D4 = 0;
    with_record(p, spawn_g_type0);
}

}  // namespace tallowmere
