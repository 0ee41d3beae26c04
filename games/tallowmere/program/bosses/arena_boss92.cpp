// The floating arena boss (arena_boss92.h): the start, the fight frame with
// the freeze, the pattern draw, the walk, the entrance, the recoil leap, the
// wall leap, the hit handling, the defeat and the removal.
#include "games/tallowmere/program/bosses/arena_boss92.h"

#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/program/bosses/arena_boss92_run.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

using namespace arena;

namespace {

// Runs the boss as a state machine, one step per call of the update at the end. The routine byte
// goes from start to fight, defeat and removal, and within the fight the pattern byte picks a move
// and the step byte its stage. A move ends by choosing the next one, often through a weighted draw
// on the player's position. Hits are handled after the move and can turn the walk into a recoil or
// end the fight. The defeat reuses the pattern byte for its own steps, so each switch to it clears
// that byte first.
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kStartSound = 16, kEntranceSound = 8, kHitSound = 99, kRecoilSound = 96, kFlightEndSound = 69,
                   kSparkSound = 45;
constexpr uint16_t kVitalityIndex = 19, kHitText = 4, kWalkMotion = 50;
constexpr uint16_t kRewardContent = 7, kShowerGroup = 0;
constexpr int16_t kFlightLeft = 1536, kFlightRight = 1920;
// Patterns 2, 6 and 14 are also used, as plain numbers; the fight passes them to
// arena_attack_step.
enum Pattern : uint8_t { kWalk = 0, kEntrance = 8, kRecoil = 10, kWallLeap = 12 };
enum DefeatStep : uint8_t { kDefeatStart = 0, kFlight = 2, kDrop = 4, kSparks = 6, kCrateOwed = 8 };

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
// The step goes back to 0 so that the new pattern begins with its setup branch.
void to(const ObjectRun& me, uint8_t p) {
    me.set_b(pattern, p);
    me.set_b(step, 0);
}
uint32_t boss_fight_flag() { return message_ended_word(); }
// The nearest active player, or player 1's record when nobody is active.
uint32_t nearest(const ObjectRun& me) {
    if (active_players() == 0) return a5_address(kPlayerRecord1);
    // The search returns its player in A1, so the caller's A1 is kept and put back.
    const uint32_t a1 = M68kRegs.A1;
    me.call(target_player_nearest);
    const uint32_t p = player_record_checked(M68kRegs.A1);
    M68kRegs.A1 = a1;
    return p;
}
// Bits 8 and 9 of the hit result are the byte offset of the player's record, with records 256
// bytes apart: 0x0205 gives offset 0x200, the third record.
uint32_t hitter(const ObjectRun& me) {
    return a5_address(static_cast<uint16_t>(kPlayerRecord1 + (me.w(obj::hit_result) & 0x300)));
}
// The word lowered; true when it went below 0.
bool below_zero(const ObjectRun& me, uint32_t field) {
    // A count of n gives n false calls and is true on call n + 1, so 48 lasts 49 calls. The word
    // is left at -1, and further calls stay true.
    me.set_w(field, me.w(field) - 1u);
    return me.ws(field) < 0;
}

// Faces the boss back into the arena. The leap takes its speed from this flip, so the flip has to
// be set before the pattern starts.
void wall_leap_start(const ObjectRun& me) {
    me.set_b(obj::flip, me.x() <= kArenaLeft ? kFacingRight : 0);
    to(me, kWallLeap);
}

// ---- The walk and the leaps ------------------------------------------------------------

void walk(const ObjectRun& me) {
    if (me.b(step) == 0) {
        me.set_b(step, 2);
        arena_sequence(me, kArenaWalk);
        return;
    }
    // When the time is up the next pattern is drawn at once, without a move or animation step in
    // this frame.
    if (below_zero(me, timer)) return arena_pattern_draw(me);
    me.call(obj_move_xz);
    // Only the wall ahead is tested, so a boss beyond a wall can still walk back in. A speed of 0
    // is tested against the right wall.
    if (me.ws(obj::vx) < 0 ? me.x() <= kArenaLeft : me.x() >= kArenaRight) return wall_leap_start(me);
    me.anim_step();
    arena_float(me);
}

// Throws the boss away from the player who hit it while it keeps facing that player: with the
// player to its right it faces right and moves at -1280. It lasts until the animation ends.
void recoil(const ObjectRun& me) {
    if (me.b(step) == 0) {
        me.set_b(step, 2);
        const uint32_t p = hitter(me);
        const bool left_of_it = me.x() < obj_ws(p, obj::x_pixel);
        me.set_b(obj::flip, left_of_it ? kFacingRight : 0);
        me.set_w(obj::ax, 0);
        me.set_w(obj::az, 0);
        me.set_w(obj::vx, static_cast<uint16_t>(left_of_it ? -1280 : 1280));
        // The mask leaves an even number from 0 to 14, so halving it picks one of eight depth
        // speeds.
        me.set_w(obj::vz, static_cast<uint16_t>(kArenaRecoilDepthSpeeds[(random_draw(kRandom16, -29739) & 0xE) / 2]));
        arena_sequence(me, kArenaRecoil);
        return;
    }
    me.call(obj_move_xz);
    if (!me.anim_step()) return;
    if (me.w(obj::vitality) == 0) {
        me.set_b(obj::routine, 4);
        me.set_b(pattern, 0);
        return;
    }
    // Standing exactly on a wall counts as outside here and leads to the leap.
    if (me.x() > kArenaLeft && me.x() < kArenaRight) {
        me.set_w(obj::vx, 0);
        me.set_w(obj::vz, 0);
        return to(me, 6);
    }
    wall_leap_start(me);
}

// Leaps inward from a wall and draws itself on each frame, since the fight skips its own drawing
// for this pattern. Hit flags are 1 during the leap and go back to 3 on landing.
void wall_leap(const ObjectRun& me) {
    if (me.b(step) == 0) {
        me.set_b(step, 2);
        me.set_b(obj::hit_flags, 1);
        me.set_w(obj::vy, 768);
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        me.set_w(obj::vx, static_cast<uint16_t>(me.b(obj::flip) == 0 ? -640 : 640));
        me.set_w(obj::ax, 0);
        arena_sequence(me, kArenaWalk);
    } else {
        me.call(obj_move_xy);
        // The downward speed is required as well, because the leap can start at height 32 or below
        // and would otherwise land at once.
        if (me.ws(obj::vy) < 0 && me.y() <= 32) {
            me.set_l(obj::y, 32u << 16);
            // These are the hover values that the start also sets; arena_float needs an
            // acceleration other than 0 to keep the boss bobbing.
            me.set_w(obj::vy, 224);
            me.set_w(obj::ay, static_cast<uint16_t>(-8));
            me.set_w(obj::vx, 0);
            me.set_w(obj::vz, 0);
            me.set_b(obj::flip, obj_ws(nearest(me), obj::x_pixel) >= me.x() ? kFacingRight : 0);
            me.set_b(obj::hit_flags, 3);
            to(me, 6);
        }
        me.anim_step();
    }
    draw(me);
}

// ---- The entrance ------------------------------------------------------------------------

// The banner's starter from list F; with list F full it is asked for again.
void banner_starter(const ObjectRun& me) {
    if (me.b(starter_made) != 0) return;
    const uint32_t a1 = M68kRegs.A1;
    me.call(obj_alloc_f);
    if (M68kRegs.C == 0) {
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kBannerStarterType);
        me.set_b(starter_made, 1);
    }
    M68kRegs.A1 = a1;
}

