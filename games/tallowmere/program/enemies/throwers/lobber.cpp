// The lobber and the lobber squad, list-A types 32 and 36 (lobber.h).
#include "games/tallowmere/program/enemies/throwers/lobber.h"

#include "games/tallowmere/data/animations/light_enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {

namespace {

using namespace lobber;
using kit::random_draw;

constexpr uint16_t kFallSound = 99, kFallenSound = 110;
constexpr uint8_t kFacingRight = 32;

// The slot being run and the low word of D7, set by run() on every call. All the helpers below
// read them, so none may be used before run() has set them, and nothing called from here may
// re-enter run() for another slot.
uint32_t g_o = 0;
uint16_t g_d7 = 0;

uint8_t b(uint32_t f) { return obj_b(g_o, f); }
uint16_t w(uint32_t f) { return obj_w(g_o, f); }
void set_b(uint32_t f, uint32_t v) { obj_set_b(g_o, f, v); }
void set_w(uint32_t f, uint32_t v) { obj_set_w(g_o, f, v); }
void call(M68kRoutine r) { kit::call(g_o, r); }
void anim(LightAnimSet table, int sequence) { kit::anim_set(g_o, light_anim_table(table), sequence); }
bool anim_step() { return kit::anim_step(g_o); }
bool squad() { return w(obj::type) == kSquadType; }
bool late_stage() { return a5_b(kStageNumber) >= 10; }
// Variant 4 gives 2, the third entry of the drop and points tables.
int variant_index() {
    const uint16_t v = w(variant);
    return v == 2 ? 1 : v == 4 ? 2 : 0;  // a damaged variant word runs as variant 0
}
uint32_t target_record() { return kit::record_or_first(obj_l(g_o, target)); }
// Camera X + 192 - X: how far the object stands from the screen's middle.
int16_t centre_offset() { return static_cast<int16_t>(a5_rw(kCameraX) + 192 - w(obj::x_pixel)); }
void motion_a(uint16_t entry) {
    m68k_set_low_w(M68kRegs.D0, entry);
    call(obj_set_motion_table_a);
}
// A byte countdown that wraps: from 1 it returns 0 and the action ends, but from 0 it goes to 255
// and would take 256 frames. Every action therefore needs a nonzero timer before its first
// countdown.
uint8_t timer_down() {
    const uint8_t left = static_cast<uint8_t>(b(timer) - 1);
    set_b(timer, left);
    return left;
}
// Sub-state 2 marks the entry as done. An action sets it back to 0 when it ends, so that the next
// one runs its own entry.
void start_flags() {
    set_b(obj::sub_state, 2);
    set_b(obj::hit_flags, 3);
    set_b(obj::hit_reaction, 0);
}

// ---- Decisions ----------------------------------------------------------------------

void retarget() {
    const uint32_t t = kit::nearest_player(g_o);
    obj_set_l(g_o, target, t);
    set_b(obj::flip, obj_w(t, obj::x_pixel) > w(obj::x_pixel) ? kFacingRight : 0);
}

void walk_velocity() {
    uint8_t direction = b(obj::direction);
    // Timer 40 is a marker, not a duration: it becomes 13 frames with the velocity of direction 8.
    // The stored direction byte keeps the pair's code.
    if (b(timer) == 40) {
        set_b(timer, 13);
        direction = 8;
    }
    if (direction > 8) direction = 8;
    set_w(obj::vx, static_cast<uint16_t>(kLobberWalk[direction][0]));
    set_w(obj::vz, static_cast<uint16_t>(kLobberWalk[direction][1]));
}

// Timer and code of the chosen pair: a walk for codes 0-7, else an action.
void take_pair(const LobberPair& pair) {
    set_b(timer, pair.timer);
    set_b(obj::direction, pair.code);
    if (pair.code < 8) {
        walk_velocity();
        // The walk table is written for facing left, so vx is mirrored when facing right.
        if (b(obj::flip) != 0) set_w(obj::vx, static_cast<uint16_t>(-static_cast<int16_t>(w(obj::vx))));
        set_b(action, kLobberWalkAction);
    } else {
        set_b(action, pair.code - 7u);
    }
}

// Both limits belong to the inner band: with 112 and 160, an offset of -112 gives 0, -130 gives 1
// and 161 gives 2.
int band(int16_t offset, int centre, int middle) {
    const int a = offset < 0 ? -offset : offset;
    return a <= centre ? 0 : a <= middle ? 1 : 2;
}

// An offset of 130 and a depth 20 less than the target's give screen band 1 and depth band 2, so
// row 5. The pair is taken before retarget(), so this walk still uses the old target and facing,
// and a new target counts from the next decision.
void lobber_decide() {
    const int screen = band(centre_offset(), 112, 160);
    const int16_t dz = static_cast<int16_t>(w(obj::z_pixel) - obj_w(target_record(), obj::z_pixel));
    const int depth = dz > 8 ? 0 : dz < -8 ? 2 : 1;
    take_pair(kLobberRows[3 * screen + depth].pairs[random_draw(kRandom16, 9041) & 15]);
    retarget();
}

// A slot that holds a squad member in its active routine.
bool live_member(uint32_t slot) {
    return slot != 0 && image_contains(slot, kObjectBytes) && obj_b(slot, obj::active) != 0 &&
           obj_w(slot, obj::type) == kSquadType && obj_b(slot, obj::routine) == 2;
}

void squad_decide() {
    const uint32_t leader = obj_l(g_o, link1);
    // A follower copies its leader while that slot still holds a live squad
    // member; one whose leader is gone decides as a leader.
    if (b(role) != 0 && live_member(leader)) {
        // vx is copied with its sign, so the follower moves the same way whatever its own facing.
        // vz can be left out because the squad's rows hold only walks with vz 0.
        set_w(obj::vx, obj_w(leader, obj::vx));
        set_b(timer, obj_b(leader, timer));
        set_b(action, obj_b(leader, action));
        return;
    }
    take_pair(kSquadRows[band(centre_offset(), 144, 168)].pairs[random_draw(kRandom16, 9041) & 15]);
    // The frame count is not reset after set-up, so past 180 frames each decision here is a throw,
    // until the throw count sends the member away.
    if (w(active_frames) > 180) set_b(action, kLobberThrowAction);
}

void decide() {
    if (squad()) return squad_decide();
    lobber_decide();
}

// ---- Hits ---------------------------------------------------------------------------

void hit_test() {
    set_b(obj::hit_mirror, b(obj::flip));
    call(obj_hit_check);
    const uint16_t result = w(obj::hit_result);
    if (result == 0) return;
    obj_set_l(g_o, striker, kit::hitter(g_o));
    set_b(obj::routine, 4);
    set_b(obj::sub_state2, 0);
    set_b(obj::sub_state3, 0);
    const uint16_t code = result & 15;
    if ((result & kHitDamageMark) != 0 && (code == 4 || code == 5)) {
        set_b(item_kind, code == 4 ? 0 : 3);
        set_b(obj::sub_state, 2);
        return;
    }
    set_b(obj::sub_state, 0);
    kit::sound(g_o, kFallSound);
}

// ---- Actions (routine 2) ------------------------------------------------------------

void throw_missiles() {
    // From stage 10 on there are two missiles, told apart by byte 54 (1 and 11). A full list ends
    // the loop, so one or both may be missing.
    const int count = late_stage() ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        call(obj_alloc_c_low);
        if (m68k_cs()) return;
        const uint32_t m = M68kRegs.A1;
        obj_set_b(m, obj::active, 1);
        obj_set_w(m, obj::type, kMissileType);
        obj_set_l(m, 96, g_o);
        obj_set_b(m, 54, i == 0 ? 1 : 11);
    }
}

