// The push of an object out of a stage-map cell: walls push it to the cell's
// edge (and some probe again where it landed), slopes lift it along depth or
// X by where it stands in the cell.
#include "games/tallowmere/program/services/map_contact.h"

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Entries start as kind 0, so the indexes that no line below fills, 0 to 3 and 58 to 63, mean no
// contact.
constexpr MapAttributeTable make_probe_table() {
    MapAttributeTable t{};
    for (auto& r : t) r = {0, 0, 0, 0, 0, 1, {0, 0}};
    constexpr uint16_t kWallRoutines[4] = {0, 12, 4, 8};
    for (int i = 0; i < 4; ++i) {
        // Offset 16 is above the largest value of depth & 15, so routines 0 and 4 push from
        // anywhere in the cell; routines 8 and 12 do not read it. Indexes 8 to 11 repeat these
        // four walls with stop 0.
        t[4 + i] = {1, kWallRoutines[i], 0, 0, 16, 1, {0, 0}};
        t[8 + i] = {1, kWallRoutines[i], 0, 0, 16, 0, {0, 0}};
    }
    constexpr uint16_t k12Routine[4] = {0, 4, 0, 4}, k12Mirror[4] = {0, 0, 1, 1};
    constexpr uint16_t k16Routine[4] = {0, 0, 4, 4}, k16Offset[4] = {0, 8, 8, 0}, k20Offset[4] = {8, 0, 0, 8};
    for (int i = 0; i < 4; ++i) {
        t[12 + i] = {2, k12Routine[i], k12Mirror[i], 0, 0, 1, {0, 0}};
        // Shift 1 halves the rise, so a slope spans two cells: index 16 (offset 0) gives heights 1
        // to 8, index 17 (offset 8) goes on from 9 to 16.
        t[16 + i] = {2, k16Routine[i], 0, 1, k16Offset[i], 1, {0, 0}};
        t[20 + i] = {2, k16Routine[i], 1, 1, k20Offset[i], 1, {0, 0}};
    }
    for (int i = 0; i < 8; ++i) {
        const auto up = static_cast<uint16_t>(2 * i), down = static_cast<uint16_t>(14 - 2 * i);
        // With shift 3 a cell holds two heights and eight cells make the slope: offset 0 gives 1
        // and 2, offset 2 gives 3 and 4, offset 14 gives 15 and 16.
        t[24 + i] = {2, 0, 0, 3, up, 1, {0, 0}};
        t[32 + i] = {2, 4, 0, 3, down, 1, {0, 0}};
        t[40 + i] = {2, 0, 1, 3, down, 1, {0, 0}};
        t[48 + i] = {2, 4, 1, 3, up, 1, {0, 0}};
    }
    // Offset 8 makes half a wall: index 56 pushes from the cell's depths 8 to 15 back to 7, index
    // 57 from 0 to 7 on to 8.
    t[56] = {1, 4, 0, 0, 8, 1, {0, 0}};
    t[57] = {1, 0, 0, 0, 8, 1, {0, 0}};
    return t;
}

constexpr MapAttributeTable make_collision_table() {
    MapAttributeTable t = make_probe_table();
    // Nearly the same three diagonals as in the probe's table, but routines 8 and 12 move the
    // object along X instead of depth.
    t[13].routine = 12, t[13].mirror = 0;
    t[14].routine = 12, t[14].mirror = 1;
    t[15].routine = 8, t[15].mirror = 1;
    return t;
}

uint32_t object() { return M68kRegs.A0; }
void depth_add(uint16_t d) { obj_set_w(object(), obj::z_pixel, static_cast<uint16_t>(obj_w(object(), obj::z_pixel) + d)); }
void x_add(uint16_t d) { obj_set_w(object(), obj::x_pixel, static_cast<uint16_t>(obj_w(object(), obj::x_pixel) + d)); }

// A wall's push; false when the object is clear of it.
bool wall_push(const MapAttribute& r) {
    const auto x = m68k_low_w(M68kRegs.D0), depth = m68k_low_w(M68kRegs.D1);
    switch (r.routine) {
    case 0: {
        // Depth 0x25 with offset 16 gives 5 - 16 = -11, and the push of 11 lands on 0x30, the next
        // cell's first row. The test below reads this subtraction's flags, so it must follow
        // directly.
        const uint16_t s = m68k_sub_w(depth & 15u, r.offset);
        if (!m68k_lt()) return false;
        const uint16_t push = static_cast<uint16_t>(-s);
        m68k_set_low_w(M68kRegs.D1, push);
        depth_add(push);
        return true;
    }
    case 4: {
        // Here s is already the signed move: depth 0x25 gives 10 - 16 = -6 and lands on 0x1F.
        const uint16_t s = m68k_sub_w(~depth & 15u, r.offset);
        if (!m68k_lt()) return false;
        m68k_set_low_w(M68kRegs.D1, s);
        depth_add(s);
        return true;
    }
    case 8: {
        const auto push = static_cast<uint16_t>((x & 15u) + 1);
        m68k_set_low_w(M68kRegs.D0, push);
        x_add(static_cast<uint16_t>(-push));
        return true;
    }
    case 12: {
        const auto push = static_cast<uint16_t>((~x & 15u) + 1);
        m68k_set_low_w(M68kRegs.D0, push);
        x_add(push);
        return true;
    }
    default:
        return false;
    }
}

