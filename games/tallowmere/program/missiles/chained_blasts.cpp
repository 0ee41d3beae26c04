// List-C chained blasts, fans and skimmers: the fanned shard (type 8), the
// trail missile (24), the chained blast (32), the ground skimmer (44), the
// mortar shell (56) and the chained eruption (64) (missiles.h).
#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Runs six kinds of list-C missile, several of which carry on as a chain by spawning their
// successor. Each update entry branches on the routine byte: 0 sets up, 2 is the live phase and 4,
// where a type has it, the ending; types 8, 24 and 44 fall through from setup into their first
// live step. A type 56 shell with a nonzero parameter ends by starting a type 64 eruption, which
// then passes a falling count from member to member. Types 56 and 64 are freed with free_c_low,
// the others with free_c_own, and a freed slot must not be touched again in that update.
constexpr uint32_t kParameter = 54;
constexpr uint32_t kByte96 = 96;      // life (24), generation (32), grace (44); word: delay (56), next (64)
constexpr uint32_t kSpread = 72;      // word: the shell's spread row
constexpr uint32_t kParticleWait = 112;
constexpr uint32_t kOwner = 98;       // long: the type-84 family's owner
constexpr uint16_t kBlastSound = 42, kShellSound = 38, kEruptionSound = 56;

uint32_t table(int id) { return missile_anim_table(id); }

// The end of a missile by the byte +7: the first frame starts the table's
// sequence 0 in routine 4, then each frame steps it; its end frees the slot
// into its own half.
void vanish(uint32_t o, int id) {
    // Testing sub_state3 rather than the routine lets the flight code call this directly in
    // routine 2 and the update entry call it again in routine 4. The table id matters only on the
    // first call.
    if (obj_b(o, obj::sub_state3) == 0) {
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state3, 2);
        anim_start(o, table(id), 0);
        return draw3(o);
    }
    if (anim_step(o)) return free_c_own(o);
    draw3(o);
}

// ---- Type 8 ----

void shard_setup(uint32_t o) {
    set_b(o, obj::routine, 2);
    obj_set_l(o, obj::vx, 0);
    obj_set_l(o, obj::vy, 0);
    obj_set_l(o, obj::vz, 0);
    set_b(o, obj::contact_target, 255);
    set_b(o, obj::hit_flags, 4);
    obj_set_w(o, obj::attack, 1);
    // Turned by 16, half of the 32 steps, the motion points against the flight and serves as
    // deceleration. The second turn of 16 restores the direction: 5 becomes 21, then 5 again.
    set_b(o, obj::direction, (obj_b(o, obj::direction) + 16) & 31);
    motion_a(o, 5);
    obj_set_w(o, obj::ax, obj_w(o, obj::vx));
    obj_set_w(o, obj::ay, obj_w(o, obj::vz));
    obj_set_w(o, obj::vz, 0);
    set_b(o, obj::direction, (obj_b(o, obj::direction) + 16) & 31);
    motion_a(o, 12);
    obj_set_w(o, obj::vy, obj_w(o, obj::vz));
    obj_set_w(o, obj::vz, 0);
    anim_start(o, table(kMissileShard), 0);
}

// An axis stops when its speed has reached its deceleration's sign.
void axis_stop(uint32_t o, uint32_t v) {
    const int16_t speed = obj_ws(o, v), slow = obj_ws(o, v + 2);
    // The slowing word lies right after the speed word, so clearing the long stops both. Speed 10
    // with slowing -4 runs 6, 2, -2 and stops; speed -8 with slowing 4 stops on reaching 0. An
    // axis with slowing 0 is left alone.
    if ((slow < 0 && speed < 0) || (slow > 0 && speed >= 0)) obj_set_l(o, v, 0);
}

