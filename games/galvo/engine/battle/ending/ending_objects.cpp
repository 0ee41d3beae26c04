// The ending scene's objects: the picture in two parts (114), the pose of
// the ending character on the ending's fighter record (87) with its event
// routines, and the two companion pictures (88).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

// Entry k and entry k + 16 cancel out, so 32 bobs in a row bring the fighter back to the height it
// started from.
const int16_t kEndingBob[32] = {224,  219,  206,  186,  158,  124,  85,   43,   0,   -43, -85,
                                -124, -158, -186, -206, -219, -224, -219, -206, -186, -158, -124,
                                -85,  -43,  0,    43,   85,   124,  158,  186,  206,  219};

namespace {

constexpr uint8_t kScreenBank = 1;
constexpr uint8_t kFixed = 255;
constexpr int kSourceSet2 = 2 * kPaletteSetColours, kPoseColours = 6 * kPaletteSetColours + 240;
constexpr int32_t kEventSound = 74;
constexpr uint8_t kSetupAnimation = 0, kSetupVariant = 3;

void still(EffectObject* o, uint16_t image) { obj_anim_set(screen_anim(image, 1, 1, true), o); }

void place(EffectObject* o, int16_t x, int16_t y) {
    o->set_x_px(x);
    o->set_y_px(y);
}

// Copies the owner's sub_type, and the variant picks the left or right place in ending_effect88.
// Returns null when obj_alloc gives no object; pose_start ignores that, and the picture is simply
// absent.
EffectObject* companion_spawn(EffectObject* owner, int8_t variant) {
    EffectObject* c = obj_alloc();
    if (!c) return nullptr;
    c->in_use = 1;
    c->type = kTypeEndingCompanion;
    c->sub_type = owner->sub_type;
    c->state = 0;
    effect_fields(c).variant = variant;
    // The owner field names a fighter record by its type; the pose is an
    // effect record, which the companion reads back as one.
    c->owner = reinterpret_cast<FighterRecord*>(owner);
    return c;
}

// Runs `body` with the ending's fighter as the current fighter.
template <class Body>
void as_ending_fighter(Body body) {
    // The animation and event routines work on the current fighter, so it is swapped for the call
    // and put back afterwards. A return inside body leaves just the lambda, so the old fighter is
    // still restored.
    HotState& h = hot_state();
    FighterRecord* kept = h.current_fighter.get();
    h.current_fighter = &ending_fighter();
    body(ending_fighter());
    h.current_fighter = kept;
}

void pose_start(EffectObject* o) {
    const EndingPose& p = kEndingPoses[o->sub_type % 12];
    o->bank = kScreenBank;
    // Position and facing go into the object before the fighter set-up below, which copies them
    // from the current effect into the fighter's record.
    place(o, p.x, p.y);
    o->facing = 1;
    ending_palette_setup();
    palette_copy(&source_palettes[kPoseColours], &source_palettes[kSourceSet2], 16);
    // The fighter first holds animation 0, variant 3; the character's own pose from kEndingPoses
    // starts in pose_run once the 120-frame wait is over.
    as_ending_fighter([&](FighterRecord&) { ending_pose_fighter_setup(kSetupAnimation, kSetupVariant); });
    companion_spawn(o, 0);
    companion_spawn(o, 1);
    effect_fields(o).timer = kEndingPoseWait;
    o->sub_state = 0, o->step = 0;
    o->state = 1;
}

void pose_run(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    if (o->sub_state == 0) {
        // The call that takes the timer to 0 just changes sub_state; the pose animation begins on
        // the next call.
        if (--f.timer <= 0) o->sub_state = 1;
        return;
    }
    const EndingPose& p = kEndingPoses[o->sub_type % 12];
    as_ending_fighter([&](FighterRecord&) {
        if (o->step == 0) {
            ++o->step;
            player_anim_set(p.animation, p.variant);
            return;
        }
        // Events are read from the frame now showing before the animation steps, so the first
        // frame's flags are not passed over.
        ending_pose_event(p.event);
        player_anim_step();
    });
}

}  // namespace

