// The attached effects (attached.h).
#include "games/tallowmere/program/particles/attached.h"

#include <algorithm>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

namespace {

// Runs effects that take their place, picture or lifetime from the object whose address is stored
// in their slot, so that address must be there before the first update. Some follow the parent on
// every frame, while others read it once at set-up and then live by their own timer. The level-up
// effect also acts the other way and switches its player's mode. Sub-state changes of the level
// mark go through this helper, which clears the second sub-state so that the next frame starts the
// animation belonging to the new one.
void sub_state_set(uint32_t o, uint8_t s) {
    obj_set_b(o, obj::sub_state, s);
    obj_set_b(o, obj::sub_state2, 0);
}

// Takes x and depth but not height. The depth one below the parent's keeps the two from being
// equal.
void follow(uint32_t o, uint32_t parent) {
    obj_set_w(o, obj::x_pixel, obj_w(parent, obj::x_pixel));
    obj_set_w(o, obj::z_pixel, obj_w(parent, obj::z_pixel) - 1u);
}

// Drip offsets (dx, y0) by +54 / 4.
struct DripOffset {
    int16_t dx, y0;
};
constexpr DripOffset kDripOffsets[] = {{-32, 264}, {-28, 256}, {-12, 288}, {2, 260}, {6, 296}, {20, 272}, {28, 256}};
constexpr int kDripOffsetCount = 7;

// Types 220 and 224: +96 counts 12 frames, drawn when (+96 + D7) is even.
void afterimage_by_frame(ParticleAnim table_of(uint32_t parent)) {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        const uint32_t parent = obj_l(o, attach::parent_92);
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        obj_set_b(o, attach::timer_96, 12);
        // The parent's current frame number selects the sequence, and it is read only here, so the
        // afterimage keeps the pose the parent had when the effect was set up.
        anim_start(o, particle_anim(table_of(parent)), static_cast<int8_t>(obj_b(parent, obj::anim_signal + 1)));
        return;
    }
    case 2:
        // The slot is freed on the call after the count ends, so this last frame can still be
        // drawn.
        if (count_b(o, attach::timer_96)) obj_set_b(o, obj::routine, 4);
        // Adding the slot counter makes slots with odd and even counters flicker in opposite
        // phases, so a trail of several never vanishes all at once.
        if (((obj_b(o, attach::timer_96) + static_cast<uint32_t>(frame.d7())) & 1) == 0) draw3(o);
        return;
    default:
        free_f(o);
        return;
    }
}

}  // namespace

// Follows the parent's level with three sub-states: 0 for level 1, 2 for higher levels and 4 for
// hidden. A change of level is noticed in one frame and its animation starts in the next.
void mark_update_88() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        anim_start(o, particle_anim(ParticleAnim::mark_a), 0);
        anim_step(o);
        obj_set_b(o, obj::routine, 2);
        return;
    case 2:
        break;
    // A mark in this routine keeps its slot and does nothing, not even look at its parent.
    case 4:
        return;
    default:
        free_f(o);
        return;
    }
    const uint32_t parent = obj_l(o, attach::parent);
    // Read as signed, so a byte with the top bit set counts as below 1. The same bit frees the
    // mark further down.
    const int8_t level = static_cast<int8_t>(obj_b(parent, attach::level));
    const uint8_t sub = obj_b(o, obj::sub_state);
    // The second sub-state is a latch: the animation starts once on entering a sub-state and is
    // then only stepped. The hidden sub-state has none to start.
    if (sub != 4 && obj_b(o, obj::sub_state2) == 0) {
        obj_set_b(o, obj::sub_state2, 2);
        anim_start(o, particle_anim(sub == 0 ? ParticleAnim::mark_a : ParticleAnim::mark_b), 0);
    }
    bool shown = false;
    if (sub == 0 || sub == 2) {
        // Sub-state 0 animates level 1, sub-state 2 the levels above it.
        follow(o, parent);
        shown = true;
        const bool own_level = sub == 0 ? level == 1 : level > 1;
        if (own_level) {
            anim_step(o);
        } else {
            sub_state_set(o, level < 1 ? 4 : level == 1 ? 0 : 2);
        }
    } else if (level == 2) {
        // Only an exact 2 comes straight here from hidden. A jump from 0 to 3 goes to sub-state 0
        // first, which finds the level is not its own and moves on to 2 a frame later.
        sub_state_set(o, 2);
    } else if (level != 0) {
        sub_state_set(o, 0);
    }
    // Tested before the draw, so a mark whose parent has just gone is not shown for one more
    // frame.
    if ((obj_b(parent, attach::level) & 0x80) != 0 || obj_b(parent, obj::active) == 0) {
        free_f(o);
        return;
    }
    if (shown) draw3(o);
}