void shard_fly(uint32_t o, int32_t d7) {
    anim_step(o);
    move_xy(o);
    axis_stop(o, obj::vx);
    axis_stop(o, obj::vy);
    // Tests speed and slowing together as longs. An axis whose speed is just passing through 0
    // still has its slowing set and does not count as stopped.
    if (obj_l(o, obj::vx) == 0 && obj_l(o, obj::vy) == 0) return vanish(o, kMissileShardVanish);
    if (staggered_frame(d7)) {
        if (hit_test(o) != 0) {
            const uint32_t p = struck_player(o);
            // A flashing or heavy player is not knocked back, and the shard flies on instead of
            // vanishing.
            if (obj_b(p, pm::flash) == 0 && obj_w(p, pm::heavy) == 0) {
                player_state(p, 2, 12);
                return vanish(o, kMissileShardVanish);
            }
        } else {
            offscreen_check(o);
        }
    }
    draw3(o);
}

// ---- Type 24 ----

constexpr int16_t kTrailSpeeds[4] = {1792, 2048, 2304, 2560};

// The choice of table counts only on the burst's first call: a recorded hit gives the second
// burst, running out of life the first.
void trail_burst(uint32_t o) { vanish(o, obj_w(o, obj::hit_result) != 0 ? kMissileTrailBurst2 : kMissileTrailBurst); }

// Travels along x only, until its life count runs out or it hits something.
void trail_fly(uint32_t o, int32_t d7) {
    anim_step(o);
    // The factor 256 brings vx to the scale of the long x: 1792 adds 458752, which is 7 times
    // 65536.
    obj_set_l(o, obj::x, obj_l(o, obj::x) + static_cast<uint32_t>(obj_ws(o, obj::vx) * 256));
    const uint8_t life = obj_b(o, kByte96);
    // Tested after the move and before the count, so life 3 gives three flying updates and the
    // fourth moves once more and bursts.
    if (life == 0) return trail_burst(o);
    set_b(o, kByte96, life - 1);
    if (staggered_frame(d7)) {
        if (hit_test(o) != 0) return trail_burst(o);
        offscreen_check(o);
    }
    // Spawns a puff 16 pixels behind the missile on every second update. Life 3 counts 2, 1, 0 and
    // leaves one puff; life 20 leaves ten.
    if (obj_b(o, kByte96) & 1)
        spawn_with(o, spawn_f_type16, px(o) + (facing_set(o) ? -16 : 16), py(o), pz(o));
    draw3(o);
}

// ---- Type 32 ----

void blast_phase(uint32_t o) {
    if (obj_b(o, kParameter) != 0) {
        sound(o, kBlastSound);
        uint16_t r1 = a5_rw(kRandom(4)), r2 = a5_rw(kRandom(5));
        // The direction falls within four steps either side of straight up, 28 to 31 or 0 to 3,
        // and the parameter between 8 and 11.
        spawn_with(o, spawn_f_type4, px(o), py(o), pz(o), ((r1 & 7) + 28) & 31, 8 + (r2 & 3));
        a5_ww(kRandom(4), a5_rw(kRandom(4)) - 25640u);
        a5_ww(kRandom(5), a5_rw(kRandom(5)) + 7112u);
        r1 = a5_rw(kRandom(6)), r2 = a5_rw(kRandom(7));
        spawn_with(o, spawn_f_type4, px(o), py(o), pz(o), ((r1 & 7) + 28) & 31, 8 + (r2 & 3));
        a5_ww(kRandom(4), a5_rw(kRandom(4)) + 23537u);
        a5_ww(kRandom(5), a5_rw(kRandom(5)) + 24024u);
        return anim_start(o, table(kMissileBlast), 0);
    }
    set_b(o, obj::direction, facing_set(o) ? 14 : 18);
    motion_up_and_sideways(o, 11);
    set_b(o, obj::shadow, 1);
    anim_start(o, table(kMissileBlastFlight), 0);
}

