// List-C sliding and fast missiles (types 12 and 40), the rising emitter of
// list B (type 8) and its followers (list-C type 16) (missiles.h). Types 12,
// 16 and 40 free their slots into list C's lower half.
#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {

// These handlers advance one object by a frame per call and choose the step by its routine byte: 0
// sets up, later values fly, rise or finish, and a value without a case frees the slot. Slide and
// fast missiles test for hits while flying and end through state 4. The emitter rises, creates up
// to four followers and then drifts in depth. The followers keep its address in kLink, copy its
// depth and free themselves once that slot is no longer an emitter.
constexpr uint32_t kParameter = 54;
constexpr uint32_t kLink = 98;       // long: the emitter's owner, the follower's emitter
constexpr uint32_t kDrift = 96;      // word: the emitter's frames of drift left
constexpr uint16_t kEmitterOwnerType = 24, kEmitterType = 8, kFollowerType = 16;
constexpr uint16_t kFragmentType = 96;

uint32_t table(int id) { return missile_anim_table(id); }
// Keeps the parameter in 0..3, because the result is added to a first animation id; the four
// flight ids and the four hit ids must be consecutive. A parameter of 6 gives variant 2.
int variant(uint32_t o) { return obj_b(o, kParameter) & 3; }

void slide_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        attack_kind(o, 76);
        obj_set_b(o, obj::hit_flags, 4);
        obj_set_b(o, obj::hit_reaction, 4);
        obj_set_b(o, obj::contact_effect, 2);
        obj_set_b(o, obj::draw_flags, 2);
        obj_set_b(o, obj::shadow, 1);
        // Here vx counts whole pixels, because state 2 adds it straight to x_pixel instead of
        // going through move_x.
        set_w(o, obj::vx, facing_set(o) ? -6 : 6);
        anim_start(o, table(kMissileSlideFlight0 + variant(o)), 0);
        anim_step(o);
        return;
    case 2:
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + obj_ws(o, obj::vx)));
        // The flight animation is also the missile's lifetime: if it ends first, the slot is freed
        // and the freed object is neither tested nor drawn.
        if (anim_step(o)) return free_c_low(o);
        obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        if (hit_test(o) == 0) {
            draw3(o);
            offscreen_check(o);
            return;
        }
        // State 4 neither moves nor tests, so a missile strikes once. The hit animation is started
        // and stepped here so that this frame already draws it.
        obj_set_b(o, obj::routine, 4);
        anim_start(o, table(kMissileSlideHit0 + variant(o)), 0);
        anim_step(o);
        return draw3(o);
    case 4:
        if (anim_step(o)) return free_c_low(o);
        return draw3(o);
    default: return free_c_low(o);
    }
}

// A touch without a guard plays the contact animation (sub-state 2). Any other hit takes sub-state
// 0, which fast_update turns into an effect and a fragment on the next frame. The caller carries
// on after this returns, so the missile still steps and draws in the frame of the hit.
void fast_hit_step(uint32_t o) {
    const uint16_t hit = hit_test(o);
    if (hit == 0) return;
    obj_set_b(o, obj::routine, 4);
    if ((hit & (kHitTouched | kHitGuarded)) == kHitTouched) {
        obj_set_b(o, obj::sub_state, 2);
        anim_start(o, table(kMissileFastContact), 0);
        anim_step(o);
    } else {
        obj_set_b(o, obj::sub_state, 0);
    }
}

void fast_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        obj_set_b(o, obj::shadow, 1);
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + 44));
        obj_set_b(o, obj::hit_flags, 7);
        obj_set_b(o, obj::hit_reaction, 8);
        attack_kind(o, 63);
        // In 1/256 pixel units this is 15 pixels a frame (3840 / 256).
        set_w(o, obj::vx, facing_set(o) ? 3840 : -3840);
        anim_start(o, table(kMissileFast), 0);
        anim_step(o);
        return;
    case 2:
        fast_hit_step(o);
        if (a5_b(kFreezeByte) == 0) move_x(o);
        anim_step(o);
        draw3(o);
        offscreen_check(o);
        return;
    case 4:
        if (obj_b(o, obj::sub_state) == 0) {
            spawn_with(o, spawn_f_type176, px(o), py(o), pz(o), 1);
            if (const uint32_t f = spawn_f(kFragmentType)) {
                obj_set_b(f, kParameter, 1);
                copy_position(f, o);
                // Turns the fragment to face the other way: 0 becomes 32 and 32 becomes 0.
                obj_set_b(f, obj::flip, 32u - obj_b(o, obj::flip));
            }
            return free_c_low(o);
        }
        if (anim_step(o)) return free_c_low(o);
        return draw3(o);
    default: return free_c_low(o);
    }
}

