// The leaping thrower (leaping_thrower.h).
#include "games/tallowmere/program/enemies/throwers/leaping_thrower.h"

#include "games/tallowmere/data/animations/later_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace leaper {
// Indexed by a squad member's place. waiting() counts below zero before it lets go, so delay 0
// leaps on the first waiting frame and delay 8 on the ninth. The sixth entry catches any place
// above 4.
const std::array<int16_t, 6> kStartDelays = {0, 8, 16, 24, 32, 40};
// For kind 3: places 1 and 2 leap together, then places 3 and 4.
const std::array<int16_t, 6> kStartDelays3 = {0, 8, 8, 16, 16, 40};
// Steps added one after another, not offsets from the leader. From depth 100 the followers stand
// at 87, 113, 74 and 126, alternating sides at 13 and 26.
const std::array<int16_t, 4> kDepthSteps3 = {-13, 26, -39, 52};
// Leap speeds by place, written for a thrower facing left; along_facing() turns the sign for the
// other side. Here the leader is fastest, in kLeapB slowest, and kLeapC pairs the speeds as
// kStartDelays3 pairs the delays.
const std::array<int16_t, 5> kLeapA = {-752, -656, -560, -464, -368};
const std::array<int16_t, 5> kLeapB = {-368, -464, -560, -656, -752};
const std::array<int16_t, 5> kLeapC = {-752, -560, -560, -368, -368};
}  // namespace leaper

namespace {

using namespace leaper;

constexpr uint8_t kFacingRight = 0x20;
constexpr uint16_t kHitKindMask = 15;

bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
// Speeds are given as for facing left, so a negative value goes forwards and a positive one
// backwards, whichever way the thrower faces.
int16_t along_facing(const ObjectRun& me, int16_t v) { return facing_right(me) ? static_cast<int16_t>(-v) : v; }
uint16_t place_of(const ObjectRun& me) { return me.w(place); }

// Step 0 makes the new sub-state run its entry branch on the next frame; a change of sub-state
// without it would skip the launch and the animation set-up.
void states(const ObjectRun& me, uint8_t routine, uint8_t sub, uint8_t step) {
    me.set_b(obj::routine, routine);
    me.set_b(obj::sub_state, sub);
    me.set_b(obj::sub_state2, step);
}
void anim(const ObjectRun& me, LaterAnimSet set) { me.anim_set(later_anim_table(set), 0); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
// Positive vy is upwards and ay pulls it down by 64. The stop comes before the writes so that it
// cannot undo them.
void launch(const ObjectRun& me, int16_t vx, int16_t vy) {
    kit::stop(me.o);
    me.set_w(obj::vx, static_cast<uint16_t>(vx));
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(-64));
}

// A slot of the list `alloc` takes, made active with `type` (A0 = the
// thrower again); 0 when the list is full.
uint32_t made(const ObjectRun& me, M68kRoutine alloc, uint16_t type) {
    alloc();
    M68kRegs.A0 = me.o;
    // The allocator reports a full list through the carry flag, and A1 names a new slot only when
    // carry is clear.
    if (m68k_cs()) return 0;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, type);
    return M68kRegs.A1;
}

// A move on the frames the animation marks; true when it landed (the height
// had gone below the ground and is set back to 0).
bool move(const ObjectRun& me) {
    // Without a mark on the current animation frame nothing moves, so a caller that waits for the
    // landing needs an animation whose held frame carries one.
    if (me.w(obj::anim_signal) == 0) return false;
    me.call(obj_move_xy);
    if (me.y() >= 0) return false;
    me.set_l(obj::y, 0);
    return true;
}

// ---- The choice of player and the squad ---------------------------------------------

// The active player of the most vitality: player 1 when active, then player
// 2 and 3 when active with strictly more (from 0). With player 1 inactive and
// no other active player above 0 the first active player is taken, and with
// nobody active player 1's record.
uint32_t chosen_player() {
    uint32_t chosen = 0, first_active = 0;
    int16_t best = 0;
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        if (obj_b(p, obj::active) == 0) continue;
        if (first_active == 0) first_active = p;
        const int16_t vitality = obj_ws(p, obj::vitality);
        // An active player 1 is taken whatever its vitality, even 0, and sets the mark to beat.
        // Vitalities 3, 3, 5 give player 3, while 3, 3, 2 stay with player 1, as a tie never
        // displaces an earlier choice.
        if ((n == 0 && chosen == 0) || vitality > best) chosen = p, best = vitality;
    }
    if (chosen == 0) chosen = first_active;
    return chosen != 0 ? chosen : a5_address(player_record(0));
}