// Fills the current fighter's record, so it has to run inside as_ending_fighter. With no current
// effect the character, facing and position stay as they were.
void ending_pose_fighter_setup(uint8_t animation, uint8_t variant) {
    FighterRecord& f = *hot_state().current_fighter;
    const EffectObject* o = current_effect();
    f.in_use = 1;
    f.visible = 1;
    f.pad_driven = 0;
    if (o) {
        f.character = uint8_t(o->sub_type % 12);
        f.facing = o->facing;
        f.x = o->x;
        f.y = o->y;
    }
    slowmo_frames = 0;
    throw_side_bits = 0;
    f.state = 1, f.sub_state = 3, f.step = 0;
    f.palette = 1;
    f.scroll_layer = kFixed;
    player_anim_set(animation, variant);
}

void ending_pose_event(char kind) {
    FighterRecord& f = *hot_state().current_fighter;
    EndingState& e = ending_state;
    // Negative flags mark the pose's last frame. The last_seen latch, cleared by ending_load,
    // makes the flow signal go out once however long that frame stays.
    if (f.frame_flags() < 0 && !e.last_seen) {
        e.last_seen = 1;
        flow_signal = -1;  // 255
    }
    // The low byte is the event number. It is taken from negative flags too, so the frame that
    // raises the signal can also carry an event.
    const uint8_t event = uint8_t(f.frame_flags() & 0xFF);
    switch (kind) {
    case 'B':
        if (event) sound_play(0, event, f.side);
        break;
    case 'C':
        // Unlike routine B, which plays any non-zero event as a sound code, this one ignores codes
        // from 128 up.
        if (event && event < 128) sound_play(0, event, f.side);
        break;
    case 'D':
        // Flags of 256 or more bob the fighter and their low byte is ignored; with smaller or
        // negative flags a non-zero low byte turns it round.
        if (f.frame_flags() >= 256) {
            // The phase moves before the table is read, so the first bob after ending_load uses
            // entry 1. Its 219 times 256 is 56064, about 0.86 of a pixel in 16.16.
            e.bob_phase = uint8_t((e.bob_phase + 1) & 31);
            f.y += int32_t(kEndingBob[e.bob_phase]) * 256;
        } else if (event) {
            f.facing ^= 1;
        }
        break;
    case 'E':
        if (e.pending_sound) {
            e.pending_sound = 0;
            sound_play(0, kEventSound, f.side);
        }
        break;
    case 'F':
        if (event) e.pending_sound = 1;
        break;
    default: break;
    }
}

// Set-up runs on into the draw, so the picture shows from its first call. Both parts stand at the
// same place and differ by image alone.
void ending_effect114() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        o->bank = kScreenBank;
        o->scroll_layer = kFixed;
        o->layer = 2;
        place(o, 192, 64);
        still(o, uint16_t(kEndingImages + (o->sub_type & 1)));
        o->state = 1;
    }
    obj_draw_register(o);
}

// Registers nothing for drawing itself: the pose is carried by the fighter record that pose_start
// and pose_run work on.
void ending_effect87() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        pose_start(o);
        return;
    }
    pose_run(o);
}

void ending_effect88() {
    EffectObject* o = current_effect();
    if (o->state == 0) {
        struct Place {
            int16_t x, y;
            uint8_t picture;
        };
        // Right (variant 1) and left (variant 0) by the owner's character.
        constexpr Place kMost[2] = {{151, 87, 1}, {274, 78, 2}};
        constexpr Place k8[2] = {{114, 84, 2}, {278, 80, 3}};
        constexpr Place k9[2] = {{151, 87, 1}, {278, 80, 3}};
        const auto* owner = reinterpret_cast<const EffectObject*>(o->owner.get());
        const uint8_t character = owner ? uint8_t(owner->sub_type % 12) : 0;
        // Character 8 with variant 1, for example, takes (278, 80) and picture 3, which is image
        // kEndingImages + 7. A null owner counts as character 0 and gets the common table.
        const Place* table = character == 8 ? k8 : character == 9 ? k9 : kMost;
        const int v = effect_fields(o).variant & 1;
        o->bank = kScreenBank;
        o->scroll_layer = kFixed;
        o->layer = 2;
        o->facing = uint8_t(v);
        place(o, table[v].x, table[v].y);
        still(o, uint16_t(kEndingImages + 4 + table[v].picture));
        o->state = 1;
    }
    obj_draw_register(o);
}

}  // namespace galvo