// The pixel goes into the upper word and the fraction becomes 0: x 1725 is stored as 0x06BD0000.
void place(const ObjectRun& me, int16_t x, int16_t y, int16_t z) {
    me.set_l(obj::x, static_cast<uint32_t>(x) << 16);
    me.set_l(obj::y, static_cast<uint32_t>(y) << 16);
    me.set_l(obj::z, static_cast<uint32_t>(z) << 16);
}

// Shows a far figure until the banner is over, blinks it out, moves the boss to its near position
// and blinks that in. The far figure goes to draw list 4, the near one to list 3. Hit flags stay 0
// from the start until the last step, so they become 3 only when the fight proper begins.
void entrance(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0:
        me.set_b(step, 2);
        m68k_write_w(boss_fight_flag(), 0);
        me.set_b(starter_made, 0);
        me.set_w(banner_wait, 0);
        banner_starter(me);
        place(me, 1725, 176, 0);
        arena_sequence(me, kArenaEnterFar);
        me.call(draw_list4_add);
        return;
    case 2:
        banner_starter(me);
        // The banner's end, or the bound on the wait once its starter is made.
        if (m68k_read_w(boss_fight_flag()) != 0 || (me.b(starter_made) != 0 && me.w(banner_wait) >= kBannerBound)) {
            me.sound(kEntranceSound);
            me.set_b(step, 4);
            me.set_w(timer, 48);
        } else if (me.b(starter_made) != 0) {
            me.set_w(banner_wait, me.w(banner_wait) + 1u);
        }
        me.call(draw_list4_add);
        return;
    case 4:
        if (below_zero(me, timer)) {
            me.set_b(step, 6);
            me.set_w(timer, 48);
        }
        // Drawn on every second frame here and on every fourth in step 6, so the far figure thins
        // out before it goes.
        if ((me.w(timer) & 1) == 0) me.call(draw_list4_add);
        return;
    case 6:
        if (below_zero(me, timer)) {
            me.set_b(step, 8);
            place(me, 1725, 32, 96);
            me.set_b(obj::shadow, 4);
            me.set_w(timer, 48);
            arena_sequence(me, kArenaEnterNear);
            return;
        }
        if ((me.w(timer) & 3) == 0) me.call(draw_list4_add);
        return;
    case 8:
    case 10: {
        // Drawn one frame in four in step 8, one in two in step 10.
        const uint16_t mask = me.b(step) == 8 ? 3 : 1;
        me.anim_step();
        if (below_zero(me, timer)) {
            // Step 8 leads to 10 and 10 to 12, which the default branch takes.
            me.set_b(step, me.b(step) + 2u);
            me.set_w(timer, 48);
        }
        if ((me.w(timer) & mask) == 0) draw(me);
        return;
    }
    default:
        me.anim_step();
        if (below_zero(me, timer)) {
            me.set_b(obj::hit_flags, 3);
            me.set_b(obj::hit_reaction, 0);
            // The timer is -1 here, so the walk draws its first real pattern right after its setup
            // frame.
            to(me, kWalk);
        }
        draw(me);
        return;
    }
}