// Both entry points lie 240 from the screen's middle at camera + 192. With the camera at 1000 and
// the player at 1100, 1192 > 1100 puts the thrower at 1432, facing left; a player exactly at the
// middle brings it in from the left at 952.
void face_and_place(const ObjectRun& me) {
    const uint32_t p = chosen_player();
    const int16_t camera_x = a5_rw_s(kCameraX);
    const bool from_right = static_cast<int16_t>(camera_x + 192) > obj_ws(p, obj::x_pixel);
    me.set_w(obj::x_pixel, static_cast<uint16_t>(camera_x + (from_right ? 432 : -48)));
    me.set_b(obj::flip, from_right ? 0 : kFacingRight);
    me.set_w(obj::z_pixel, obj_w(p, obj::z_pixel));
}

// The stage lookup takes x and depth in the low words of D0 and D1 and answers in D2, so whatever
// those registers held is lost. Callers treat 4 and above as wall.
uint8_t map_attribute(int16_t x, int16_t depth) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(depth));
    stage_map_attr();
    return static_cast<uint8_t>(M68kRegs.D2);
}

// The leader walks its depth to a wall of the map, probes it and steps back.
// A map with no wall across its whole depth leaves the leader at its
// player's depth.
void to_the_wall(const ObjectRun& me, uint8_t k) {
    // Kind 2 searches towards smaller depths, the other squads towards larger ones. The starting
    // depth itself is not tested.
    const int16_t step = k == 2 ? static_cast<int16_t>(-kWallStep) : kWallStep;
    // The followers of kinds 1 and 2 line up away from the wall, so 8 back is enough. In kind 3
    // one follower stands 26 nearer the wall than the leader, and 34 back leaves that one 8 clear.
    const int16_t back = k == 2 ? static_cast<int16_t>(-kWallStep) : k == 3 ? 34 : kWallStep;
    const int16_t start = me.z();
    int16_t depth = start;
    for (int n = 0; n < kMapDepth / kWallStep; ++n) {
        depth = static_cast<int16_t>(depth + step);
        if (map_attribute(me.x(), depth) < 4) continue;
        me.set_w(obj::z_pixel, static_cast<uint16_t>(depth));
        kit::probe(me.o);
        // The depth is read again from the object, so a change made by the probe is kept. In kind
        // 1, a wall met at 140 leaves the leader at 132 if the probe changes nothing.
        me.set_w(obj::z_pixel, static_cast<uint16_t>(me.z() - back));
        return;
    }
    me.set_w(obj::z_pixel, static_cast<uint16_t>(start));
    kit::probe(me.o);
}

// n counts followers from 0 and must stay below the four entries of kDepthSteps3.
int16_t follower_depth(uint8_t k, int16_t leader, int n) {
    if (k == 2) return static_cast<int16_t>(leader + 13 * (n + 1));
    if (k != 3) return static_cast<int16_t>(leader - 13 * (n + 1));
    int16_t depth = leader;
    for (int i = 0; i <= n; ++i) depth = static_cast<int16_t>(depth + kDepthSteps3[i]);
    return depth;
}

// Runs inside the leader's own start. The placing must come before the wall search, which needs
// the final x and the player's depth, and the followers then copy the settled position.
void squad_set_up(const ObjectRun& me, uint8_t k) {
    face_and_place(me);
    to_the_wall(me, k);
    const uint32_t owner = me.l(parent);
    for (int n = 0; n < kFollowers; ++n) {
        const uint32_t f = made(me, obj_alloc_a_low, kType);
        // A full list ends the squad early; the followers already made stay.
        if (f == 0) break;
        obj_set_b(f, kind, k);
        obj_set_b(f, obj::flip, me.b(obj::flip));
        obj_set_w(f, obj::x_pixel, me.w(obj::x_pixel));
        obj_set_w(f, obj::z_pixel, static_cast<uint16_t>(follower_depth(k, me.z(), n)));
        // The place is never 0 here, which keeps a follower's own start from setting up another
        // squad.
        obj_set_w(f, place, static_cast<uint16_t>(n + 1));
        if (owner != 0) {
            obj_set_l(f, parent, owner);
            const uint32_t o = object_at(owner);
            // Each follower is added to the owner's count because its removal() lowers that count
            // again.
            if (o != 0) obj_set_w(o, kit::kOwnerCount, obj_w(o, kit::kOwnerCount) + 1u);
        }
    }
    me.set_w(delay, static_cast<uint16_t>(kStartDelays[0]));
}