// The decision has already set timer and velocity. Timer 12 gives 11 moving frames and a new
// decision on the twelfth. The walking byte lets a following walk or wait keep the animation
// running instead of restarting it.
void walk() {
    if (b(obj::sub_state) == 0) {
        start_flags();
        if (b(walking) == 0) anim(kAnimLobberWalk, 0);
    }
    if (timer_down() == 0) {
        set_b(obj::sub_state, 0);
        set_b(walking, 1);
        return decide();
    }
    anim_step();
    call(obj_move_xz);
}

void throw_action() {
    if (b(obj::sub_state) == 0) {
        start_flags();
        set_b(throws, b(throws) + 1u);
        set_b(timer, late_stage() ? 36 : 20);
        anim(kAnimLobberThrow, !squad() && late_stage() ? 4 : 0);
    }
    // Tested before the countdown. Both timings release after eight countdowns, on the ninth
    // frame: 20 down to 12, or 36 down to 28 in late stages.
    if (b(timer) == (late_stage() ? 28 : 12)) throw_missiles();
    if (timer_down() == 0) {
        set_b(obj::sub_state, 0);
        set_b(walking, 0);
        // The throw was counted on entry, so a squad member leaves after its second and a lobber
        // after its fourth; otherwise a wait follows.
        set_b(action, b(throws) >= (squad() ? 2 : 4) ? kLobberLeaveAction : kLobberWaitAction);
    }
    anim_step();
}

