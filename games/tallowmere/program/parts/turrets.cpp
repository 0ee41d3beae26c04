// The turrets (types 16 and 24, parent at +96): they follow the parent's
// phase byte, aim and fire three-way volleys of list-C type 20 (type 24:
// type 80), fire bursts of three, throw sparks while aiming, and hand the
// damage of a hit to the parent.
#include "games/tallowmere/data/part_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/parts/part_kit.h"
#include "games/tallowmere/program/parts/parts.h"

namespace tallowmere {

namespace {

using namespace part;

// Runs both turret types through one state machine, turret(), which loads the shared g and the
// type flag before any helper reads them. While routine 2 lasts, each frame copies the parent's
// facing, lets phase_routine animate, place and fire according to the parent's phase and mode
// bytes, then tests for hits and draws. Hits are left in the turret's own fields for the parent to
// pick up. A parent in phase 6 with mode 2 sends the turret through routines 4 and 6, where it is
// freed.
ObjectRun g;
// Written at the start of every turret() call, so it never carries over from the turret run
// before.
bool g_type24 = false;  // the turret being run is type 24

uint16_t shot_type() { return g_type24 ? 80 : 20; }
// Each type 24 animation is numbered directly after its type 16 counterpart, so the numbers must
// stay in such pairs.
uint32_t table(int sixteen) { return part_anim_table(sixteen + (g_type24 ? 1 : 0)); }
bool parent_flipped(uint32_t p) { return obj_b(p, obj::flip) != 0; }

void attach(uint32_t p) {
    // The parent's pose byte serves directly as a byte offset here, so 4 picks the second pair.
    const PairRead off = pair_at(part_offset_table(kOffsetTurret), pose_of(p));
    place_on(g.o, p, {off.x, static_cast<int16_t>(off.height + 1)}, parent_flipped(p), -1);
}

// A list-F type-208 spark every fourth frame while +116 runs.
void sparks(uint32_t p) {
    if (g.w(spark_frames) == 0) return;
    // The count runs down on every frame, sparking or not. Started at 44, it gives 11 sparks if
    // the frame counter moves by one each time.
    g.set_w(spark_frames, g.w(spark_frames) - 1u);
    if ((a5_rw(kModeFrames) & 3) != 0) return;
    const PairRead off = pair_at(part_offset_table(kOffsetTurretSpark), 4u * pose_of(g.o));
    static constexpr int16_t kSpread[4] = {0, 4, 8, 12};
    // The two random words are read, not advanced.
    int16_t spread = kSpread[static_cast<uint16_t>(a5_rw(kRandom16) + 14731) & 3];
    if ((static_cast<uint16_t>(a5_rw(kRandom18) + 18878) & 1) != 0) spread = static_cast<int16_t>(-spread);
    const bool flipped = parent_flipped(p);
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(obj_ws(p, obj::x_pixel) + (flipped ? -off.x : off.x) + spread));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(obj_ws(p, obj::y_pixel) + off.height));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 2));
    g.call(spawn_f_type208);
}

// One shot of a volley; false when list C's lower pool is empty.
bool shot(uint8_t direction, uint16_t order) {
    obj_alloc_c_low();
    if (m68k_cs()) return false;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, shot_type());
    obj_set_b(s, 54, 0);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(g.x() + (g.b(obj::flip) != 0 ? 20 : -20)));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(g.y() + 56));
    obj_set_w(s, obj::z_pixel, g.w(obj::z_pixel));
    obj_set_w(s, shot_order, order);
    obj_set_b(s, obj::direction, direction);
    return true;
}

// The three-way volley aimed at the parent's target.
void volley(uint32_t p) {
    const bool flipped = g.b(obj::flip) != 0;
    const int16_t sx = static_cast<int16_t>(g.x() + (flipped ? 20 : -20));
    const int16_t sy = static_cast<int16_t>(g.y() + 56);
    const uint32_t t = object_at(obj_l(p, target));
    // With no target the turret's own muzzle X and depth stand in, so a direction can still be
    // worked out.
    const int16_t tx = t != 0 ? obj_ws(t, obj::x_pixel) : sx;
    const int16_t tz = t != 0 ? obj_ws(t, obj::z_pixel) : g.z();
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(tx));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(tz));
    m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(sx));
    m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(sy + g.z()));
    direction_between();
    int d = static_cast<uint8_t>(M68kRegs.D0);
    // The aim is limited by facing, then moved one step outward, and the loop steps back through
    // it. Flipped with 25: limited to 18, then shots at 19, 18 and 17. Not flipped with 10: 14,
    // then 13, 14 and 15. The byte stored is the first shot's direction.
    if (flipped && d > 18) d = 18;
    if (!flipped && d < 14) d = 14;
    d += flipped ? 1 : -1;
    g.set_b(last_direction, static_cast<uint32_t>(d));
    static constexpr uint16_t kOrder[3] = {1, 8, 16};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) d += flipped ? -1 : 1;
        // An empty pool ends the volley; shots already made fly on.
        if (!shot(static_cast<uint8_t>(d), kOrder[i])) return;
    }
}

