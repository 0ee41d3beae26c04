// The bobbing flyer (bobbing_flyer.h).
#include "games/tallowmere/program/enemies/bobbing_flyer.h"

#include "games/tallowmere/data/animations/later_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace flyer {
// Runs the flyer from its entry at a screen edge to its removal. The routine byte picks the stage:
// 0 sets up and flies in the same frame, 2 flies, 4 flashes, and other values remove the object.
// Flying moves the body, then bob() adjusts the vertical pull for the next move, and on some
// frames the hit test may hand over to struck(). From there the flash counter leads to the burst,
// which frees the slot.
const std::array<int16_t, 16> kSpeeds = {768, 768, 768, 768, 896, 896, 896, 896,
                                         896, 896, 1024, 1024, 1024, 1024, 1280, 1280};
// The draw picks one of 16 entries, so the repeats are weights: 5 of 16 for palette 144, 6 for 128
// and 5 for 112. Palette and depth stay paired.
const std::array<Look, 16> kLooks = {{{144, 28}, {144, 28}, {144, 28}, {144, 28}, {144, 28}, {128, 21},
                                      {128, 21}, {128, 21}, {128, 21}, {128, 21}, {128, 21}, {112, 20},
                                      {112, 20}, {112, 20}, {112, 20}, {112, 20}}};
}  // namespace flyer