void wait_action() {
    if (b(obj::sub_state) == 0) {
        start_flags();
        set_b(timer, 40);
        if (b(walking) == 0) anim(kAnimLobberWalk, 0);
    }
    if (timer_down() == 0) {
        set_b(walking, 0);
        set_b(obj::sub_state, 0);
        return decide();
    }
    // The low byte of the signal word gates the stepping, so the animation runs on to a frame
    // where that byte is 0 and holds there.
    if (b(obj::anim_signal + 1) != 0) anim_step();
}

// Uses sub_state2 as its entry mark, unlike the other actions, and never chooses another action.
// At the exact middle the object leaves to the right.
void leave_action() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_b(obj::hit_flags, 3);
        set_b(obj::hit_reaction, 0);
        motion_a(28);
        const bool right = centre_offset() <= 0;
        set_b(obj::flip, right ? kFacingRight : 0);
        set_b(obj::direction, right ? 2 : 6);
        anim(kAnimLobberWalk, 0);
    }
    anim_step();
    call(obj_move_dir_xz);
}

void act() {
    switch (b(action)) {
    case kLobberWalkAction: walk(); break;
    case kLobberThrowAction: throw_action(); break;
    case kLobberWaitAction: wait_action(); break;
    case kLobberLeaveAction: leave_action(); break;
    // Sub-state 0 lets the newly chosen action run its entry on the next frame.
    default: set_b(obj::sub_state, 0), decide(); break;  // an action no table names
    }
}

// The freeze byte holds back the lobber's actions but not the squad's; probe, hit test and drawing
// go on for both.
void active() {
    if (squad()) {
        act();
        set_w(active_frames, w(active_frames) + 1u);
    } else if (a5_b(kFreezeByte) == 0) {
        act();
    }
    kit::probe(g_o);
    if (b(obj::routine) == 2) hit_test();
    call(obj_offscreen_check);
    call(draw_list3_add);
}

// ---- Set-up (routine 0) -------------------------------------------------------------

void lobber_setup() {
    set_b(obj::routine, 2);
    set_b(obj::draw_flags, 2);
    set_b(obj::hit_flags, 3);
    set_w(obj::vitality, 1);
    for (uint32_t f : {uint32_t{obj::hit_reaction}, item_kind, timer, walking, throws}) set_b(f, 0);
    motion_a(25);
    retarget();
    lobber_decide();
}

// The first follower stands 16 to the left and 16 deeper, the second mirrors it. Their nonzero
// role keeps their own set-up from making more. On a full list the squad goes on with those it
// has.
void make_followers() {
    for (uint8_t r : {4, 8}) {
        call(obj_alloc_a_low);
        if (m68k_cs()) return;
        const uint32_t f = M68kRegs.A1;
        obj_set_b(f, obj::active, 1);
        obj_set_w(f, obj::type, kSquadType);
        obj_set_b(f, obj::direction, b(obj::direction));
        obj_set_l(f, link1, g_o);
        const int16_t dx = r == 4 ? -16 : 16, dz = r == 4 ? 16 : -16;
        obj_set_w(f, obj::x_pixel, static_cast<uint16_t>(kit::x_of(g_o) + dx));
        obj_set_w(f, obj::y_pixel, w(obj::y_pixel));
        obj_set_w(f, obj::z_pixel, static_cast<uint16_t>(kit::z_of(g_o) + dz));
        obj_set_b(f, role, r);
        obj_set_l(g_o, r == 4 ? link1 : link2, f);
    }
}

void squad_setup() {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        set_b(obj::draw_flags, 2);
        set_w(obj::vitality, 1);
        set_b(obj::hit_flags, 3);
        for (uint32_t f : {uint32_t{obj::hit_reaction}, item_kind, walking, throws}) set_b(f, 0);
        set_w(active_frames, 0);
        // Cleared before make_followers(), which fills it in; the other order would lose the
        // second follower.
        obj_set_l(g_o, link2, 0);
        set_b(timer, 32);
        motion_a(28);
        if (b(role) == 0) {
            set_b(obj::direction, 6);
            make_followers();
        }
        retarget();
        anim(kAnimLobberWalk, 0);
    } else {
        // The entry march lasts 32 frames on motion table 28, then routine 2 opens with a throw.
        // The hit test comes after this change, so a hit on the last frame still ends in routine
        // 4.
        if (timer_down() == 0) {
            set_b(obj::routine, 2);
            set_b(obj::sub_state, 0);
            set_b(action, kLobberThrowAction);
            motion_a(27);
        }
        kit::probe(g_o);
        hit_test();
        call(obj_move_dir_xz);
        anim_step();
    }
    call(draw_list3_add);
}

