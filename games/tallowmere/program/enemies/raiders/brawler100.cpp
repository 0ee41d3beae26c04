// The type-100 brawler (brawler100.h): the start-up by kind, the target
// link, the active frame, the decision, the reach test, the spawner and the
// type's entry.
#include "games/tallowmere/program/enemies/raiders/brawler100.h"

#include <cstdlib>

#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

namespace brawler100 {

namespace {


// Runs one brawler per call: the update picks by the routine byte between start-up (0), the active
// frame (2), blow or knock-down (4) and removal. Start-up branches on the kind; rising and riding
// put the routine back to 0 and come through start-up again each frame until they are done. In
// state 2 the decision picks a player and an action and runs the active frame again at once. The
// long at +100 links these steps, and a claim byte in the player's record keeps two enemies from
// holding him in one frame.
constexpr uint16_t kEarlyVitality = 28, kLateVitality = 29;
constexpr uint16_t kRiseSound = 68;

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
uint32_t record(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)); }
void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
// The n of 16 random values that say yes are the last n.
bool says_yes(uint16_t random, uint8_t yes) { return (random & 0xF) >= 16u - yes; }

// The target link: the target is kept only while it is an active player no
// one has claimed in this frame, and then claimed.
void target_link(const ObjectRun& me) {
    if (me.l(target) == 0) return;
    const uint32_t p = player_record_at(me.l(target));
    me.set_l(target, 0);
    if (p == 0 || obj_b(p, obj::active) == 0 || obj_b(p, kPlayerClaim) != 0) return;
    me.set_l(target, p);
    obj_set_b(p, kPlayerClaim, 1);
}

// ---- The start-up by kind ----------------------------------------------------------

void drop_from_above(const ObjectRun& me) {
    me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + 192));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(cam_y() + 64));
    me.call(target_player_unclaimed);
    if (M68kRegs.D0 == -1) return me.states(0, 0, 0, 0);
    if (M68kRegs.D0 == 0) me.call(target_player_nearest);
    const uint32_t t = M68kRegs.A1;
    me.set_l(target, t);
    me.set_w(obj::z_pixel, obj_w(t, obj::z_pixel));
    // Height plus depth comes to the camera's Y + 256 whatever the target's depth: camera Y 0 and
    // depth 80 give a height of 176.
    me.set_w(obj::y_pixel, static_cast<uint16_t>(cam_y() + 256 - me.z()));
    if (obj_b(t, obj::flip) == 0) {
        me.set_w(obj::x_pixel, static_cast<uint16_t>(obj_ws(t, obj::x_pixel) - 40));
        me.set_b(obj::flip, kFacingRight);
    } else {
        me.set_w(obj::x_pixel, static_cast<uint16_t>(obj_ws(t, obj::x_pixel) + 40));
    }
    kit::probe(me.o);
    me.states(2, kJump, 2, 0);
    me.set_w(obj::vy, static_cast<uint16_t>(-256));
    me.set_w(obj::ay, static_cast<uint16_t>(-40));
    me.set_b(gait, 1);
    if (obj_w(t, 70) != obj_w(t, obj::vitality))
        me.set_w(obj::ay, static_cast<uint16_t>(kDropFall[static_cast<size_t>(difficulty_level_0_7())]));
    anim(me, kBrawlerJump, 0);
    airborne(me);
    draw(me);
}