namespace {

using namespace flyer;

constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kHitKindMask = 15;

// Also used after a mere touch, to put back what the hit test may have changed. Vitality 1 is what
// lets a single blow finish it.
void hit_flags_back(const ObjectRun& me) {
    me.set_w(obj::vitality, 1);
    me.set_b(obj::hit_flags, 7);
    me.call_d0(obj_set_attack, 0);
}

void set_up(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    hit_flags_back(me);
    me.set_b(obj::shadow, 4);
    me.set_b(obj::draw_flags, 3);
    const int16_t camera_x = a5_rw_s(kCameraX);
    // The signed difference keeps a placement left of the camera on the left side. With the camera
    // at 1000, a placement at 1100 enters at 1000 moving right, and one at 1300 enters at 1384
    // moving left.
    const bool from_left = static_cast<int16_t>(me.x() - camera_x) < 192;
    me.set_w(obj::x_pixel, static_cast<uint16_t>(from_left ? camera_x : camera_x + 384));
    me.set_b(obj::flip, from_left ? kFacingRight : 0);
    me.set_l(obj::y, static_cast<uint32_t>(kLowest) << 16);
    me.set_w(obj::ay, kBobPull);
    const int16_t speed = kSpeeds[random_draw(kRandom18, 23720) & 15];
    me.set_w(obj::vx, static_cast<uint16_t>(from_left ? speed : -speed));
    const Look& look = kLooks[random_draw(kRandom16, -29735) & 15];
    me.set_b(obj::palette, look.palette);
    me.set_w(obj::z_pixel, static_cast<uint16_t>(a5_rw_s(kCameraY) + look.depth));
    me.anim_set(later_anim_table(kAnimFlyer), 0);
}

// The bob: the fall held at -768 and turned at height 32, the rise held at
// 768 and turned at height 56.
void bob(const ObjectRun& me) {
    const int16_t vy = me.ws(obj::vy);
    if (vy < 0) {
        // The cap must come before the height test. At full speed and at the limit height both
        // apply, and the later write has to win: the other way round the pull would be cleared
        // each frame and the body would never turn.
        if (vy <= -kBobSpeed) me.set_w(obj::vy, static_cast<uint16_t>(-kBobSpeed)), me.set_w(obj::ay, 0);
        if (me.y() <= kLowest) me.set_w(obj::ay, kBobPull);
    } else {
        if (vy >= kBobSpeed) me.set_w(obj::vy, kBobSpeed), me.set_w(obj::ay, 0);
        if (me.y() >= kHighest) me.set_w(obj::ay, static_cast<uint16_t>(-kBobPull));
    }
}

void step_and_draw(const ObjectRun& me) {
    me.anim_step();
    me.call(draw_list3_add);
}

void removal(const ObjectRun& me) {
    kit::owner_count_lower(me.o);
    me.call(obj_free_a);
}

// The burst once the flash is over: an item of kind 3 after a blow of kind 4
// or 5, else four pieces thrown away from the striker and a random drop.
void burst(const ObjectRun& me) {
    const uint16_t kind = me.w(obj::hit_result) & kHitKindMask;
    if (kind == 4 || kind == 5) {
        kit::item_at(me.o, me.x(), static_cast<int16_t>(me.y() + 16), me.z(), 3);
    } else {
        const bool striker_right = obj_ws(kit::hitter(me.o), obj::x_pixel) >= me.x();
        // Pieces are numbered 3 down to 0 in D5, each with its own scatter of -8 to 7 in x and y.
        // D4 tells them which side the striker is on.
        for (uint16_t piece = 4; piece-- > 0;) {
            const int16_t x = static_cast<int16_t>(me.x() - 8 + (random_draw(kRandom18, 31629) & 15));
            const int16_t y = static_cast<int16_t>(me.y() - 8 + (random_draw(kRandom1A, -25096) & 15));
            kit::position_d0_d2(x, y, me.z());
            m68k_set_low_w(M68kRegs.D3, 2);
            m68k_set_low_w(M68kRegs.D4, striker_right ? 1 : 0);
            m68k_set_low_w(M68kRegs.D5, piece);
            me.call(spawn_f_type32);
        }
        kit::drop(me.o, kDropTable);
    }
    me.set_b(obj::routine, 6);
    removal(me);
}

// Routine 4, step 2: the flicker, then the burst.
void flashing(const ObjectRun& me) {
    me.set_b(obj::palette, me.b(saved_palette));
    const uint8_t left = me.b(flash);
    if (left == 0) return burst(me);
    // The count is lowered before its parity is read, so 16 gives 15 and the flash palette, then
    // 14 and the saved one. Sixteen frames are drawn and the seventeenth call bursts.
    me.set_b(flash, left - 1u);
    if (((left - 1u) & 1) != 0) me.set_b(obj::palette, kFlashPalette);
    me.call(draw_list3_add);
}

// Routine 4, step 0, in the frame of the hit: a body's touch is undone and
// the flight goes on; a blow starts the flash.
void struck(const ObjectRun& me) {
    const uint8_t code = static_cast<uint8_t>(me.w(obj::hit_result));
    // A touch that is not also guarded leaves the flyer in routine 2, with only its hit state
    // restored.
    if ((code & kHitTouched) != 0 && (code & kHitGuarded) == 0) {
        hit_flags_back(me);
        return step_and_draw(me);
    }
    me.set_b(obj::routine, 4);
    me.set_b(obj::sub_state3, 2);
    me.set_b(saved_palette, me.b(obj::palette));
    me.set_b(obj::palette, kFlashPalette);
    const uint16_t kind = code & kHitKindMask;
    me.set_b(flash, kind == 4 || kind == 5 ? 32 : 16);
    me.sound(kBurstSound);
    kit::award(me.o, kPoints);
    flashing(me);
}

void flying(const ObjectRun& me) {
    // A freeze stops only the movement; hit tests, animation and drawing carry on.
    if (a5_b(kFreezeByte) == 0) {
        me.call(obj_move_xy);
        bob(me);
    }
    if ((me.phase() & 3) == 0) {
        me.call(obj_hit_check);
        if (me.w(obj::hit_result) != 0) return struck(me);
        me.call(obj_offscreen_check);
    }
    step_and_draw(me);
}

}  // namespace

void bobbing_flyer_run() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0:
        set_up(me);
        flying(me);
        break;
    case 2: flying(me); break;
    case 4: flashing(me); break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