// The burst: three shots that find their own way (+54 = 1) after the target.
void burst(uint32_t p) {
    static constexpr uint16_t kOrder[3] = {1, 9, 17};
    for (uint16_t order : kOrder) {
        obj_alloc_c_low();
        if (m68k_cs()) return;
        const uint32_t s = M68kRegs.A1;
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, shot_type());
        obj_set_b(s, 54, 1);
        // A burst shot is given no position here, only its turret at +96 and the parent's target
        // at +100, so both have to be in place before it first runs.
        obj_set_l(s, 96, g.o);
        obj_set_l(s, 100, obj_l(p, target));
        obj_set_w(s, shot_order, order);
    }
}

void phase_routine(uint32_t p) {
    const uint8_t ph = obj_b(p, phase);
    // A mode other than 0 overrides phases 0, 2 and 4: the turret copies the parent's pose, and
    // neither the frame count nor the firing goes on.
    if (ph != 6 && obj_b(p, mode) != 0) {
        // The parent's pose chooses the frame (its signal 255 shows none).
        if (obj_w(p, obj::anim_signal) != 255) g.anim_set(table(kTurretPose), (obj_w(p, obj::anim_signal) >> 8) & 15);
        return attach(p);
    }
    switch (ph) {
    case 0:
        g.anim_set(table(kTurretIdle), 0);
        return attach(p);
    case 2:
        // The turret's own signal tells whether the aim is already running. Set-up leaves 0xFFFF,
        // which matches neither 2 nor 4, so the first frame of either phase always starts its
        // animation and count.
        if (signal_of(g.o) != 2) {
            g.set_b(pose_frames, 0);
            g.set_w(spark_frames, 44);
            g.anim_set(table(kTurretAim), 0);
        }
        sparks(p);
        attach(p);
        g.anim_step();
        g.set_b(pose_frames, g.b(pose_frames) + 1u);
        // The count is raised before the test, so the volley goes off on the 40th frame, and
        // testing for equality keeps it from firing again on the 41st.
        if (g.b(pose_frames) == 40) volley(p);
        return;
    case 4:
        if (signal_of(g.o) != 4) {
            g.set_b(pose_frames, 0);
            g.anim_set(table(kTurretBurst), 0);
        }
        attach(p);
        g.anim_step();
        g.set_b(pose_frames, g.b(pose_frames) + 1u);
        if (g.b(pose_frames) == 16) burst(p);
        return;
    case 6: {
        if (obj_b(p, mode) == 2) {
            // The change of routine also tells turret() to skip the hit check and the drawing this
            // frame.
            g.set_b(obj::routine, 4);
            return;
        }
        const int step = g_type24 ? 0 : static_cast<int8_t>(pose_of(p));
        g.anim_set(table(obj_b(p, mode) == 0 ? kTurretParentA : kTurretParentB), step);
        place_on(g.o, p, {64, 32}, !parent_flipped(p), 0);
        return;
    }
    default: return attach(p);
    }
}

void hit_check(uint32_t p) {
    if (obj_b(p, no_hit) != 0 || obj_b(p, obj::hit_reaction) == 8) return;
    // Type 24 tests one frame in four whatever the parent's routine; type 16 tests every frame,
    // but only with the parent in routine 2.
    if (g_type24 ? (a5_rw(kModeFrames) & 3) != 0 : obj_b(p, obj::routine) != 2) return;
    g.set_b(obj::hit_mirror, g.b(obj::flip));
    g.call(obj_hit_check);
    const uint16_t result = g.w(obj::hit_result);
    if (result == 0) return;
    // Bits 8 and 9 of the result step through player records 0x100 bytes apart: 0x0200 names the
    // third.
    const uint32_t player = a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300)));
    g.set_w(handed_damage, static_cast<uint16_t>(obj_ws(player, obj::attack) - g.ws(obj::vitality)));
    // The vitality went into the damage above, so it is cleared only now, and the next hit starts
    // again from 0.
    g.set_w(obj::vitality, 0);
    g.set_b(hit_flag, 1);
    g.set_w(handed_result, result);
}

void turret(bool type24) {
    g.o = M68kRegs.A0;
    g.d7 = m68k_low_w(M68kRegs.D7);
    g_type24 = type24;
    const int32_t d7 = M68kRegs.D7;
    const uint32_t p = parent_at(g.o, parent);
    switch (g.b(obj::routine)) {
    case 0:
        g.set_b(obj::routine, 2);
        g.set_b(obj::hit_flags, 2);
        g.set_b(obj::hit_reaction, 0);
        g.set_b(obj::palette, 17);
        g.set_w(obj::anim_signal, 0xFFFF);
        g.set_w(spark_frames, 0);
        g.set_b(pose_frames, 0);
        g.set_w(obj::vitality, 0);
        [[fallthrough]];
    case 2:
        if (p == 0) {
            g.call(obj_free_b);
            break;
        }
        g.set_b(obj::draw_flags, obj_b(p, obj::draw_flags));
        g.set_b(obj::flip, obj_b(p, obj::flip));
        phase_routine(p);
        if (g.b(obj::routine) != 2) break;
        hit_check(p);
        g.call(draw_list3_add);
        break;
    case 4:
        // The turret is parked at zero and not drawn; routine 6 has no case, so the next frame
        // frees it.
        g.set_b(obj::routine, 6);
        g.anim_set(part_anim_table(kTurretRemoval), 0);
        g.set_w(obj::x_pixel, 0);
        g.set_w(obj::y_pixel, 0);
        g.set_w(obj::z_pixel, 0);
        break;
    default: g.call(obj_free_b); break;
    }
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

}  // namespace

void turret_update_b16() { turret(false); }
void turret_update_b24() { turret(true); }

}  // namespace tallowmere