void ride(const ObjectRun& me) {
    // Start-up has already set the routine to 2; 0 brings the next frame through start-up again,
    // and the sub-state of 1 set below keeps a second carrier from being made. When the spawn
    // fails the sub-state stays 0 and the entry is tried again.
    me.set_b(obj::routine, 0);
    if (me.b(obj::sub_state) == 0) {
        me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + (facing_right(me) ? -16 : 400)));
        me.set_w(obj::z_pixel, static_cast<uint16_t>(cam_y() + 88 + (random_draw(kRandom18, 31704) & 0x1F)));
        me.set_w(obj::y_pixel, static_cast<uint16_t>(cam_y() + 224 - me.z()));
        kit::position_d0_d2(me.x(), me.y(), me.z());
        me.call(spawn_a_type88);
        if (m68k_cs()) return me.states(0, 0, 0, 0);
        me.set_b(obj::sub_state, 1);
        me.set_l(target, M68kRegs.A1);
        anim(me, kBrawlerRide, 0);
        // The offset is 64 to 127 pixels, short of the 192 at which start-up's facing test changes
        // sides, so the facing worked out anew in each pass still fits the side of entry at the
        // drop-off.
        const int16_t offset = static_cast<int16_t>(64 + (random_draw(kRandom1A, 31672) & 0x3F));
        me.set_w(param, static_cast<uint16_t>(facing_right(me) ? offset : -offset));
    }
    const uint32_t carrier = object_at(me.l(target));
    if (carrier == 0 || obj_b(carrier, obj::active) == 0 || obj_w(carrier, obj::type) != kCarrierType)
        return me.states(0, 0, 0, 0);
    me.set_w(obj::x_pixel, obj_w(carrier, obj::x_pixel));
    me.set_w(obj::y_pixel, static_cast<uint16_t>(obj_ws(carrier, obj::y_pixel) - 60));
    const int16_t offset = me.ws(param);
    // Coming from the left, an offset of 100 drops it at camera X + 100; from the right, -100
    // gives camera X + 284.
    const bool passed = facing_right(me) ? !(cam_x() + offset > me.x()) : !(cam_x() + 384 + offset < me.x());
    if (!passed) return draw(me);
    me.states(2, kJump, 2, 0);
    me.set_l(target, 0);
    me.set_w(param, 0);
    me.set_w(obj::ay, static_cast<uint16_t>(-48));
    me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 512 : -512));
    anim(me, kBrawlerJump, 1);
    airborne(me);
    draw(me);
}

void rise_up(const ObjectRun& me) {
    me.set_b(obj::routine, 0);
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 1);
        anim(me, kBrawlerRiseUp, 0);
        me.sound(kRiseSound);
    }
    // Until the animation reports its end the brawler is only drawn, with no hit check; then it
    // joins state 2 within the same frame.
    if (!me.anim_step()) return draw(me);
    me.states(2, 0, 0, 0);
    active_frame(me);
}

void start_up(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    // A non-zero sub-state marks a later pass of a rising or riding entry. The link must survive
    // it, because the rider keeps its carrier there.
    if (me.b(obj::sub_state) == 0) me.set_l(target, 0);
    me.set_b(obj::flip, 0);
    // Clears +107 to +112 as one block, so these fields must stay next to each other. The
    // parameter at +104 lies outside it, which keeps the rider's offset from pass to pass.
    for (uint32_t f = gait; f <= pause; ++f) me.set_b(f, 0);
    me.set_b(obj::shadow, 6);
    me.set_w(obj::draw_flags, 0x502);
    me.set_b(obj::hit_flags, 3);
    me.call_d0(obj_set_vitality, late_stage() ? kLateVitality : kEarlyVitality);
    kit::probe(me.o);
    if (cam_x() + 192 >= me.x()) me.set_b(obj::flip, kFacingRight);
    switch (me.b(kind)) {
    case 0:
        me.set_b(obj::sub_state, kWalk);
        me.set_b(obj::sub_state2, 0);
        me.set_w(param, 6);
        me.set_b(action, 12 | (facing_right(me) ? 0x80 : 0));
        return active_frame(me);
    case 1:
        me.set_b(obj::sub_state, kRunIn);
        me.set_b(obj::sub_state2, 0);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 640 : -640));
        me.set_w(param, 32);
        anim(me, kBrawlerRunIn, 0);
        return active_frame(me);
    case 2: return rise_up(me);
    case 3: return drop_from_above(me);
    default: return ride(me);
    }
}

}  // namespace