void overlay_update_132() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    const uint8_t routine = obj_b(o, obj::routine);
    if (routine >= 4) {
        free_f(o);
        return;
    }
    if (routine == 0) {
        obj_set_b(o, obj::routine, 2);
        anim_start(o, particle_anim(ParticleAnim::overlay), 0);
    }
    const uint32_t parent = obj_l(o, attach::parent);
    // The parent's closing phase ends the overlay. Nothing is drawn in this frame, and the next
    // call frees the slot.
    if (obj_b(parent, obj::routine) == 4 && obj_b(parent, obj::sub_state2) != 0) {
        obj_set_b(o, obj::routine, 4);
        return;
    }
    // The parent's height is folded into the depth coordinate, and the overlay's own height is
    // left alone. A parent at depth 100 and height 20 puts it at 192.
    obj_set_w(o, obj::z_pixel, obj_w(parent, obj::z_pixel) + obj_w(parent, obj::y_pixel) + 72u);
    // The value 6 in the parent's byte comes first and gives 3 whatever the facing. Otherwise the
    // shift is 6 unflipped and 0 flipped.
    const int dx = obj_b(parent, 112) == 6 ? 3 : obj_b(parent, obj::flip) == 0 ? 6 : 0;
    obj_set_w(o, obj::x_pixel, obj_w(parent, obj::x_pixel) + static_cast<uint32_t>(dx));
    draw4(o);
}

// The parent is read only at set-up, so the drip keeps falling from where it began even if the
// parent moves or ends.
void drip_update_136() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        const uint32_t parent = obj_l(o, attach::parent);
        // An index past the seven offsets takes the last.
        const DripOffset& d = kDripOffsets[std::min(obj_b(o, fx::parameter) / 4, kDripOffsetCount - 1)];
        obj_set_b(o, obj::routine, 2);
        // Gives 48 to 76 frames in steps of 4, so drips made together do not end together. A draw
        // of 5 gives 48 + 20 = 68.
        set_w(o, attach::timer_100, 48 + 4 * (random_draw(kRandom(3), 13978) & 7));
        set_w(o, obj::x_pixel, obj_ws(parent, obj::x_pixel) + d.dx);
        // The shift puts the offset in the pixel half of the long and clears the fraction.
        obj_set_l(o, obj::y, static_cast<uint32_t>(d.y0) << 16);
        obj_set_l(o, obj::z, 0);
        set_w(o, obj::vy, -320);
        set_w(o, obj::ay, 0);
        anim_start(o, particle_anim(ParticleAnim::drip), static_cast<int8_t>(obj_b(o, attach::drip_sequence)));
        return;
    }
    case 2:
        // The same word is reused: when the fall ends it is reloaded with the 30 frames of the
        // blink. The drip still moves and is drawn in this frame.
        if (count_w(o, attach::timer_100)) {
            obj_set_b(o, obj::routine, 4);
            set_w(o, attach::timer_100, 30);
        }
        anim_step(o);
        move_y(o);
        draw0(o);
        return;
    case 4:
        if (count_w(o, attach::timer_100)) obj_set_b(o, obj::routine, 6);
        // Bit 1 of the count gives a blink of two frames on and two off: 29 and 28 are drawn, 27
        // and 26 are not.
        if ((obj_w(o, attach::timer_100) & 2) == 0) draw0(o);
        return;
    default:
        free_f(o);
        return;
    }
}

void afterimage_update_156() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        const uint32_t parent = obj_l(o, attach::parent_124);
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::direction, obj_b(parent, obj::direction));
        obj_set_b(o, obj::draw_flags, 2);
        obj_set_b(o, obj::flip, obj_b(parent, obj::flip));
        obj_set_b(o, attach::timer_98, 8);
        anim_start(o, particle_anim(ParticleAnim::by_direction), static_cast<int8_t>(obj_b(o, obj::direction)));
        return;
    }
    case 2:
        if (count_b(o, attach::timer_98)) obj_set_b(o, obj::routine, 4);
        // Flickers by the shared frame count and not by its own timer, with the slot counter
        // setting the phase.
        if (((a5_rw(kModeFrames) + static_cast<uint32_t>(frame.d7())) & 1) != 0) draw4(o);
        return;
    case 4:
        // Leaves one undrawn frame between the last picture and the freeing of the slot.
        obj_set_b(o, obj::routine, 6);
        return;
    default:
        free_f(o);
        return;
    }
}

void afterimage_update_220() {
    afterimage_by_frame([](uint32_t) { return ParticleAnim::by_frame_a; });
}

void afterimage_update_224() {
    // Called once, at set-up, so a later change of the parent's byte does not change the picture.
    afterimage_by_frame([](uint32_t parent) {
        return obj_b(parent, 108) != 0 ? ParticleAnim::by_frame_c : ParticleAnim::by_frame_b;
    });
}

