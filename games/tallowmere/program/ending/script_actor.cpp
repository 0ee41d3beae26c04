// The epilogue's script actor (script_actor.h).
#include "games/tallowmere/program/ending/script_actor.h"

#include "games/tallowmere/data/animations/later_enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace actor {
// Indexed by actor number. Actor 0 starts at X -24 and walks 196 pixels to 172; actor 1 goes from
// 432 to 236.
const std::array<Start, kActors> kStarts = {{
    {0, -24, 176}, {1, 432, 152}, {0, -40, 128}, {1, 400, 104}, {0, -48, 144},
    {0, -8, 184},  {1, 408, 160}, {0, -48, 136}, {1, 416, 112}, {0, -24, 88},
    {0, -16, 192}, {1, 424, 168}, {0, -48, 144}, {1, 424, 120}, {0, -32, 96},
    {1, 408, 72},  {0, -32, 176}, {1, 424, 152}, {0, -40, 128}, {1, 416, 104},
}};
}  // namespace actor

namespace {

using namespace actor;

constexpr uint8_t kFacingRight = 32;
constexpr int16_t kLetterPull = 128, kLeaveSpeed = 3, kLeaveRise = 384, kLeavePull = 16;
constexpr uint16_t kSparkleDepth = 12, kSparkleMask = 31;

// The object being run.
struct Actor : ObjectFields<Actor> {
    uint32_t o;
    uint32_t address() const { return o; }
    bool mirror() const { return b(mirrored) != 0; }
    // Clearing the second state byte makes the next phase begin with its set-up branch; `start`
    // then puts it at 2, the running branch.
    void phase(uint8_t p) const { set_b(obj::sub_state, p), set_b(obj::sub_state2, 0); }
    void start(LaterAnimSet set) const {
        set_b(obj::sub_state2, 2);
        anim_set(later_anim_table(set), 0);
        anim_step();
    }
    // X moves by the velocity word in whole pixels.
    void x_step() const { set_w(obj::x_pixel, static_cast<uint16_t>(x() + ws(obj::vx))); }
};

// Runs once, as it moves the routine on to 2. The number indexes `kStarts` unchecked here;
// `script_actor_run` has tested it.
void set_up(const Actor& a) {
    const Start& s = kStarts[a.b(number)];
    a.set_b(obj::routine, 2);
    a.set_b(obj::draw_flags, 3);
    a.set_b(obj::flip, 0);
    a.set_l(obj::z, 0);
    a.set_b(mirrored, s.mirrored);
    a.set_w(obj::x_pixel, static_cast<uint16_t>(s.x));
    a.set_w(obj::y_pixel, static_cast<uint16_t>(s.y - 12));
    a.set_b(obj::palette, s.mirrored != 0 ? kMirroredPalette : 0);
}

void walk_in(const Actor& a) {
    if (a.b(obj::sub_state2) == 0) {
        a.set_w(walk_left, kWalkFrames);
        a.set_w(obj::vx, static_cast<uint16_t>(a.mirror() ? -kWalkSpeed : kWalkSpeed));
        a.set_b(obj::flip, a.mirror() ? 0 : kFacingRight);
        return a.start(kAnimActorWalk);
    }
    // 49 steps: the count from 48 down to 0.
    const int16_t left = a.ws(walk_left);
    a.set_w(walk_left, static_cast<uint16_t>(left - 1));
    // The count has reached -1: this frame only changes the phase, with no step taken.
    if (left < 0) return a.phase(kCaption);
    a.x_step();
    a.anim_step();
}

// The first frame makes the letters and starts the pose, turned to face the side the actor came
// from. Later frames wait for the pose to end, then throw the sparkles and go over to the leap.
void caption(const Actor& a) {
    if (a.b(obj::sub_state2) == 0) {
        m68k_set_low_w(M68kRegs.D0, a.w(obj::x_pixel));
        // Adds back the 12 that `set_up` took off: a start Y of 176 is kept as 164 and handed on
        // as 176.
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(a.y() + 12));
        m68k_set_low_w(M68kRegs.D2, a.b(number));
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(a.mirror() ? -kLetterPull : kLetterPull));
        a.call(spawn_f_type240_chain);
        a.set_b(obj::flip, a.mirror() ? kFacingRight : 0);
        return a.start(kAnimActorPose);
    }
    if (!a.anim_step()) return;
    a.phase(kLeave);
    m68k_set_low_w(M68kRegs.D0, a.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, a.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, kSparkleDepth);
    m68k_set_low_w(M68kRegs.D3, kSparkleMask);
    m68k_set_low_w(M68kRegs.D4, 0);
    a.call(spawn_e_type8);
}

// The actor leaves towards the side it entered from. Upward speed and acceleration have the same
// sign, so the climb never slows. X goes through `x_step`, where a speed of 3 means three whole
// pixels, so it must not be given to a routine with finer units.
void leave(const Actor& a) {
    if (a.b(obj::sub_state2) == 0) {
        a.set_w(obj::vx, static_cast<uint16_t>(a.mirror() ? kLeaveSpeed : -kLeaveSpeed));
        a.set_w(obj::vy, kLeaveRise);
        a.set_w(obj::ay, kLeavePull);
        a.set_b(obj::flip, a.mirror() ? kFacingRight : 0);
        a.start(kAnimActorLeap);
    } else {
        a.call(obj_move_y);
        a.x_step();
        a.anim_step();
    }
    a.call(obj_offscreen_check);
}

// Every phase is drawn, also on the frame where it changes.
void acting(const Actor& a) {
    switch (a.b(obj::sub_state)) {
    case kWalkIn: walk_in(a); break;
    case kCaption: caption(a); break;
    default: leave(a); break;
    }
    a.call(draw_list3_add);
}

}  // namespace

void spawn_a_type124() {
    // Taken out of D0 before the allocations, so nothing they leave there can alter the number.
    const uint8_t n = m68k_low_b(M68kRegs.D0);
    obj_alloc_a_low();
    // The upper half is tried only when the lower is full. The second carry test then serves both
    // cases: it is set only if neither half gave a slot.
    if (m68k_cs()) obj_alloc_a_high();
    if (m68k_cs()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_b(M68kRegs.A1, number, n);
    obj_set_w(M68kRegs.A1, obj::type, kType);
}

// Routine 0 sets the actor up and 2 plays it; any other value frees the slot. A new actor gets one
// frame of set-up, undrawn, before it starts walking.
void script_actor_run() {
    HandlerFrame frame;
    // The empty braces stand for the `ObjectFields` base, the slot address for `o`.
    const Actor a{{}, frame.slot()};
    switch (a.b(obj::routine)) {
    case 0:
        // An actor number past the twenty (a damaged script) has no part.
        if (a.b(number) >= kActors) return a.call(obj_free_a);
        return set_up(a);
    case 2: return acting(a);
    default: return a.call(obj_free_a);
    }
}

}  // namespace tallowmere