// Steps both phases. Only the ground blast tests for hits, and a hit does not end it; the
// animation's end frees the slot.
void blast_live(uint32_t o) {
    move_xy(o);
    map_probe(o);
    if (anim_step(o)) return free_c_own(o);
    if (obj_b(o, kParameter) != 0) {
        const uint8_t generation = obj_b(o, kByte96);
        // The animation's signal sets off the next blast 40 pixels ahead. A chain begun at
        // generation 0 ends with generation 4, which starts no successor and stands 160 pixels
        // from the first.
        if (obj_w(o, obj::anim_signal) != 0 && generation < 4)
            spawn_with(o, spawn_c_type32, px(o) + (facing_set(o) ? 40 : -40), py(o), pz(o), 1, generation + 1);
        hit_test(o);
    } else if (py(o) < 0) {
        // The parameter has to change before blast_phase is called, since that is what selects the
        // ground blast. Clearing the longs at vx and vy also clears the accelerations, so the
        // blast stays where it landed.
        set_b(o, kParameter, 1);
        obj_set_l(o, obj::y, 0);
        obj_set_l(o, obj::vx, 0);
        obj_set_l(o, obj::vy, 0);
        return blast_phase(o);
    }
    offscreen_check(o);
    draw3(o);
}

// ---- Type 44 ----

void skimmer_struck(uint32_t o) {
    if (obj_b(o, obj::sub_state3) == 0) {
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state3, 2);
        const uint16_t hit = obj_w(o, obj::hit_result);
        // A touch that was not guarded becomes an effect 40 pixels ahead and the skimmer is freed.
        // A guarded touch, or a hit without one, makes it bounce.
        if ((hit & (kHitTouched | kHitGuarded)) == kHitTouched) {
            spawn_with(o, spawn_f_type44, px(o) + (facing_set(o) ? 40 : -40), py(o), pz(o), 1);
            return free_c_own(o);
        }
        // Sends it back against its flight at a fifth of the speed, 256 against 1280, while vy 512
        // and ay -32 carry it up for 16 steps before it falls.
        set_w(o, obj::vx, facing_set(o) ? -256 : 256);
        set_w(o, obj::vy, 512);
        set_w(o, obj::ay, -32);
        anim_start(o, table(kMissileSkimmer), 1);
        spawn_with(o, spawn_f_type176, px(o), py(o), pz(o), 1);
        return draw3(o);
    }
    if (move_xy(o)) return free_c_own(o);
    offscreen_check(o);
    draw3(o);
}

void skimmer_skim(uint32_t o, int32_t d7) {
    // The freeze byte stops only the movement; the grace count, the hit test and the drawing go
    // on.
    if (a5_b(kFreezeByte) == 0) move_xy(o);
    set_b(o, obj::hit_flags, 7);
    if (const uint8_t grace = obj_b(o, kByte96)) {
        set_b(o, kByte96, grace - 1);
        // For the first eight updates, the setup one included, the flags are 3 instead of 7,
        // leaving out the bit of value 4.
        set_b(o, obj::hit_flags, 3);
    }
    if (staggered_frame(d7)) {
        if (hit_test(o) != 0) return skimmer_struck(o);
        offscreen_check(o);
        // The shadow is shown only over map attributes below 4, and is refreshed on staggered
        // frames along with the hit test.
        set_b(o, obj::shadow, map_attr(o) < 4 ? 5 : 0);
    }
    draw3(o);
}

// ---- Type 56 ----

constexpr int kSpreadTurns[4] = {-1, 0, 1, 2};
// Used with the same row as the turns above, so shells of one volley differ in both angle and
// start: row 2 turns by +1 and waits 12 updates.
constexpr int kSpreadDelays[4] = {0, 6, 12, 18};