// A slope's lift; false when the object stands clear of it.
bool slope_lift(const MapAttribute& r) {
    const auto x = m68k_low_w(M68kRegs.D0), depth = m68k_low_w(M68kRegs.D1);
    m68k_set_low_w(M68kRegs.D2, r.shift);
    switch (r.routine) {
    case 0:
    case 4: {
        const bool invert = r.routine == 0 ? r.mirror != 0 : r.mirror == 0;
        const uint16_t u = invert ? static_cast<uint16_t>(~x) : x;
        // Record 12 with X 0x13 and depth 0x22: v = 3 + 0 + 1 = 4, below = 2, e = 2, and the depth
        // becomes 0x24. An e of 0 moves nothing but still counts as contact.
        const auto v = static_cast<uint16_t>(m68k_lsr(u & 15u, r.shift, 16) + r.offset + 1);
        const uint16_t below = r.routine == 0 ? (depth & 15u) : (~depth & 15u);
        m68k_set_low_w(M68kRegs.D1, below);
        const uint16_t e = m68k_sub_w(v, below);
        if (m68k_lt()) return false;
        m68k_set_low_w(M68kRegs.D0, e);
        depth_add(r.routine == 0 ? e : static_cast<uint16_t>(-e));
        return true;
    }
    case 8:
    case 12: {
        const bool invert = r.routine == 8 ? r.mirror == 0 : r.mirror != 0;
        const uint16_t w = invert ? static_cast<uint16_t>(~depth) : depth;
        const uint16_t d = m68k_sub_w(w & 15u, r.offset);
        if (m68k_lt()) return false;
        const uint16_t across = r.routine == 8 ? (~x & 15u) : (x & 15u);
        // The collision's record 13 with depth 0x25 and X 0x13: d = 5, across = 3, e = 2, and X
        // becomes 0x15.
        const uint16_t e = m68k_sub_w(m68k_lsl(d, r.shift, 16), across);
        if (m68k_lt()) return false;
        m68k_set_low_w(M68kRegs.D0, e);
        x_add(r.routine == 8 ? static_cast<uint16_t>(-e) : e);
        return true;
    }
    default:
        return false;
    }
}

void no_contact(bool clear_attribute) {
    M68kRegs.D2 = 0;
    m68k_flags_logic_l(0);
    if (clear_attribute) obj_set_b(object(), kObjectMapAttribute, 0);
}

}  // namespace

constexpr MapAttributeTable kProbeAttributes = make_probe_table();
constexpr MapAttributeTable kCollisionAttributes = make_collision_table();

void map_contact_resolve(const MapAttributeTable& table, bool clear_without_contact) {
    for (int pushes = 0;; ++pushes) {
        stage_map_attr();
        obj_set_b(object(), kObjectMapAttribute, m68k_low_b(M68kRegs.D2));
        const uint16_t attribute = m68k_low_w(M68kRegs.D2);
        if (attribute < 4) return no_contact(clear_without_contact);
        const MapAttribute& r = table[attribute & 63];
        M68kRegs.A2 = m68k_address(&r);
        if (r.kind == 0) return no_contact(clear_without_contact);
        if (r.kind == 1) {
            m68k_set_low_w(M68kRegs.D2, r.routine);
            if (!wall_push(r)) return no_contact(clear_without_contact);
            if (r.stop != 0 || pushes + 1 >= kMapPushesMax) break;
            // The push left its size in D0 or D1, so both are loaded again from the moved object
            // before the next stage_map_attr. If the new cell is free, the call ends as no
            // contact, yet the object keeps the push.
            m68k_set_low_w(M68kRegs.D0, obj_w(object(), obj::x_pixel));
            m68k_set_low_w(M68kRegs.D1, obj_w(object(), obj::z_pixel));
            continue;
        }
        m68k_set_low_w(M68kRegs.D2, r.routine);
        if (!slope_lift(r)) return no_contact(clear_without_contact);
        break;
    }
    M68kRegs.C = 0;
}

namespace {
// The probe's mode: cleared by every probe and set nowhere in this game.
uint8_t g_probe_mode = 0;
}  // namespace

void stage_map_probe() {
    g_probe_mode = 0;
    // With false, +78 keeps the attribute just read even when there is no contact.
    map_contact_resolve(kProbeAttributes, false);
}

}  // namespace tallowmere