void free_b(uint32_t o) { on_object(o, obj_free_b); }

// A follower of the emitter in list C's lower half; false when it is full.
bool follower(uint32_t e, uint8_t kind, uint8_t facing, int dx) {
    const uint32_t f = take_c_low(kFollowerType);
    if (f == 0) return false;
    obj_set_b(f, kParameter, kind);
    obj_set_b(f, obj::flip, facing);
    obj_set_l(f, kLink, e);
    copy_position(f, e);
    obj_set_w(f, obj::x_pixel, static_cast<uint16_t>(px(e) + dx));
    return true;
}

void emitter_update(uint32_t o) {
    // The group ends with its owner's sub-state 2 (and with the owner itself:
    // a slot the owner left and another object took is no owner).
    const uint32_t owner = linked_slot(o, kLink);
    if (!owner_is(owner, kEmitterOwnerType) || obj_b(owner, obj::sub_state) != 2) return free_b(o);
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::shadow, 1);
        anim_start(o, table(kMissileEmitter), 0);
        anim_step(o);
        return;
    case 2:
        // 0x18000 is 1.5 pixels in 16.16, so from height 0 the pixel height first reaches 32 on
        // the 22nd frame (33).
        obj_set_l(o, obj::y, obj_l(o, obj::y) + 0x18000u);
        if (py(o) >= 32) obj_set_b(o, obj::routine, 4);
        return draw3(o);
    case 4:
        // The second inner follower is tried only if the first got a slot; the outer two are tried
        // regardless. The state moves on either way, so a full list leaves a smaller group.
        if (follower(o, 1, 32, -8)) follower(o, 1, 0, 8);
        follower(o, 0, 32, -24);
        follower(o, 0, 0, 24);
        obj_set_b(o, obj::routine, 6);
        obj_set_w(o, kDrift, 22);
        return draw3(o);
    case 6: {
        // The count is read before it is lowered: 22 down to 1 move the emitter and 0 frees it, so
        // it drifts 22 half pixels, 11 pixels in all.
        const int16_t left = obj_ws(o, kDrift);
        obj_set_w(o, kDrift, static_cast<uint16_t>(left - 1));
        if (left == 0) return free_b(o);
        const uint32_t step = obj_b(o, kParameter) != 0 ? static_cast<uint32_t>(-0x8000) : 0x8000u;
        obj_set_l(o, obj::z, obj_l(o, obj::z) + step);
        return draw3(o);
    }
    default: return free_b(o);
    }
}

void follower_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        attack_kind(o, 77);
        obj_set_b(o, obj::hit_flags, 4);
        obj_set_b(o, obj::hit_reaction, 4);
        obj_set_b(o, obj::contact_effect, 0);
        obj_set_b(o, obj::draw_flags, 2);
        anim_start(o, table(obj_b(o, kParameter) != 0 ? kMissileFollowerInner : kMissileFollowerOuter), 0);
        anim_step(o);
        return draw3(o);
    case 2: {
        obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        // The result is dropped, so a hit does not use up the follower.
        hit_test(o);
        // The emitter must still be one: a freed emitter's slot may hold another object.
        const uint32_t e = linked_slot(o, kLink);
        if (!owner_is(e, kEmitterType)) return free_c_low(o);
        // Depth alone is copied from the emitter; X and height stay as they were at creation. The
        // inner pair sits one pixel lower in depth than the outer pair.
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(pz(e) - (obj_b(o, kParameter) != 0 ? 1 : 0)));
        anim_step(o);
        return draw3(o);
    }
    default: return free_c_low(o);
    }
}

}  // namespace

void missile_update_c12() {
    HandlerFrame frame;
    slide_update(frame.slot());
}
void missile_update_c40() {
    HandlerFrame frame;
    fast_update(frame.slot());
}
void missile_update_c16() {
    HandlerFrame frame;
    follower_update(frame.slot());
}
void emitter_update_b8() {
    HandlerFrame frame;
    emitter_update(frame.slot());
}

}  // namespace tallowmere