// ---- The fight frame ------------------------------------------------------------------------

void flash_step(const ObjectRun& me) {
    me.set_b(obj::draw_flags, 2);
    if (me.w(flash) != 0) {
        me.set_w(flash, me.w(flash) - 1u);
        me.set_b(obj::draw_flags, 3);
    }
}

void hit_handling(const ObjectRun& me) {
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    if (m68k_low_w(M68kRegs.D2) == 0) return;
    if (me.w(obj::vitality) == 0) {
        // The defeat takes its flight direction from this flip: any value but 0 sends the boss
        // left.
        me.set_b(obj::flip, obj_b(hitter(me), obj::flip));
        me.set_b(obj::routine, 4);
        me.set_b(pattern, 0);
        return;
    }
    // Once vitality has dropped below half, this stays set for the rest of the fight. With a start
    // of 101 the half is 50, so it is set at 49.
    if (me.ws(obj::vitality) < me.ws(half)) me.set_b(close_ready, 1);
    me.sound(kHitSound);
    me.call_d0(player_class_text, kHitText);
    me.call_d0(vitality_bar_draw, me.w(obj::vitality));
    // Only the walk is broken off by a hit; other patterns carry on and just flash. The byte is
    // read after the pattern has run, so a pattern chosen in this same frame counts.
    if (me.b(pattern) != kWalk) {
        me.set_w(flash, 4);
        return;
    }
    to(me, kRecoil);
    me.sound(kRecoilSound);
}

// Stands in for the whole fight frame during a freeze: the boss does not move or animate, but hits
// still lower its vitality and can defeat it. When the freeze is over, one call restores the hit
// flags and the pattern resumes on the next frame.
void frozen(const ObjectRun& me) {
    if (a5_b(kFreezeByte) == 0) {
        me.set_b(obj::hit_flags, me.b(saved_flags));
        me.set_b(saved_flags, 0);
        return;
    }
    me.set_b(obj::hit_marker, 0);
    me.call(obj_hit_check);
    if (m68k_low_w(M68kRegs.D2) != 0) {
        me.call_d0(vitality_bar_draw, me.w(obj::vitality));
        if (me.w(obj::vitality) == 0) {
            me.set_b(obj::routine, 4);
            me.set_b(pattern, 0);
            return flash_step(me);
        }
        me.set_w(flash, 4);
    }
    flash_step(me);
    draw(me);
}

