// Falling rocks, embers and bouncing debris (falling_debris.h).
#include "games/tallowmere/program/bosses/falling_debris.h"

#include "games/tallowmere/data/animations/drop_boss_animations.h"
#include "games/tallowmere/program/bosses/dropping_boss.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

using namespace falling;

// Indexed by a random number from 0 to 15, so sequences 0 and 1 each come up 4 times in 16 and
// sequence 2 comes up 8 times.
constexpr uint8_t kRockSequences[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
// Y grows upward, so falling speeds are negative and this is the fastest fall allowed to rocks and
// bouncing debris.
constexpr int16_t kSpeedLimit = -1024;
constexpr uint16_t kLandingSound = 56;

void sound(uint32_t o, uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    on_object(o, sound_command_push);
}

// D0 to D3 are put back only after a successful spawn. spawn_f_type144 relies on this, as it reads
// its parameter from D3 afterwards. With no free slot the function returns 0 before the restore.
uint32_t spawn(uint16_t type) {
    const int32_t d[4] = {M68kRegs.D0, M68kRegs.D1, M68kRegs.D2, M68kRegs.D3};
    const uint32_t o = spawn_f(type);
    if (o == 0) return 0;
    place_from_d012(o);
    M68kRegs.D0 = d[0], M68kRegs.D1 = d[1], M68kRegs.D2 = d[2], M68kRegs.D3 = d[3];
    return o;
}

// ---- Falling rock ---------------------------------------------------------------------

void rock_dust(uint32_t o) {
    const uint16_t side = random_draw(kRandom(3), -24648) & 1;
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(obj_ws(o, obj::y_pixel) + 16));
    m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
    m68k_set_low_w(M68kRegs.D3, 15);
    m68k_set_low_w(M68kRegs.D4, side);
    on_object(o, spawn_f_type24);
    if (m68k_cs()) return;
    // The dust starts at the rock's own falling speed, with a positive acceleration against the
    // fall. A1 holds the new slot only when carry is clear, hence the return above.
    obj_set_w(M68kRegs.A1, obj::vy, obj_w(o, obj::vy));
    obj_set_w(M68kRegs.A1, obj::ay, 8);
}

// anim_signal serves as the remaining life in frames. A rock entering with 1 counts down to 0,
// still moves, and is freed by the later test without being drawn.
void rock_live(uint32_t o) {
    const uint16_t life = obj_w(o, obj::anim_signal);
    if (life == 0) return free_f(o);
    obj_set_w(o, obj::anim_signal, life - 1u);
    // Dust is shed only while the rock is still gaining speed and is above height 64. The timer is
    // reloaded with 0 to 15; both 0 and 1 give dust again on the next frame, while 15 gives it 15
    // frames later.
    if (obj_ws(o, obj::vy) > kSpeedLimit && obj_ws(o, obj::y_pixel) > 64) {
        if (obj_b(o, timer) != 0) obj_set_b(o, timer, obj_b(o, timer) - 1u);
        if (obj_b(o, timer) == 0) {
            obj_set_b(o, timer, random_draw(kRandom(2), 14461) & 15);
            rock_dust(o);
        }
    }
    move_xy(o);
    offscreen_check(o);  // routine 6 frees it next frame
    if (obj_ws(o, obj::y_pixel) < 0 || obj_w(o, obj::anim_signal) == 0) return free_f(o);
    obj_set_b(o, obj::flip, random_draw(kRandom(4), 31710) & 0x60);
    // Clearing the acceleration holds the speed at the limit. Since the dust test needs a speed
    // strictly above the limit, this also ends the trail.
    if (obj_ws(o, obj::vy) <= kSpeedLimit) {
        set_w(o, obj::vy, kSpeedLimit);
        obj_set_w(o, obj::ay, 0);
    }
    draw3(o);
}

// ---- Ember ----------------------------------------------------------------------------

void ember_setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::draw_flags, 2);
    obj_set_b(o, obj::flip, random_draw(kRandom(6), -28280) & 0x20);
    obj_set_b(o, timer, 0);
    // A falling ember gets a fresh place, speed and wait, replacing whatever the slot or the
    // spawner gave it. X lies 0 to 382 pixels right of the camera, with the middle favoured
    // because two draws are added; Y is 256 to 511.
    if (obj_b(o, parameter) != 0) {
        const uint16_t r0 = random_draw(kRandom(4), -25734), r1 = random_draw(kRandom(5), 27359);
        const uint16_t r2 = random_draw(kRandom(6), 31672), r3 = random_draw(kRandom(7), -29306);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(a5_rw(kCameraX) + (r0 & 0xFF) + (r1 & 0x7F)));
        obj_set_w(o, obj::y_pixel, (r2 & 0xFF) | 0x100);
        obj_set_w(o, obj::z_pixel, 0);
        obj_set_b(o, timer, r3 & 0x7F);
        // The fixed bit lies above the random mask, so the fall speed is 512 to 1023 and can't be
        // zero.
        set_w(o, obj::vy, -((random_draw(kRandom(6), -29769) & 0x1FF) | 0x200));
        obj_set_w(o, obj::vx, 0);
        anim_start(o, drop_boss_anim_table(kEmberAnim), (random_draw(kRandom(0), -25675) & 15) + 4);
        return;
    }
    // A rising ember drifts up to 1023 either way, the sign coming from a separate draw, and
    // climbs at 1024 to 1535.
    int vx = random_draw(kRandom(0), 31711) & 0x3FF;
    if ((random_draw(kRandom(2), -31363) & 1) != 0) vx = -vx;
    set_w(o, obj::vx, vx);
    obj_set_w(o, obj::vy, (random_draw(kRandom(1), 6182) & 0x1FF) | 0x400);
    anim_start(o, drop_boss_anim_table(kEmberAnim), random_draw(kRandom(3), -24712) & 3);
}