bool late_stage() { return a5_b(kStageNumber) >= kLateStage; }
int walk_set() { return late_stage() ? kBrawlerWalkLate : kBrawlerWalkEarly; }
void stand_pose(const ObjectRun& me) { me.anim_set(raider_anim_table(walk_set()), 0); }

void decide(const ObjectRun& me) {
    me.set_b(obj::sub_state, kDecide);
    me.set_b(obj::sub_state2, 0);
    me.set_b(obj::sub_state3, 0);
    me.set_b(obj::hit_reaction, 0);
    stand_pose(me);
}

uint32_t target_of(const ObjectRun& me) { return player_record_at(me.l(target)); }

void face(const ObjectRun& me, uint32_t p) {
    me.set_b(obj::flip, obj_ws(p, obj::x_pixel) >= me.x() ? kFacingRight : 0);
}

void walk_back_in(const ObjectRun& me) {
    me.set_b(obj::sub_state, kWalk);
    me.set_b(obj::sub_state2, 2);
    me.set_l(target, 0);
    me.set_b(obj::flip, kFacingRight);
    me.set_b(obj::direction, 2);
    me.set_b(gait, 1);
    me.set_w(param, 12);
}

bool in_reach(const ObjectRun& me, uint32_t p) {
    if (obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 2) return false;
    const int16_t px = obj_ws(p, obj::x_pixel);
    if (obj_w(p, prh::kNoGuard) != 0) {
        // Facing each other's way: both 0 for a player on the left, both
        // 0x20 otherwise.
        const uint8_t both = px < me.x() ? 0 : kFacingRight;
        if (obj_b(p, obj::flip) != both || me.b(obj::flip) != both) return false;
    }
    const int dz = obj_ws(p, obj::z_pixel) - me.z();
    // The depth window is uneven: a player at depth 100 is in reach of a brawler from depth 96 to
    // 108.
    if (dz < -8 || dz > 4) return false;
    // This takes players 48 to 88 pixels ahead: for a brawler at X 200, from 248 to 288 when it
    // faces right and from 112 to 152 when it faces left.
    return in_window(px - (me.x() + (facing_right(me) ? 68 : -68)), 20);
}

bool reach_test(const ObjectRun& me) {
    const int row = late_stage() ? 1 : 0;
    const size_t level = static_cast<size_t>(difficulty_level_0_7());
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = record(n);
        // The first player in reach, in record order, settles the test: a cool-down or a failed
        // draw below returns false without trying the others.
        if (!in_reach(me, p)) continue;
        if (obj_w(p, prh::kNoGuard) != 0) {
            if (me.b(guard_wait) != 0) return false;
            // A table value of 4 says yes to draws 12 to 15, a value of 0 to none and 16 to all.
            if (!says_yes(random_draw(kRandom16, -25830), kGuardYes[row][level])) return false;
            me.set_b(obj::sub_state, kGuard);
            me.set_l(target, p);
        } else {
            if (!says_yes(random_draw(kRandom18, 27576), kStrikeYes[row][level])) return false;
            me.set_b(obj::sub_state, kStrike);
        }
        me.set_b(obj::sub_state2, 0);
        me.set_b(obj::sub_state3, 0);
        return true;
    }
    return false;
}