void fight(const ObjectRun& me) {
    if (me.b(saved_flags) != 0) return frozen(me);
    if (a5_b(kFreezeByte) != 0) {
        // Saved flags other than 0 mark the freeze as running, so later frames go directly to the
        // frozen branch.
        me.set_b(saved_flags, me.b(obj::hit_flags));
        me.set_b(obj::hit_flags, 1);
        return frozen(me);
    }
    // Kept in a local because a move may change the pattern byte. When the wall leap lands it has
    // already drawn itself, and testing the new byte would draw it a second time.
    const uint8_t p = me.b(pattern);
    switch (p) {
    case kWalk: walk(me); break;
    case kEntrance: entrance(me); break;
    case kRecoil: recoil(me); break;
    case kWallLeap: wall_leap(me); break;
    default: arena_attack_step(me); break;
    }
    if (p != kEntrance && p != kWallLeap) {
        // Keeps the boss on screen: with the camera at 1500, x is held between 1524 and 1868.
        me.set_w(obj::x_pixel, static_cast<uint16_t>(std::clamp<int>(me.x(), cam_x() + 24, cam_x() + 368)));
        draw(me);
    }
    flash_step(me);
    hit_handling(me);
    kit::probe(me.o);
}

void start(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    me.set_b(close_ready, 0);
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::palette, 26);
    me.set_b(obj::shadow, 0);
    me.set_b(obj::hit_flags, 0);
    me.set_b(obj::hit_reaction, 0);
    me.set_b(saved_flags, 0);
    me.set_w(wind_up, 0);
    me.set_w(flash, 0);
    kit::stop(me.o);
    a5_wb(kBossFight, 1);
    me.sound(kStartSound);
    to(me, kEntrance);
    me.set_w(obj::vy, 224);
    me.set_w(obj::ay, static_cast<uint16_t>(-8));
    me.call_d0(obj_set_vitality, kVitalityIndex);
    // Vitality has to be set before this, as both the half mark and the bar are taken from it. An
    // odd value rounds down.
    me.set_w(half, me.w(obj::vitality) / 2u);
    me.call_d0(vitality_bar_set, me.w(obj::vitality));
}

// ---- The defeat and the removal -------------------------------------------------------------

// The reward crate and the item; with list D full the crate stays owed and
// the boss waits on the floor for a slot.
void crate_and_item(const ObjectRun& me) {
    // On failure the routine stays in the defeat, so the next frame tries again. The item is made
    // only after the crate succeeds, so retries do not add more items.
    if (!reward_crate_drop(me.o, static_cast<int16_t>(cam_y() + 80), kRewardContent)) return draw(me);
    kit::item_at(me.o, me.x(), me.y(), me.z(), 0);
    me.set_b(obj::routine, 6);
}

void sparks(const ObjectRun& me) {
    const int16_t height = static_cast<int16_t>(me.y() + me.ws(obj::anim_signal));
    if (below_zero(me, spark_wait)) {
        // Reloading with 8 gives a pair of sparks every 9 frames, one on each side of the boss.
        me.set_w(spark_wait, 8);
        me.sound(kSparkSound);
        for (int dx : {-24, 24}) spawn_with_d3_d4(me.o, spawn_e_type20, me.x() + dx, height, me.z() - 1, 0);
    }
    if (below_zero(me, star_wait)) {
        me.set_w(star_wait, 8);
        spawn_with_d3_d4(me.o, spawn_f_type212, me.x(), height, me.z(), 0);
    }
    if (!me.anim_step()) return draw(me);
    // Set before the crate is tried, so a failed try resumes there and does not replay the sparks.
    me.set_b(pattern, kCrateOwed);
    crate_and_item(me);
}