// Has three stages: it adds the vitality, waits until the player can be taken over, then rises
// from the player's place on its own. The parent long holds an offset from A5 here, which is why
// it is cut to 16 bits and converted.
void levelup_update_184() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    const uint32_t player = a5_address(static_cast<uint16_t>(obj_l(o, attach::parent)));
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        M68kRegs.A1 = player;
        // Given in routine 0, which runs once, so the player gets it however long the effect then
        // waits, and even if the effect is freed before it shows.
        m68k_set_low_w(M68kRegs.D0, attach::kLevelUpVitality);
        player_vitality_add();
        anim_start(o, particle_anim(ParticleAnim::levelup), 0);
        break;
    case 2:
        break;
    default:
        free_f(o);
        return;
    }
    if (obj_b(o, obj::sub_state) == 0) {
        // The wait is tried again on each frame, and nothing is drawn until all its conditions
        // hold.
        if (a5_b(kFreezeByte) != 0) return;
        if (obj_b(player, obj::active) == 0) {
            free_f(o);
            return;
        }
        // The player's mode byte +4 and sub-mode +5: in play (2) below
        // sub-mode 8 it goes to mode 0, sub-mode 8, which the player code
        // runs while the effect rises.
        if (obj_b(player, 4) != 2 || obj_b(player, 5) >= 8) return;
        obj_set_b(o, obj::sub_state, 2);
        obj_set_b(player, 4, 0);
        obj_set_b(player, 5, 8);
        obj_set_b(player, 6, 0);
        obj_set_b(player, 7, 0);
        obj_set_b(o, obj::draw_flags, 1);
        obj_set_w(o, obj::x_pixel, obj_w(player, obj::x_pixel));
        obj_set_w(o, obj::y_pixel, obj_w(player, obj::y_pixel));
        obj_set_w(o, obj::z_pixel, obj_w(player, obj::z_pixel) - 1u);
        set_w(o, obj::vy, 512);
        return;
    }
    move_xy(o);
    if (anim_step(o)) {
        free_f(o);
        return;
    }
    const uint16_t count = a5_rw(kModeFrames);
    if ((count & 1) == 0) {
        // Spreads the sparkles from 32 left of the effect to 31 right of it: a draw of 10 lands 22
        // to the left.
        M68kRegs.D0 = obj_ws(o, obj::x_pixel) + (random_draw(kRandom(0), 30910) & 63) - 32;
        M68kRegs.D1 = obj_ws(o, obj::y_pixel);
        M68kRegs.D2 = obj_ws(o, obj::z_pixel);
        M68kRegs.D3 = 31;
        M68kRegs.D4 = random_draw(kRandom(1), -30029) & 1;
        // Cleared first so that an address left in the register cannot be taken for a new sparkle.
        // The slot is used only if carry is clear and the address is nonzero.
        M68kRegs.A1 = 0;
        spawn_e_type8();
        M68kRegs.A0 = o;
        const uint32_t sparkle = M68kRegs.A1;
        if (!m68k_cs() && sparkle != 0) set_w(sparkle, obj::ay, -(random_draw(kRandom(3), -32409) & 7));
    }
    static constexpr uint8_t kPalettes[4] = {0, 5, 0, 6};
    // Even counts use palette 0 and odd ones take 5 and 6 in turn, so the flash alternates with
    // the plain colours.
    obj_set_b(o, obj::palette, kPalettes[count & 3]);
    draw0(o);
}

void fixed_overlay_update_188() {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    const uint32_t parent = obj_l(o, attach::parent_88);
    switch (obj_b(o, obj::routine)) {
    case 0: {
        obj_set_b(o, obj::routine, 2);
        // The parent is checked before the masks are touched, so an effect that never starts
        // leaves them as they were.
        if (parent == 0 || obj_b(parent, obj::active) == 0) {
            free_f(o);
            return;
        }
        const uint16_t count = obj_w(parent, 92);
        // Held at 0, so it cannot wrap to 65535.
        obj_set_w(parent, 92, count != 0 ? count - 1u : 0u);
        M68kRegs.D0 = 0;
        priority_masks_load();  // the tile groups' masks of entry 0
        M68kRegs.A0 = o;
        set_w(o, obj::x_pixel, 576);
        set_w(o, obj::y_pixel, 16);
        set_w(o, obj::z_pixel, 64);
        anim_start(o, particle_anim(ParticleAnim::fixed_overlay), 0);
        return;
    }
    case 2:
        // A zero parent cannot get this far, since set-up frees such a slot.
        if (obj_b(parent, obj::active) != 0) {
            draw3(o);
            return;
        }
        // Entry 14 replaces the entry 0 loaded at set-up. Only this exit does so, which means a
        // running overlay has to end through its parent becoming inactive.
        M68kRegs.D0 = 14;
        priority_masks_load();
        free_f(o);
        return;
    default:
        free_f(o);
        return;
    }
}

}  // namespace tallowmere