void shell_setup(uint32_t o) {
    set_b(o, obj::routine, 2);
    set_b(o, obj::shadow, 2);
    set_b(o, obj::contact_effect, 2);
    set_b(o, obj::sub_state, 0);
    sound(o, kShellSound);
    set_b(o, obj::hit_flags, 6);
    attack_kind(o, 16);
    motion_a(o, 13);
    // A nonzero parameter makes the shell that drops almost straight down and starts an eruption.
    // Parameter 0 makes the aimed shell of a volley.
    if (obj_b(o, kParameter) != 0) {
        obj_set_w(o, kByte96, 0);
        set_b(o, obj::direction, facing_set(o) ? 15 : 17);
    } else {
        const uint32_t p = nearest_player(o);
        const int row = obj_w(o, kSpread) & 3;
        // The turn changes sign with the facing, so the spread is mirrored for a shell launched
        // the other way.
        const int turn = facing_set(o) ? -kSpreadTurns[row] : kSpreadTurns[row];
        set_b(o, obj::direction, (direction_from(px(o), py(o), px(p), py(p)) + turn) & 31);
        obj_set_w(o, kByte96, static_cast<uint16_t>(kSpreadDelays[row]));
    }
    anim_start(o, table(kMissileMortarLaunch), 0);
    anim_step(o);
}

void shell_fly(uint32_t o) {
    // Counts down before testing: a delay of 6 skips six updates without drawing, and a delay of 0
    // gives -1 and starts at once. The count goes on below zero, which keeps the shell live.
    const int16_t delay = static_cast<int16_t>(obj_ws(o, kByte96) - 1);
    obj_set_w(o, kByte96, static_cast<uint16_t>(delay));
    if (delay >= 0) return;
    if (obj_b(o, obj::sub_state) == 0) {
        // The launch animation plays in place; movement and hit tests begin on the update after it
        // ends.
        if (anim_step(o)) {
            set_b(o, obj::sub_state, 1);
            anim_start(o, table(obj_b(o, kParameter) != 0 ? kMissileMortarDrop : kMissileMortarFlight), 0);
        }
        return draw3(o);
    }
    if (hit_test(o) != 0) {
        // A hit only selects the ending for the next update, so the shell still moves and is
        // normally drawn once more. sub_state must return to 0, because shell_end uses it to
        // recognise its first call.
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state, 0);
    }
    anim_step(o);
    // Landing starts its animation even when the same update also scored a hit.
    if (move_dir_xy(o)) {
        obj_set_l(o, obj::y, 0);
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state, 0);
        anim_start(o, table(kMissileLanding), 0);
        return;
    }
    offscreen_check(o);
    draw3(o);
}

// A member of an eruption chain in list C's lower half (no owner).
uint32_t eruption_at(int count, uint8_t direction, int x, int z) {
    const uint32_t e = take_c_low(64);
    if (e == 0) return 0;
    set_b(e, kParameter, count);
    set_b(e, obj::direction, direction);
    obj_set_l(e, kOwner, 0);
    place(e, x, 0, z);
    return e;
}

void shell_end(uint32_t o) {
    if (obj_b(o, kParameter) != 0) {
        // The count of 5 marks the first member, which takes fresh aim in eruption_setup. It is
        // placed at height 0, so a shell struck in mid-air still erupts from the ground below.
        eruption_at(5, obj_b(o, obj::direction), px(o), pz(o));
        return free_c_low(o);
    }
    if (obj_b(o, obj::sub_state) == 0) {
        set_b(o, obj::sub_state, 2);
        anim_start(o, table(kMissileSharedEffect), 48);
        return draw3(o);
    }
    if (anim_step(o)) return free_c_low(o);
    draw3(o);
}

// ---- Type 64 ----

constexpr int8_t kEruptionSteps[16][2] = {{0, 8},   {7, 8},   {24, 8},   {40, 6},   {48, 0},  {40, -6},
                                          {24, -8}, {7, -8},  {0, -8},   {-7, -8},  {-24, -8}, {-40, -6},
                                          {-48, 0}, {-40, 6}, {-24, 8},  {-7, 8}};