// Flies the boss to a fixed edge, drops it to the floor, plays the sparks and then leaves the
// reward. The first step falls through, so the flight begins in the same frame.
void defeat(const ObjectRun& me) {
    switch (me.b(pattern)) {
    case kDefeatStart:
        me.set_b(pattern, kFlight);
        me.set_w(star_wait, 0);
        me.set_b(obj::draw_flags, 2);
        me.call_d0(vitality_bar_draw, 0);
        arena_sequence(me, kArenaRecoil);
        [[fallthrough]];
    case kFlight: {
        me.set_w(obj::y_pixel, static_cast<uint16_t>(me.y() + 2));
        const bool leftward = me.b(obj::flip) != 0;
        me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + (leftward ? -9 : 9)));
        // At 9 pixels a frame, a leftward flight from 1725 reaches 1536 on its 21st frame and ends
        // there.
        if (leftward ? me.x() > kFlightLeft : me.x() < kFlightRight) return draw(me);
        // The flip is reversed, so the drop drifts back from the edge at 2 pixels a frame.
        me.set_b(obj::flip, leftward ? 0 : kFacingRight);
        a5_wb(kTimerFreeze, 1);
        me.call(stage_clear_bonus);
        me.set_b(pattern, kDrop);
        me.sound(kFlightEndSound);
        me.set_w(obj::vy, 512);
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        return draw(me);
    }
    case kDrop:
        me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + (me.b(obj::flip) != 0 ? -2 : 2)));
        me.call(obj_move_y);
        if (me.y() > 32) return draw(me);
        me.set_b(pattern, kSparks);
        arena_sequence(me, kArenaLanding);
        return;
    case kSparks: return sparks(me);
    default: return crate_and_item(me);
    }
}

void removal(const ObjectRun& me) {
    // The position is read into registers before the object is freed.
    kit::position_d0_d2(me.x(), me.y(), me.z());
    m68k_set_low_w(M68kRegs.D3, kShowerGroup);
    me.call(spawn_f212_group);
    me.call(obj_free_a);
}

}  // namespace

// ---- What the attacks share -------------------------------------------------------------------

void arena_sequence(const ObjectRun& me, HeavyBossAnimSet set) {
    me.anim_set(heavy_boss_anim_table(set), 0);
    me.anim_step();
}

// Bobs around height 32 by turning the acceleration towards it: -8 becomes 8 at height 31, and 8
// becomes -8 at 32.
void arena_float(const ObjectRun& me) {
    me.call(obj_move_y);
    const int16_t ay = me.ws(obj::ay);
    if (me.y() < 32 ? ay < 0 : ay >= 0) me.set_w(obj::ay, static_cast<uint16_t>(-ay));
}

// Faces the nearest player, then picks a table by distance and a random entry from its 16. With dx
// 100 and dz 5, column 1 and row 1 give table 4. A negative timer means pattern 2; a timer of 0
// means pattern 14 or 6 by the sign of the direction; a positive one is a walk of that length.
void arena_pattern_draw(const ObjectRun& me) {
    const uint32_t p = nearest(me);
    me.set_b(obj::flip, 0);
    me.set_b(mirrored, 0);
    if (me.x() < obj_ws(p, obj::x_pixel)) {
        me.set_b(obj::flip, kFacingRight);
        me.set_b(mirrored, 1);
    }
    const int dz = me.z() - obj_ws(p, obj::z_pixel), dx = std::abs(me.x() - obj_ws(p, obj::x_pixel));
    const int row = dz > 10 ? 0 : dz >= -10 ? 1 : 2;
    const int column = dx <= 96 ? 0 : dx <= 128 ? 1 : 2;
    const ArenaEntry e =
        kArenaPatternTables[static_cast<size_t>(3 * column + row)][(random_draw(kRandom16, 3855) & 0x1E) / 2];
    me.set_b(obj::direction, static_cast<uint8_t>(e.direction));
    me.set_w(timer, static_cast<uint16_t>(e.timer));
    if (e.timer < 0) return to(me, 2);
    if (e.timer == 0) return to(me, e.direction < 0 ? 14 : 6);
    const bool inside = me.x() >= kArenaLeft && me.x() <= kArenaRight;
    // Direction 8 is a walk on the spot, allowed only inside the arena, walls included.
    if (e.direction == 8) {
        if (!inside) return wall_leap_start(me);
        to(me, kWalk);
        me.set_w(obj::vx, 0);
        me.set_w(obj::vz, 0);
        return;
    }
    const bool into_right_wall = me.x() > kArenaRight && e.direction >= 1 && e.direction <= 3;
    const bool into_left_wall = me.x() < kArenaLeft && e.direction >= 5 && e.direction <= 7;
    if (into_right_wall || into_left_wall) return wall_leap_start(me);
    to(me, kWalk);
    me.call_d0(obj_set_motion_table_b, kWalkMotion);
    // Sideways speed is negated when the player is to the right, so one set of tables serves both
    // sides.
    if (me.b(mirrored) != 0) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
}

// The routine byte is read once, so a change made during a call takes effect on the next. A0 and
// D7 are put back at the end because the routines called may change them.
void arena_boss92_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: fight(me); break;
    case 4: defeat(me); break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