void ember_flight(uint32_t o) {
    // While waiting, the ember neither moves nor is drawn. The setup frame counts too: a timer of
    // 3 means movement begins on the fourth frame.
    if (obj_b(o, timer) != 0) {
        obj_set_b(o, timer, obj_b(o, timer) - 1u);
        return;
    }
    move_xy(o);
    if (obj_b(o, parameter) != 0) {
        if (obj_ws(o, obj::y_pixel) <= 32) return free_f(o);
        return draw3(o);
    }
    // Once above the view, this slot returns to routine 0 as a falling ember and a second one is
    // spawned, so one becomes two. With list F full, just this one comes back. Falling embers
    // return earlier and never multiply.
    if (obj_ws(o, obj::y_pixel) + obj_ws(o, obj::z_pixel) >= static_cast<int16_t>(a5_rw(kCameraY)) + 256) {
        obj_set_b(o, obj::routine, 0);
        obj_set_b(o, parameter, 1);
        m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, 1);
        spawn_f_type144();
        return;
    }
    draw3(o);
}

// ---- Bouncing debris ------------------------------------------------------------------

void debris_landing(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, 4);
    on_object(o, countdown_set_min_kind3);
    on_object(o, dropping_boss_dust);
    sound(o, kLandingSound);
}

// Sub-states run 0 wait, 2 first fall, 4 bouncing, 6 lying still. The starting speed of 640 is
// untouched during the wait, so the debris first rises before gravity pulls it down.
void debris_run(uint32_t o) {
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        if (count_w(o, start_delay)) {
            m68k_set_low_w(M68kRegs.D6, 2);
            on_object(o, dropping_boss_spray);
            obj_set_b(o, obj::sub_state, 2);
        }
        return draw3(o);
    case 2:
        move_y(o);
        if (obj_ws(o, obj::vy) <= kSpeedLimit) set_w(o, obj::vy, kSpeedLimit);
        if (obj_ws(o, obj::y_pixel) < 0) {
            obj_set_w(o, obj::y_pixel, 0);
            set_w(o, obj::vy, 768);
            set_w(o, obj::ay, -40);
            obj_set_b(o, obj::sub_state, 4);
            debris_landing(o);
        }
        return draw3(o);
    case 4:
        move_y(o);
        if (obj_ws(o, obj::y_pixel) < 0) {
            // A rebound loses 384 of the landing speed: landing at -800 gives 416 and bounces,
            // landing at -500 gives 116 and comes to rest. Any landing at 512 or slower ends the
            // bouncing.
            const int v = -obj_ws(o, obj::vy) - 384;
            if (v <= 128) {
                obj_set_w(o, rest, 60);
                obj_set_w(o, obj::y_pixel, 0);
                obj_set_b(o, obj::sub_state, 6);
                debris_landing(o);
            } else {
                // A rebound is a landing too: it shakes and fragments as the
                // first and the last do.
                set_w(o, obj::vy, v);
                debris_landing(o);
            }
        }
        return draw3(o);
    default: {
        const bool ended = count_w(o, rest);
        if (ended) {
            // Routine 4 makes the next call free the slot, so the shared counter is lowered once
            // per piece. The zero test keeps it from wrapping to 65535.
            obj_set_b(o, obj::routine, 4);
            const uint16_t n = drop_debris_count();
            if (n != 0) drop_debris_count_set(n - 1u);
        }
        // Testing bit 1 of the countdown makes the debris blink, two frames shown and two hidden.
        if ((obj_w(o, rest) & 2) != 0) draw3(o);
        return;
    }
    }
}

}  // namespace

void spawn_f_type28() { spawn(28); }

void spawn_f_type144() {
    const uint32_t o = spawn(144);
    if (o != 0) obj_set_b(o, parameter, m68k_low_b(M68kRegs.D3));
}

void obj_type_f28() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        // The acceleration is -16 to -31, so rocks dropped together drift apart in height.
        set_w(o, obj::ay, -((random_draw(kRandom(1), -28227) & 15) | 16));
        obj_set_b(o, timer, 0);
        anim_start(o, drop_boss_anim_table(kRockAnim), kRockSequences[random_draw(kRandom(2), -32328) & 15]);
        return;
    case 2: return rock_live(o);
    default: return free_f(o);
    }
}

void obj_type_f144() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    // Setup is followed by flight in the same frame, unlike the rock, which first moves on its
    // second call.
    case 0: ember_setup(o); return ember_flight(o);
    case 2: return ember_flight(o);
    default: return free_f(o);
    }
}

void obj_type_f200() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::shadow, 5);
        obj_set_w(o, obj::vy, 640);
        set_w(o, obj::ay, -16);
        obj_set_b(o, obj::draw_flags, 2);
        anim_start(o, drop_boss_anim_table(kDebrisAnim), 0);
        return debris_run(o);
    case 2: return debris_run(o);
    default: return free_f(o);
    }
}

}  // namespace tallowmere