// ---- Removal and start ---------------------------------------------------------------

void removal(const ObjectRun& me) {
    kit::owner_count_lower(me.o);
    me.call(obj_free_a);
}

// Kinds 0 and 4 go straight to the leap. Squad members wait first: the leader, at place 0, builds
// the squad, while a follower checks its own spot.
void start(const ObjectRun& me) {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::shadow, 3);
    me.set_w(obj::vitality, 1);
    me.set_b(obj::hit_reaction, 0);
    me.set_b(thrown, 0);
    const uint8_t k = me.b(kind);
    if (k == 4) {
        // facing_given shares offset 72 with place, so it is read for kind 4 alone; in a squad the
        // same bytes hold the member's place.
        me.set_b(obj::flip, me.b(facing_given));
        return states(me, 2, kLeap, 0);
    }
    if (k == 0) {
        face_and_place(me);
        return states(me, 2, kLeap, 0);
    }
    const uint16_t at = place_of(me);
    if (at == 0) {
        squad_set_up(me, k);
    } else {
        // A follower whose column spot falls on a wall removes itself before it is ever drawn, and
        // the others keep their places, delays and speeds.
        if (map_attribute(me.x(), me.z()) >= 4) return removal(me);
        const auto& delays = k == 3 ? kStartDelays3 : kStartDelays;
        me.set_w(delay, static_cast<uint16_t>(delays[at < delays.size() ? at : delays.size() - 1]));
    }
    states(me, 2, kWait, 0);
}

// Kind 2 at place 3 reads -656, which becomes 656 when facing right. A place past the row's end
// takes the last entry.
int16_t leap_speed(const ObjectRun& me) {
    const uint8_t k = me.b(kind);
    if (k == 0 || k == 4) return along_facing(me, -512);
    const auto& row = k == 2 ? kLeapB : k == 3 ? kLeapC : kLeapA;
    const uint16_t at = place_of(me);
    return along_facing(me, row[at < row.size() ? at : row.size() - 1]);
}

// ---- Routine 2 -------------------------------------------------------------------------

void waiting(const ObjectRun& me) {
    const int16_t left = static_cast<int16_t>(me.ws(delay) - 1);
    me.set_w(delay, static_cast<uint16_t>(left));
    if (left < 0) states(me, 2, kLeap, 0);
}

// The entry frame launches and sets the animation without moving. The landing result is ignored:
// the animation's end, not the ground, leads to the throw, and a marked frame that sinks below the
// ground is set back to height 0.
void leaping(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        launch(me, leap_speed(me), 1536);
        anim(me, kAnimLeaperLeap);
        me.anim_step();
    } else {
        const bool ended = me.anim_step();
        move(me);
        if (ended) states(me, 2, kThrow, 0);
    }
    draw(me);
}

void throwing(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        anim(me, kAnimLeaperThrow);
        me.anim_step();
    } else if (me.anim_step()) {
        states(me, 2, kHop, 0);
    } else if (me.w(obj::anim_signal) != 0 && me.b(thrown) == 0) {
        // Set before the allocation, so a full list costs the missile instead of being retried on
        // later frames. struck() reads the same byte to decide on the second piece.
        me.set_b(thrown, 1);
        if (const uint32_t c = made(me, obj_alloc_c_low, kMissileType)) {
            obj_set_w(c, obj::x_pixel, me.w(obj::x_pixel));
            obj_set_w(c, obj::y_pixel, me.w(obj::y_pixel));
            obj_set_w(c, obj::z_pixel, me.w(obj::z_pixel));
            obj_set_b(c, obj::flip, me.b(obj::flip));
        }
    }
    draw(me);
}

