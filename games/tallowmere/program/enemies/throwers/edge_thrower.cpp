// The edge throwers (edge_thrower.h).
#include "games/tallowmere/program/enemies/throwers/edge_thrower.h"

#include "games/tallowmere/data/animations/later_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace edge {
// Drives one thrower through three routines: setup, the active frame and the flight after a knock.
// An active frame first runs its sub-state (waiting outside, pacing or throwing), then checks the
// parent, then tests for hits and draws. Both the parent check and the hit test can hand the frame
// over to the knock-back, which does its own drawing, so the active frame must stop there. The
// horizontal speed doubles as a signal: zero means the thrower has reached its edge and may count
// down to a throw.
const DelayTable kStartDelays = {{{1200, 900, 600, 300}, {480, 300, 300, 300}, {300, 300, 300, 300}}};
const DelayTable kThrowDelays = {{{210, 210, 180, 120}, {210, 180, 180, 120}, {180, 180, 150, 120}}};
const DelayTable kKnockDelays = {{{210, 210, 210, 210}, {180, 150, 120, 120}, {150, 120, 120, 90}}};
}  // namespace edge

namespace {

using namespace edge;

constexpr uint8_t kFacingRight = 0x20;
constexpr int16_t kStepSpeed = 256, kDepthSpeed = 128, kDepthPull = 8;
constexpr int16_t kBandNear = 64, kBandFar = 104, kSideDepth = 80;

bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
int16_t camera_x() { return a5_rw_s(kCameraX); }
int16_t camera_y() { return a5_rw_s(kCameraY); }

// The delay of a table for the active players and the difficulty; 300 with
// nobody active.
uint16_t delay_of(const DelayTable& table) {
    const int players = active_players();
    if (players <= 0) return kNoPlayerDelay;
    // One player uses row 0, two use row 1, three or more use row 2; two players at difficulty 1
    // get 180 from the throw table.
    const int row = players > 3 ? 2 : players - 1;
    return table[row][difficulty_level_0_3()];
}

// The side's place outside the view, relative to the camera.
void hold_outside(const ObjectRun& me) {
    // Set again in each waiting frame, so a scrolling camera can't leave the thrower behind or
    // bring it into view early.
    const bool left = me.b(side) != 0;
    me.set_w(obj::x_pixel, static_cast<uint16_t>(camera_x() + (left ? -64 : 448)));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(camera_y() + kSideDepth));
}

void walk_anim(const ObjectRun& me) { me.anim_set(later_anim_table(kAnimEdgeWalk), 0); }

// ---- Knocked back ------------------------------------------------------------------

void knocked(const ObjectRun& me) {
    me.anim_step();
    me.call(obj_move_xy);
    // The parent flag isn't refreshed during the flight, so it still tells why the knock came: 1
    // after a hit, which leads to a new wait outside, 0 after the parent fell, which frees the
    // slot.
    if (me.b(obj::on_screen) == 0) {
        if (me.b(parent_standing) == 0) return me.call(obj_free_a);
        me.set_b(obj::routine, 2);
        me.set_b(obj::sub_state, kWaitOutside);
        me.set_w(delay, delay_of(kKnockDelays));
        // A returning thrower must be hittable again, so the hit flags and the single point of
        // vitality are set as at the start.
        me.set_b(obj::hit_flags, 3);
        me.set_w(obj::vitality, 1);
        walk_anim(me);
    }
    me.call(draw_list3_add);
}

// Sends the thrower backwards, out through its own side, and runs the first flight frame at once.
// That frame may free the slot, so callers return without touching it again.
void knock_back(const ObjectRun& me) {
    me.set_b(obj::routine, 4);
    me.set_b(obj::sub_state, 0);
    me.set_b(obj::sub_state2, 0);
    me.set_b(obj::sub_state3, 2);
    me.sound(kKnockSound);
    me.set_w(obj::vz, 0);
    me.set_w(obj::az, 0);
    me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -kStepSpeed : kStepSpeed));
    me.anim_set(later_anim_table(kAnimEdgeKnocked), 0);
    knocked(me);
}