void eruption_setup(uint32_t o) {
    set_b(o, obj::routine, 2);
    set_b(o, obj::shadow, 2);
    set_b(o, obj::contact_effect, 2);
    obj_set_w(o, kByte96, 8);
    obj_set_w(o, kParticleWait, 0);
    set_b(o, obj::hit_flags, 4);
    sound(o, kEruptionSound);
    attack_kind(o, 28);
    map_probe(o);
    // Only the first member aims at the nearest player. Later ones have counts from 4 down to 1
    // and keep the direction handed to them, so the chain runs straight even if the player moves.
    if (obj_b(o, kParameter) == 5) {
        M68kRegs.A1 = nearest_player(o);
        on_object(o, obj_direction_to_target);
        set_b(o, obj::direction, M68kRegs.D0 & 31);
    }
    anim_start(o, table(kMissileEruption), 0);
    anim_step(o);
}

// Lets one member erupt, throws a player it hits into the air, starts the next member after a
// short wait and scatters particles until the animation ends.
void eruption_live(uint32_t o) {
    if (hit_test(o) != 0) {
        const uint32_t p = struck_player(o);
        set_b(p, pm::effects, obj_b(p, pm::effects) | 1);
        // Replaces the player's own motion: a strong upward speed with a steady pull down, while
        // the cleared longs remove sideways speed and acceleration, so the player goes straight
        // up.
        set_w(p, obj::vy, 1536);
        set_w(p, obj::ay, -40);
        obj_set_l(p, obj::vx, 0);
        obj_set_l(p, obj::vz, 0);
    }
    const int16_t next = obj_ws(o, kByte96);
    obj_set_w(o, kByte96, static_cast<uint16_t>(next - 1));
    // The old value is tested, so with a start of 8 the next member appears on the ninth live
    // update.
    if (next == 0) {
        // A large value keeps the count from reaching zero again during the animation, so each
        // member has one successor at most.
        obj_set_w(o, kByte96, 0x7FFF);
        const uint8_t count = obj_b(o, kParameter);
        set_b(o, kParameter, count - 1);
        // The chain stops at exactly 1, so it must be started with a count of 1 or more. From 5
        // the members have 5, 4, 3, 2 and 1: five eruptions.
        if (count != 1) {
            const uint8_t d = obj_b(o, obj::direction);
            // Clearing the lowest bit lets neighbouring directions share one of the 16 rows: 9
            // becomes 8, row 4, a step of 48 in x and 0 in z.
            const int8_t* step = kEruptionSteps[(d & 0x1E) / 2];
            eruption_at(count - 1, d, px(o) + step[0], pz(o) + step[1]);
        }
    }
    if ((a5_b(0x8117) & 1) == 0) {
        uint16_t wait = obj_w(o, kParticleWait);
        if (wait > 0) --wait;
        if (wait == 0) {
            // The draws go into named locals because C++ does not fix the order in which call
            // arguments are evaluated. New waits of 0 and 1 both spawn again on the next pass.
            wait = random_draw(kRandom(5), 29086) & 7;
            // anim_signal serves here as a base height, so the particles follow the eruption's
            // animation, up to 31 pixels above that value.
            const int height = (random_draw(kRandom(7), 4543) & 31) + obj_ws(o, obj::anim_signal);
            const int direction = ((random_draw(kRandom(0), 30709) & 7) + 29) & 31;
            const int parameter = (random_draw(kRandom(1), 12695) & 3) + 3;
            spawn_with(o, spawn_e_type4, px(o), height, pz(o), direction, parameter);
        }
        obj_set_w(o, kParticleWait, wait);
    }
    // The slot may be freed here; missile_update_c64 finds that out through the active byte.
    if (anim_step(o)) return free_c_low(o);
    draw3(o);
}

}  // namespace

void spawn_c_type8_fan() {
    uint8_t direction = m68k_low_b(M68kRegs.D3);
    // The low word of D4 holds the number of shards less one. With D3 10 and D4 4 the directions
    // are 10, 12, 14, 16 and 18; a full list cuts off the last ones.
    for (uint32_t n = m68k_low_w(M68kRegs.D4) + 1u; n > 0; --n) {
        const uint32_t s = take_c(8);
        if (s == 0) return;
        place_from_d012(s);
        set_b(s, obj::direction, direction);
        direction = (direction + 2) & 31;
    }
}