// Backwards hops repeat: when the animation ends, step 0 launches the next one on the following
// frame. The off-screen check is made in this sub-state alone, as the thrower begins its leap
// outside the screen.
void hopping(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        launch(me, along_facing(me, 512), 1024);
        anim(me, kAnimLeaperHop);
        me.anim_step();
    } else {
        const bool ended = me.anim_step();
        move(me);
        if (ended) me.set_b(obj::sub_state2, 0);
    }
    me.call(obj_offscreen_check);
    draw(me);
}

void struck_entry(const ObjectRun& me) { states(me, 4, 0, 0); }

// While the freeze byte is set the thrower is drawn without advancing, but hits still count.
void active(const ObjectRun& me) {
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(obj::sub_state)) {
        case kWait: waiting(me); break;
        case kLeap: leaping(me); break;
        case kThrow: throwing(me); break;
        case kHop: hopping(me); break;
        default: states(me, 2, kHop, 0); break;
        }
        // If the sub-state's work has taken the object out of routine 2, a hit must not pull it
        // back into routine 4.
        if (me.b(obj::routine) != 2) return;
    } else {
        draw(me);
    }
    me.call(obj_hit_check);
    if (me.w(obj::hit_result) != 0) struck_entry(me);
}

// ---- Routine 4 ---------------------------------------------------------------------------

void piece(const ObjectRun& me, uint8_t which) {
    // A full list simply leaves the piece out; the fall does not depend on it.
    const uint32_t f = made(me, obj_alloc_f, kPieceType);
    if (f == 0) return;
    obj_set_w(f, obj::x_pixel, me.w(obj::x_pixel));
    obj_set_w(f, obj::z_pixel, me.w(obj::z_pixel));
    obj_set_w(f, obj::y_pixel, 32);
    obj_set_b(f, obj::flip, me.b(obj::flip));
    obj_set_b(f, obj::direction, me.b(obj::direction));
    obj_set_b(f, 54, which);
}

// Entry of the fall. The item branch goes straight to routine 6, with no drop, sound or award;
// kind 4 passes item 0 and kind 5 item 3.
void struck(const ObjectRun& me) {
    const uint16_t code = me.w(obj::hit_result), k = code & kHitKindMask;
    if ((code & kHitDamageMark) != 0 && (k == 4 || k == 5)) {
        me.set_b(obj::routine, 6);
        kit::item_at(me.o, me.x(), me.y(), me.z(), k == 4 ? 0 : 3);
        return;
    }
    kit::drop(me.o, kDropTable);
    me.sound(kStruckSound);
    launch(me, along_facing(me, 512), 1024);
    piece(me, 0);
    // The second piece appears only while the missile has not been thrown.
    if (me.b(thrown) == 0) piece(me, 1);
    anim(me, kAnimLeaperFall);
    draw(me);
    me.set_b(obj::sub_state, 2);
}

void falling(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0: return struck(me);
    case 2:
        // The animation is not stepped during the flight, so move() works from the held frame's
        // mark. The first landing steps it once and starts a lower bounce, with vx left as it was.
        if (move(me)) {
            me.set_w(obj::vy, 512);
            me.set_w(obj::ay, static_cast<uint16_t>(-128));
            me.set_b(obj::sub_state, 4);
            me.anim_step();
        }
        return draw(me);
    case 4:
        if (move(me)) me.set_b(obj::sub_state, 6);
        return draw(me);
    default: {
        // Award and removal wait for the end of the animation, and that last frame is not drawn.
        if (me.anim_step()) {
            me.set_b(obj::routine, 6);
            kit::award(me.o, kPoints);
            return;
        }
        if (me.w(obj::anim_signal) == 0) return draw(me);
        // Bit 0 of the old delay word decides the blink. A squad member that finished waiting left
        // 0xFFFF there, so its first marked frame is drawn, the next (0xFFFE) is not, and so on.
        const uint16_t toggle = me.w(delay);
        me.set_w(delay, toggle ^ 1u);
        if ((toggle & 1) != 0) draw(me);
        return;
    }
    }
}

}  // namespace

// Runs one frame of one thrower. Routine 0 sets it up, 2 runs wait, leap, throw and hop with the
// hit check, 4 the fall, and 6 or any other value removes it. Each routine hands over by writing
// the routine byte, so the next one begins on the following frame. A0 and D7 are put back because
// the routines called here work through the same registers.
void leaping_thrower_run() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: active(me); break;
    case 4: falling(me); break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