// ---- The sub-states of routine 2 ---------------------------------------------------

void wait_outside(const ObjectRun& me) {
    hold_outside(me);
    const uint16_t left = me.w(delay);
    // A delay of 300 lasts 300 frames: 299 count it down to 1 and the next one leaves. Delays 0
    // and 1 both leave at once.
    if (left > 1) return me.set_w(delay, left - 1u);
    me.set_w(delay, 0);
    me.set_b(obj::sub_state, kPace);
    me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? kStepSpeed : -kStepSpeed));
    walk_anim(me);
}

// The walk toward the thrower's edge, held there, and the depth's swing
// between the band's ends.
void walk(const ObjectRun& me) {
    me.anim_step();
    me.call(obj_move_xz);
    if (facing_right(me)) {
        me.set_w(obj::vx, kStepSpeed);
        // With the camera at 1000 the left thrower stops at 984 and the right one at 1384. Speed
        // is set afresh before the test, so when the camera moves on, the thrower walks after it.
        const int16_t edge = static_cast<int16_t>(camera_x() - 16);
        if (me.x() >= edge) me.set_w(obj::vx, 0), me.set_w(obj::x_pixel, static_cast<uint16_t>(edge));
    } else {
        me.set_w(obj::vx, static_cast<uint16_t>(-kStepSpeed));
        const int16_t edge = static_cast<int16_t>(camera_x() + 384);
        if (me.x() <= edge) me.set_w(obj::vx, 0), me.set_w(obj::x_pixel, static_cast<uint16_t>(edge));
    }
    const int16_t vz = me.ws(obj::vz);
    // The band test comes last so that its opposite pull overrides the zero pull of the speed
    // limit; otherwise a thrower at full speed would never turn at the band's end.
    if (vz < 0) {
        me.set_w(obj::az, static_cast<uint16_t>(-kDepthPull));
        if (vz <= -kDepthSpeed) me.set_w(obj::vz, static_cast<uint16_t>(-kDepthSpeed)), me.set_w(obj::az, 0);
        if (me.z() <= camera_y() + kBandNear) me.set_w(obj::az, kDepthPull);
    } else {
        me.set_w(obj::az, kDepthPull);
        if (vz >= kDepthSpeed) me.set_w(obj::vz, kDepthSpeed), me.set_w(obj::az, 0);
        if (me.z() >= camera_y() + kBandFar) me.set_w(obj::az, static_cast<uint16_t>(-kDepthPull));
    }
}

void throw_step(const ObjectRun& me) {
    // The end of the animation is tested before the signal, so a frame that ends the throw
    // launches nothing.
    if (me.anim_step()) {
        me.set_b(obj::sub_state, kPace);
        me.set_w(delay, delay_of(kThrowDelays));
        return walk_anim(me);
    }
    if (me.b(obj::anim_signal) == 0) return;
    me.sound(kThrowSound);
    // The missile starts 72 pixels ahead of the thrower and 80 above its height, at the same
    // depth.
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (facing_right(me) ? 72 : -72)),
                        static_cast<int16_t>(me.y() + 80), me.z());
    m68k_set_low_w(M68kRegs.D3, 0);
    m68k_set_low_w(M68kRegs.D4, 0);
    me.call(spawn_c_type32);
}

void pace_step(const ObjectRun& me) {
    const uint16_t count = me.w(pace);
    if (count != 0) {
        me.set_w(pace, count - 1u);
    } else {
        // A phase draws 32 to 95 and then flips between walking and standing. Setup leaves both
        // fields 0, so the first pacing frame flips to standing.
        me.set_w(pace, (random_draw(kRandom16, -28230) & 0x3F) + 32u);
        me.set_b(standing, me.b(standing) ^ 1u);
    }
    if (me.b(standing) == 0) walk(me);
    // Short of the edge the throw delay stands still, because only the walk sets the speed to 0.
    // While standing, the speed keeps its last value, so a thrower that stopped at its edge can
    // still throw.
    if (me.w(obj::vx) != 0) return;
    const uint16_t left = me.w(delay);
    if (left != 0) me.set_w(delay, left - 1u);
    if (me.w(delay) != 0) return;
    // Drawn before the players are tested, so a failed look is repeated after at most 31 frames
    // instead of in each frame. A throw that does start replaces it with the full delay when it
    // ends.
    me.set_w(delay, random_draw(kRandom16, -29763) & 0x1F);
    for (int n = 0; n < kPlayerCount; ++n) {
        M68kRegs.A1 = a5_address(player_record(n));
        me.call(thrower_player_in_zone);
        if (M68kRegs.D0 != 0) continue;
        me.set_b(obj::sub_state, kThrow);
        me.anim_set(later_anim_table(kAnimEdgeThrow), 0);
        return throw_step(me);
    }
}