// ---- Routine 4: the fall and the item departure --------------------------------------

void hand_over() {
    const uint32_t a = obj_l(g_o, link1), bb = obj_l(g_o, link2);
    const bool a_alive = live_member(a), b_alive = live_member(bb);
    if (a_alive && b_alive) {
        obj_set_b(a, role, 0);
        obj_set_l(a, link1, bb);
        obj_set_b(bb, role, 4);
        obj_set_l(bb, link1, a);
    } else if (a_alive) {
        obj_set_b(a, role, 0);
    } else if (b_alive) {
        obj_set_b(bb, role, 0);
    }
}

void fall() {
    // Draws on every other frame; objects whose D7 differs by one blink on opposite frames.
    const bool odd = (static_cast<uint16_t>(a5_rw(kModeFrames) + g_d7) & 1) != 0;
    switch (b(obj::sub_state2)) {
    case 0:
        // Must happen on the first step, while both links are still at hand, and for a leader
        // alone: a fallen follower leaves the squad's order as it is.
        if (squad() && b(role) == 0) hand_over();
        set_b(obj::sub_state2, 2);
        set_b(obj::shadow, 3);
        set_w(obj::vy, 1024);
        set_w(obj::ay, static_cast<uint16_t>(-72));
        kit::drop(g_o, kLobberDropTables[variant_index()]);
        kit::sound(g_o, kFallenSound);
        anim(kAnimLobberFall, 0);
        call(draw_list3_add);
        return;
    case 2:
        call(obj_move_y);
        // A negative vy marks the top of the arc and switches to the falling sequence.
        if (static_cast<int16_t>(w(obj::vy)) < 0) {
            set_b(obj::sub_state2, 4);
            anim(kAnimLobberFall, 1);
        }
        break;
    case 4:
        call(obj_move_y);
        if (kit::y_of(g_o) < 0) {
            set_b(obj::sub_state2, 6);
            obj_set_l(g_o, obj::y, 0);
            set_b(obj::shadow, 0);
            // 20 frames on the ground, then 30 more in the next step, before removal and award.
            set_b(timer, 20);
            anim(kAnimLobberFall, 2);
            kit::position_d0_d2(kit::x_of(g_o), kit::y_of(g_o), static_cast<int16_t>(kit::z_of(g_o) - 1));
            m68k_set_low_w(M68kRegs.D3, 0);
            m68k_set_low_w(M68kRegs.D4, random_draw(kRandom22, -30791) & 1);
            call(spawn_f_type24);
        }
        break;
    case 6:
        if (timer_down() == 0) {
            set_b(obj::sub_state2, 8);
            set_b(timer, 30);
        }
        anim_step();
        break;
    default:
        if (timer_down() == 0) {
            set_b(obj::routine, 6);
            kit::award(g_o, kLobberPoints[variant_index()]);
        }
        break;
    }
    if (odd) call(draw_list3_add);
}

// Turns towards the striker, waits 32 frames after the entry frame, then leaves the item 32 above
// its own height. There is no drop or award on this path.
void item_departure() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_b(timer, 32);
        const uint32_t hitter = kit::record_or_first(obj_l(g_o, striker));
        set_b(obj::flip, kit::x_of(g_o) - obj_ws(hitter, obj::x_pixel) >= 0 ? 0 : kFacingRight);
        anim(kAnimLobberFall, 0);
    } else if (timer_down() == 0) {
        kit::item_at(g_o, kit::x_of(g_o), static_cast<int16_t>(kit::y_of(g_o) + 32), kit::z_of(g_o), b(item_kind));
        set_b(obj::routine, 6);
    }
    call(draw_list3_add);
}

void removal() {
    kit::owner_count_lower(g_o);
    call(obj_free_a);
}

// Shared frame handler; the flag picks the set-up, and later differences come from the type word
// through squad(). Routine 0 leads to 2, a hit leads to 4, where sub-state 2 selects the item
// departure, and 6 or any other value removes the object. A0 and D7 are restored for the caller.
void run(bool is_squad) {
    g_o = M68kRegs.A0;
    g_d7 = m68k_low_w(M68kRegs.D7);
    const int32_t d7 = M68kRegs.D7;
    switch (b(obj::routine)) {
    case 0: is_squad ? squad_setup() : lobber_setup(); break;
    case 2: active(); break;
    case 4: b(obj::sub_state) == 2 ? item_departure() : fall(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = g_o;
    M68kRegs.D7 = d7;
}

}  // namespace

void lobber_run() { run(false); }
void squad_run() { run(true); }

}  // namespace tallowmere