void spawn_c_type24() {
    const uint32_t a0 = M68kRegs.A0;
    const uint32_t s = take_c(24);
    if (s == 0) return;
    copy_position(s, a0);
    set_b(s, kParameter, obj_b(a0, kParameter));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(py(s) + 16));
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(px(s) - 56));
    set_b(s, obj::flip, obj_b(a0, obj::flip));
    // The 56 pixels were already subtracted, so adding 112 puts the missile 56 pixels to the other
    // side. flip must be copied first, because facing_set looks at the new slot.
    if (facing_set(s)) obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(px(s) + 112));
    set_b(s, kByte96, obj_b(a0, 102) == 20 ? 20 : 3);
}

void spawn_c_type32() {
    const uint32_t s = take_c(32);
    if (s == 0) return;
    place_from_d012(s);
    // D3 picks falling missile or ground blast, and D4 the generation at which the chain starts; a
    // start of 4 or more gives a single blast.
    set_b(s, kParameter, m68k_low_b(M68kRegs.D3));
    set_b(s, kByte96, m68k_low_b(M68kRegs.D4));
    set_b(s, obj::flip, obj_b(M68kRegs.A0, obj::flip));
}

void spawn_c_type44() {
    const uint32_t s = take_c(44);
    if (s == 0) return;
    place_from_d012(s);
    set_b(s, obj::flip, m68k_low_b(M68kRegs.D3));
}

void missile_update_c8() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: shard_setup(o); [[fallthrough]];
    case 2: return shard_fly(o, frame.d7());
    case 4: return vanish(o, kMissileShardVanish);
    default: return free_c_own(o);
    }
}

void missile_update_c24() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::draw_flags, 2);
        set_b(o, obj::hit_reaction, 4);
        set_b(o, obj::hit_flags, 6);
        attack_kind(o, obj_b(o, kParameter) != 0 ? 49 : 46);
        {
            // The difficulty from 0 to 3 indexes the four speeds directly, from 1792 up to 2560.
            const int16_t speed = kTrailSpeeds[difficulty_level_0_3()];
            set_w(o, obj::vx, facing_set(o) ? speed : -speed);
        }
        anim_start(o, table(kMissileTrail), 0);
        [[fallthrough]];
    case 2: return trail_fly(o, frame.d7());
    case 4: return trail_burst(o);
    default: return free_c_own(o);
    }
}

void missile_update_c32() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, obj::draw_flags, 2);
        set_b(o, obj::contact_effect, 2);
        set_b(o, obj::hit_flags, 4);
        attack_kind(o, 64);
        return blast_phase(o);
    case 2: return blast_live(o);
    default: return free_c_own(o);
    }
}

void missile_update_c44() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, kByte96, 8);
        set_b(o, obj::hit_reaction, 4);
        set_b(o, obj::hit_flags, 3);
        set_b(o, obj::draw_flags, 2);
        set_w(o, obj::vx, facing_set(o) ? 1280 : -1280);
        set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        attack_kind(o, a5_b(kStageNumber) > 10 ? 69 : 52);
        anim_start(o, table(kMissileSkimmer), 0);
        [[fallthrough]];
    case 2: return skimmer_skim(o, frame.d7());
    case 4: return skimmer_struck(o);
    default: return free_c_own(o);
    }
}

void missile_update_c56() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: return shell_setup(o);
    case 2: return shell_fly(o);
    case 4: return shell_end(o);
    default: return free_c_low(o);
    }
}

void missile_update_c64() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: eruption_setup(o); break;
    case 2: eruption_live(o); break;
    default: free_c_low(o); break;
    }
    // Either call above may have freed the slot, so the active byte is tested first to keep it
    // from being freed twice.
    if (obj_b(o, obj::active) != 0 && family84_owner_gone(o)) free_c_low(o);
}

}  // namespace tallowmere