// The parent's state: false when the frame ends with the thrower knocked
// back or gone.
bool parent_stands(const ObjectRun& me) {
    // Cleared first, so a knock caused by the parent finds 0 here and ends in the slot being
    // freed.
    me.set_b(parent_standing, 0);
    const uint32_t p = object_at(me.l(parent));
    // A link that names no object slot counts as a slot reused by another type.
    if (p == 0) return me.call(obj_free_a), false;
    // An inactive parent is tested before its type, so an emptied slot gives the knocked exit,
    // while an active slot of another type removes the thrower at once.
    if (obj_b(p, obj::active) == 0) return knock_back(me), false;
    if (obj_w(p, obj::type) != kParentType) return me.call(obj_free_a), false;
    if (obj_b(p, obj::routine) >= 4 && obj_b(p, obj::sub_state) == 2) return knock_back(me), false;
    me.set_b(parent_standing, 1);
    return true;
}

void active(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kWaitOutside: wait_outside(me); break;
    case kPace: pace_step(me); break;
    case kThrow: throw_step(me); break;
    default: me.set_b(obj::sub_state, kPace); break;
    }
    if (!parent_stands(me)) return;
    // Hits are tested in one phase out of four, and not while the thrower waits outside.
    if (me.b(obj::sub_state) != kWaitOutside && (me.phase() & 3) == 0) {
        me.call(obj_hit_check);
        if (me.w(obj::hit_result) != 0) return knock_back(me);
    }
    me.call(draw_list3_add);
}

void start(const ObjectRun& me) {
    me.set_b(standing, 0);
    me.set_w(pace, 0);
    me.set_b(obj::hit_flags, 3);
    me.set_w(obj::vitality, 1);
    hold_outside(me);
    me.set_b(obj::flip, me.b(side) != 0 ? kFacingRight : 0);
    me.set_b(obj::draw_flags, 2);
    // With nobody active the routine stays 0, so the setup, including the place outside the view,
    // repeats each frame until a player joins.
    if (active_players() == 0) return;
    // The extra 180 staggers the pair: for one player at difficulty 0 the right thrower waits 1200
    // frames and the left one 1380.
    me.set_w(delay, delay_of(kStartDelays) + (me.b(side) != 0 ? kLeftSideExtra : 0u));
    me.set_b(obj::routine, 2);
    walk_anim(me);
    active(me);
}

}  // namespace

void thrower_player_in_zone() {
    const uint32_t o = M68kRegs.A0, p = M68kRegs.A1;
    // The window is centred 96 pixels ahead and reaches 96 to each side, so a thrower at 100
    // facing right covers 100 to 292.
    const int16_t front = static_cast<int16_t>(obj_ws(o, obj::x_pixel) + (obj_b(o, obj::flip) != 0 ? 96 : -96));
    const bool in = m68k_read_b(p) != 0 && obj_b(p, obj::routine) == 2 &&
                    in_window(obj_ws(p, obj::z_pixel) - obj_ws(o, obj::z_pixel), 12) &&
                    in_window(obj_ws(p, obj::x_pixel) - front, 96);
    M68kRegs.D0 = in ? 0 : 1;
    m68k_flags_logic_w(static_cast<uint32_t>(M68kRegs.D0));
}

void edge_thrower_run() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    // Kept aside because the handlers and the services they call share these registers, and the
    // caller needs both back.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: active(me); break;
    case 4: knocked(me); break;
    default: me.call(obj_free_a); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