bool decision(const ObjectRun& me) {
    me.set_l(target, 0);
    me.set_b(obj::hit_reaction, 0);
    me.call(target_player_unclaimed);
    if (M68kRegs.D0 == -1) {
        stand_pose(me);
        return false;
    }
    if (M68kRegs.D0 == 0) {
        const uint16_t r = static_cast<uint16_t>(random_draw(kRandom16, 5577) + a5_rw(kFrameCounter));
        // With no unclaimed player left, three of the four values of the low bits take the nearest
        // player and the fourth the nearest in depth.
        me.call((r & 3) != 0 ? target_player_nearest : target_player_nearest_z);
    }
    const uint32_t t = M68kRegs.A1;
    me.set_l(target, t);
    const int16_t tx = obj_ws(t, obj::x_pixel), tz = obj_ws(t, obj::z_pixel);
    me.set_b(action, tx > me.x() ? 0x80 : 0);
    const int dx = std::abs(me.x() - tx);
    // At a distance of 80 and equal depth the row is 48 + 16 plus a draw of 0 to 15, so 64 to 79.
    // The largest sum, 96 + 32 + 15 = 143, is the table's last entry.
    int row = (dx >= 72 ? 48 : 0) + (dx >= 104 ? 48 : 0);
    row += (me.z() < tz + 5 ? 16 : 0) + (me.z() < tz - 5 ? 16 : 0);
    row += random_draw(kRandom18, -25656) & 0xF;
    uint8_t chosen = kChoices[late_stage() ? 1 : 0][static_cast<size_t>(row)];
    // A second pass comes only when a strike is refused. Action 5 must not be a strike itself, or
    // the loop would not end, since nothing in it changes the cool-down.
    for (;;) {
        me.set_b(action, me.b(action) | chosen);
        const ActionRecord& a = kActions[chosen];
        me.set_b(obj::sub_state, a.sub_state);
        me.set_w(param, a.parameter);
        me.set_b(obj::sub_state2, 0);
        me.set_b(obj::sub_state3, 0);
        if (a.sub_state != kStrike || me.b(strike_wait) == 0) break;
        // A strike in its cool-down becomes a retreat of nine steps.
        me.set_b(action, tx >= me.x() ? 0x80 : 0);
        chosen = 5;
    }
    me.set_b(obj::hit_flags, 3);
    // Starts the chosen action in this same frame. The true returned next ends the outer active
    // frame, so cool-downs, hit check and drawing are not done twice.
    active_frame(me);
    return true;
}

void active_frame(const ObjectRun& me) {
    // A non-zero freeze byte stops the action, the cool-downs and the claim, while the hit check
    // and the drawing go on.
    if (a5_b(kFreezeByte) == 0) {
        if (sub_state_run(me)) return;
        for (uint32_t f : {strike_wait, guard_wait})
            if (me.b(f) != 0) me.set_b(f, me.b(f) - 1u);
        target_link(me);
    }
    // The tests run one frame in four, and neighbouring slot countdowns fall on different frames:
    // countdown 5 tests when the frame counter's low two bits are 3.
    if ((me.phase() & 3) == 0) {
        me.set_b(obj::hit_mirror, me.b(obj::flip));
        me.call(obj_hit_check);
        if (m68k_low_w(M68kRegs.D2) != 0) return blow_reaction(me);
        me.call(obj_offscreen_check);
    }
    draw(me);
}

}  // namespace brawler100

void spawn_a_type100() {
    const uint32_t creator = M68kRegs.A0;
    const uint32_t slot = list_a_spawn(obj_alloc_a_high, obj_alloc_a_low, brawler100::kType);
    if (slot == 0) return;
    slot_place(slot, static_cast<int16_t>(M68kRegs.D0), static_cast<int16_t>(M68kRegs.D1),
               static_cast<int16_t>(M68kRegs.D2));
    obj_set_b(slot, brawler100::kind, m68k_low_b(M68kRegs.D3));
    // The type is stored beside the address so that a creator whose slot has since gone to another
    // type can be told apart before its count is lowered.
    obj_set_w(slot, brawler100::creator_type, obj_w(creator, obj::type));
    obj_set_l(slot, brawler100::creator, creator);
    obj_set_w(creator, brawler100::creator_count, obj_w(creator, brawler100::creator_count) + 1u);
}

void brawler100_update() {
    using namespace brawler100;
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: start_up(me); break;
    case 2: active_frame(me); break;
    case 4:
        // State 4 covers both halves of being hit: the third step byte at 0 runs the blow, any
        // other value the knock-down.
        if (me.b(obj::sub_state3) == 0) blow_reaction(me);
        else knocked_down(me);
        break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
