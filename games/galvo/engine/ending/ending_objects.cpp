// The ending's object runner and its object routines, the masks, the
// palette sets and the water picture's phase.
#include "games/galvo/engine/ending/ending_objects.h"

#include <cstring>
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/ending/ending_shared.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

// Runs the ending's objects: each frame the pool is walked, a live object of a type that belongs
// here is made the current effect and its routine is called, then the scene is drawn and the draw
// lists emptied. Types 36 and 37 lead into one table of scene entries. A routine keeps its place
// in the object's state byte, usually setting up in state 0 and freeing itself past its last
// state, and counts in EndingObjectWork. Objects cooperate through owner pointers, work bytes and
// flow_signal. The rest fills the screen masks and the source palettes.
EndingObjectWork& work(EffectObject* o) { return effect_work<EndingObjectWork>(o); }

void draw(EffectObject* o) { obj_draw_register(o); }

// Our scene animations: entry e's variant v (its param or sub-type) runs
// `frames` images from kEndingImages + 0x40 + 8 e + 2 v, 8 ticks each.
constexpr uint8_t kEntryFrames[kEndingObjectEntries] = {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                                                        2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 1};
// An entry owns eight image numbers, two for each of four variants, and the mask keeps a variant
// from running into the next entry. Entry 3, variant 1 starts at kEndingImages + 0x40 + 24 + 2,
// that is + 0x5A.
const AnimFrameLinked* scene_anim(int entry, int variant) {
    return screen_anim(uint16_t(kEndingImages + 0x40 + 8 * entry + 2 * (variant & 3)), kEntryFrames[entry], 8, true);
}
// Picture n (0-7) of entry e as a still.
const AnimFrameLinked* still_of(int entry, int n) {
    return screen_anim(uint16_t(kEndingImages + 0x40 + 8 * entry + (n & 7)), 1, 8, true);
}

// The variant that picks an entry's animation.
int entry_variant(const EffectObject* o, int entry) {
    // The sub-type also chose the entry, so for entries 2 and 3 it does two jobs: type 36 with
    // sub-type 2 runs entry 2 in variant 2, with sub-type 32 entry 2 in variant 0.
    switch (entry) {
    case 2: case 3: return o->sub_type;
    case 7: case 8: case 10: case 12: return o->param;
    default: return 0;
    }
}

// The common four states: 0 bank 1, the layer and the animation started, 1
// animated (when it has several frames) and drawn, 2 and 3 freed.
void common(EffectObject* o, uint8_t layer, int entry) {
    switch (o->state) {
    case 0:
        o->bank = 1;
        o->layer = layer;
        o->state = 1;
        obj_anim_set(scene_anim(entry, entry_variant(o, entry)), o);
        draw(o);
        break;
    case 1:
        if (kEntryFrames[entry] > 1) obj_anim_step(o);
        draw(o);
        break;
    default: obj_free(o); break;
    }
}

// Our colours of the walking objects (16 each): entries 22 to 25 and 28.
uint16_t walker_colour(int entry, int i) { return uint16_t(0x0421 * ((entry + i) % 31 + 1)); }
void colours_into_row(int entry, int row) {
    // Multiplying by 0x0421 gives the three 5-bit parts of a colour the same value, so these are
    // greys: for entry 22, i 8 gives 31 (0x7FFF) and i 9 wraps to 1 (0x0421).
    for (int i = 0; i < 16; ++i) source_palettes[16 * row + i] = walker_colour(entry, i);
}

// Entries 22 and 23: hop in from the side away from the fighter, toward it,
// and stand still near it.
void walker(EffectObject* o, int entry, const FighterRecord* target, int16_t ground, int16_t near) {
    const int16_t cam = camera.x_px();
    if (o->state == 0) {
        o->bank = 1;
        o->layer = 1;
        colours_into_row(entry, entry == 23 ? ending_form().second_walker_row : 126);
        if (ending_form().walk_in_uploads) palette_upload_all();
        // A target in the left half of the view brings the walker in from the right, otherwise
        // from the left, starting 32 pixels outside a 384-wide view. Without a target it comes
        // from the left and stops on its first moving frame, as the gap then counts as 0.
        const bool from_right = target != nullptr && target->x_px() - cam <= 192;
        o->set_x_px(from_right ? cam + 416 : cam - 32);
        o->facing = from_right ? 0 : 1;
        o->vx = from_right ? -768 : 768;
        o->ax = from_right ? -37 : 37;
        o->set_y_px(ground);
        o->vy = 128;
        o->ay = 12;
        obj_anim_set(scene_anim(entry, 0), o);
        o->state = 1;
    } else if (o->state == 1) {
        // Each landing starts a new hop with the first speeds, so the sideways acceleration only
        // builds up within one hop. Entry 22 must fall a pixel below the ground to count as
        // landed, entry 23 only reach it.
        if (o->y_px() <= ground - (entry == 22 ? 1 : 0)) {
            o->set_y_px(ground);
            o->vx = o->facing ? 768 : -768;
            o->ax = o->facing ? 37 : -37;
            o->vy = 128;
            o->ay = 12;
        }
        obj_move_accel(o);
        obj_anim_step(o);
        const int gap = target != nullptr ? o->x_px() - target->x_px() : 0;
        // The stop is checked after the move, so the walker may be in mid-air and is set on the
        // ground: with near 48 and the target at 200, it stops anywhere from 152 to 248.
        if (gap >= -near && gap <= near) {
            o->set_y_px(ground);
            o->vx = o->vy = o->ax = o->ay = 0;
            o->state = 2;
        }
    } else if (o->state > 3) {
        obj_free(o);
        return;
    }
    draw(o);
}

// Entries 24 and 25: walk in toward the owner fighter, the waiter after the
// edition's frames (GALVO's 360) (raising the fighter's walk-in byte), the follower 60 frames after
// that, and stop near it.
void walk_in(EffectObject* o, int entry) {
    FighterRecord* owner = o->owner.get();
    EndingObjectWork& w = work(o);
    const bool follower = entry == 25;
    const int16_t speed = follower ? 656 : 704;
    const int16_t cam = camera.x_px();
    switch (o->state) {
    case 0:
        o->bank = 1;
        o->layer = 1;
        colours_into_row(entry, follower ? 125 : 126);
        if (ending_form().walk_in_uploads) palette_upload_all();
        w.frames = follower ? 60 : ending_form().waiter_frames;
        o->state = 1;
        return;
    case 1: {
        // The follower does not start its 60 frames until the waiter has raised ending_walk_start
        // on the same fighter, so the two keep their order; without an owner it stays here.
        if (follower && (owner == nullptr || owner->ending_walk_start == 0)) return;
        if (--w.frames > 0) {
            if (!follower) draw(o);
            return;
        }
        if (!follower && owner != nullptr) owner->ending_walk_start = 1;
        const bool from_right = owner != nullptr && owner->x_px() - cam <= 144;
        o->set_x_px(from_right ? cam + 416 : cam - 32);
        o->set_y_px(56);
        o->facing = from_right ? 0 : 1;
        o->vx = from_right ? int16_t(-speed) : speed;
        o->ax = from_right ? -32 : 32;
        obj_anim_set(scene_anim(entry, 0), o);
        o->state = 2;
        break;
    }
    case 2: {
        ending_object_walk(speed, 32);
        obj_anim_step(o);
        const bool same = owner != nullptr && owner->facing == o->facing;
        // The follower's distances are 40 pixels more than the waiter's, which keeps them apart
        // when they come from the same side; facing the fighter's own way brings either one 72
        // pixels closer.
        const int near = follower ? (same ? 88 : 160) : (same ? 48 : 120);
        const int gap = owner != nullptr ? o->x_px() - owner->x_px() : 0;
        if (gap >= -near && gap <= near) {
            o->vx = o->vy = o->ax = o->ay = 0;
            o->state = 3;
        }
        break;
    }
    case 3: break;
    default: obj_free(o); return;
    }
    draw(o);
}

// Entry 26: the meeting picture takes its owner's place.
void meeting_picture(EffectObject* o) {
    if (o->state == 0) {
        o->bank = 1;
        if (o->param != 0) {
            o->set_y_px(o->y_px() - 12);
            o->facing ^= 1;
        } else {
            o->set_x_px(o->x_px() + (o->facing ? 61 : -61));
            o->set_y_px(o->y_px() + 22);
        }
        palette_dirty_count = 1;
        if (auto* owner = reinterpret_cast<EffectObject*>(o->owner.get())) owner->visible = 0;
        obj_anim_set(scene_anim(26, 0), o);
        o->state = 1;
    } else if (o->state > 1) {
        obj_free(o);
        return;
    }
    draw(o);
}

bool on_screen(const EffectObject* o) {
    const ScrollRecord* r = scroll_layer_record(o->scroll_layer);
    const int x = o->x_px() - (r != nullptr ? r->x_px() : 0) + 128;
    return x >= 0 && x <= 640;
}

// Entry 28: the riser comes down 2 pixels a frame with its rider to height
// 112, then bobs every 10 frames and lets the rider go on the sixth bob.
void riser(EffectObject* o) {
    EndingObjectWork& w = work(o);
    auto* rider = reinterpret_cast<EffectObject*>(o->owner.get());
    if (o->state == 0) {
        o->bank = 1;
        o->layer = ending_form().riser_layer;
        colours_into_row(28, 125);
        // Riser and rider point at each other through their owner fields, which here hold effect
        // objects, not fighters. When no rider could be spawned the riser runs alone, so later
        // uses test the pointer.
        rider = ending_spawn(45, 0, o->x_px(), int16_t(o->y_px() + 16), 0, 0, o->scroll_layer);
        if (rider != nullptr) {
            rider->facing = o->facing;
            rider->owner = reinterpret_cast<FighterRecord*>(o);
        }
        o->owner = reinterpret_cast<FighterRecord*>(rider);
        obj_anim_set(scene_anim(28, 0), o);
        w.frames = 10;
        w.counter = 0;
        w.toggle = 0;  // set once it bobs
        o->state = 1;
    } else if (o->state == 1) {
        // The toggle has two meanings: on the riser that it has come down and bobs, on the rider
        // that it is released.
        if (w.toggle == 0 && o->y_px() > 112) {
            o->set_y_px(o->y_px() - 2);
            if (rider != nullptr && work(rider).toggle == 0) rider->set_y_px(rider->y_px() - 2);
        } else {
            w.toggle = 1;
            if (--w.frames <= 0) {
                w.frames = 10;
                // Bobs go up and down by turns, and only the riser moves with them. The sixth
                // falls on the 60th bobbing frame, and the rider is told then.
                o->set_y_px(o->y_px() + ((w.counter & 1) ? -2 : 2));
                if (++w.counter == 6 && rider != nullptr) work(rider).toggle = 1;  // released
            }
        }
        obj_anim_step(o);
    } else if (o->state > 1) {
        obj_free(o);
        return;
    }
    if (on_screen(o)) draw(o);
}

void turning(EffectObject* o, uint8_t layer, int entry) {
    common(o, layer, entry);
    if (o->in_use && ++work(o).frames >= 64) {
        work(o).frames = 0;
        o->facing ^= 1;
    }
}

// Entry 0: layer 2 bounces from its height and falls back onto it, resting
// 30 frames at each landing.
void bouncing_background(EffectObject* o) {
    EndingObjectWork& w = work(o);
    constexpr int32_t kVelocity = -40960, kAcceleration = 4096;
    if (o->state == 0) {
        w.stop_height = bg2_scroll.y;
        w.velocity = kVelocity;
        w.acceleration = kAcceleration;
        w.frames = 0;
        o->state = 1;
        return;
    }
    if (o->state > 1) {
        obj_free(o);
        return;
    }
    if (w.frames > 0) {
        if (--w.frames == 0) w.velocity = kVelocity;
        return;
    }
    // The speed runs from -40960 up by 4096 a frame, reaches zero after 10 frames and mirrors
    // itself on the way back, so the layer meets its starting height on the 21st frame; the
    // velocity test lets only the return count as a landing.
    bg2_scroll.y += w.velocity;
    w.velocity += w.acceleration;
    if (w.velocity > 0 && bg2_scroll.y >= w.stop_height) {
        bg2_scroll.y = w.stop_height;
        w.frames = 30;
    }
}

// Entries 5 and 11: the static picture moves at signal 1 and rests at 2.
void static_picture(EffectObject* o) {
    if (o->state == 0) {
        o->bank = 1;
        o->layer = 0;
        o->own_palette = 0;
        o->set_x_px(192);
        o->set_y_px(80);
        obj_anim_set(still_of(5, 0), o);
        o->state = 1;
    } else if (o->state > 1) {
        obj_free(o);
        return;
    }
    // Repeated on each frame of signal 1; at signal 2 nothing is written, so the second picture
    // stays where signal 1 left it. Entry 11 uses entry 5's pictures as well.
    if (flow_signal == 1) {
        o->set_x_px(184);
        obj_anim_set(still_of(5, 1), o);
    }
    draw(o);
}

// Entry 6: blinks between two pictures, each held a random time.
void blinking_picture(EffectObject* o) {
    static const uint8_t kHold[8] = {32, 44, 44, 12, 24, 44, 8, 16};
    EndingObjectWork& w = work(o);
    if (o->state == 0) {
        o->bank = 1;
        o->facing = o->index;
        w.toggle = 0;
        w.frames = kHold[random_byte() & 7];
        o->state = 1;
    } else if (o->state > 1) {
        obj_free(o);
        return;
    }
    // A hold of 8 changes the picture on the eighth frame, since the frame that sets up counts as
    // well. With param 4 the group is 4 % 3 = 1, so pictures 2 and 3 alternate.
    if (--w.frames <= 0) {
        w.toggle ^= 1;
        w.frames = kHold[random_byte() & 7];
    }
    // Six pictures: two by param, the toggle picks one of them.
    obj_anim_set(still_of(6, 2 * (o->param % 3) + w.toggle), o);
    draw(o);
}

// Entries 9, 10 and 29: screen-fixed still pictures.
void fixed_picture(EffectObject* o, int entry, int16_t x, int16_t y) {
    // Entry 9 starts its picture again every frame, the others once.
    if (o->state == 0 || entry == 9) obj_anim_set(scene_anim(entry, entry == 10 ? o->param % 3 : 0), o);
    o->bank = 1;
    o->scroll_layer = 0xff;
    o->layer = 1;
    o->set_x_px(x);
    o->set_y_px(y);
    o->state = 1;
    draw(o);
}

// Entry 13: at signal 2, rows 113, 34 and 66 onto 112, 33 and 65 and every
// set into the working palettes.
void palette_switch(EffectObject* o) {
    if (o->state == 0) {
        o->state = 1;
        return;
    }
    if (o->state > 1) {
        obj_free(o);
        return;
    }
    if (flow_signal != 2) return;
    for (int32_t r : {112, 33, 65}) palette_row_copy(r + 1, r);
    palette_upload_all();
    palette_dirty_count = 1;
    // The next call then frees the object, so the rows are copied once though the signal may stay
    // at 2.
    o->state = 2;
}

void ending_entry(EffectObject* o, int entry) {
    switch (entry) {
    case 0: bouncing_background(o); break;
    case 4: case 17: case 18: common(o, 3, entry); break;
    case 5: case 11: static_picture(o); break;
    case 6: blinking_picture(o); break;
    case 9: fixed_picture(o, 9, 248, 64); break;
    case 10: fixed_picture(o, 10, 192, 192); break;
    case 13: palette_switch(o); break;
    case 19:
        o->facing = o->index;
        common(o, 3, entry);
        break;
    case 20: turning(o, 6, entry); break;
    case 21: turning(o, 4, entry); break;
    case 22: walker(o, entry, &fighters[run_state.player_side & 1], 64, 48); break;
    case 23: walker(o, entry, o->owner.get(), 48, 64); break;
    case 24: case 25: walk_in(o, entry); break;
    case 26: meeting_picture(o); break;
    case 27: turning(o, 0, entry); break;
    case 28: riser(o); break;
    case 29: fixed_picture(o, 29, 327, 64); break;
    case 7: case 8: case 12: case 16: common(o, 0, entry); break;
    default: common(o, o->layer, entry); break;
    }
}

}  // namespace

// Must agree with the switch in ending_objects_run: a type accepted here without a case there
// would run caption_line_routine, which the default keeps for 116.
bool ending_object_type(uint8_t type) {
    switch (type) {
    case 13: case 23: case 24: case 36: case 37: case 42: case 45: case 87: case 88: case 114:
        return true;
    case 75: case 78: case 115: case 116:
        return ending_form().shared_types;
    default: return false;
    }
}

void ending_objects_run() {
    for (EffectObject& o : effect_pool) {
        if (!o.in_use || !ending_object_type(o.type)) continue;
        // The routines take no argument and fetch their object through current_effect(), so this
        // has to be set before the call. A spawn into a slot further on runs in this same pass,
        // one into an earlier slot on the next frame.
        hot_state().current_effect = &o;
        o.edition = effects_rules();
        switch (o.type) {
        // The stage's scenery tiles, group debris and group object.
        case 13: scenery_tiles_run(); break;
        case 23: group_debris_run(); break;
        case 24: group_object_run(); break;
        case 36: ending_obj_type36(); break;
        case 37: ending_obj_type37(); break;
        case 42: ending_shutter_routine(); break;
        case 45:
            if (ending_form().type45_routine != nullptr) ending_form().type45_routine();
            else ending_rider_routine();
            break;
        case 75: shared_patch_routine(); break;
        case 78: caption_spawner_routine(); break;
        case 87: ending_effect87(); break;
        case 88: ending_effect88(); break;
        case 114: ending_effect114(); break;
        case 115: shared_picture_routine(); break;
        default: caption_line_routine(); break;
        }
    }
}

void ending_objects_frame() {
    ending_objects_run();
    frame_draw_scene();
    draw_lists_reset();
}

void ending_obj_type36() {
    EffectObject* o = current_effect();
    ending_entry(o, o->sub_type % kEndingObjectEntries);
}

void ending_obj_type37() {
    EffectObject* o = current_effect();
    // Reaches the same table from entry 13 on: sub-type 0 is entry 13, 16 is 29 and 17 wraps to 0.
    ending_entry(o, (o->sub_type + 13) % kEndingObjectEntries);
}

void ending_shutter_routine() {
    // Indexed by the doubled sub-type, leader even and partner odd. Sub-type 1 gives the leader 2
    // pixels for 24 frames, from -48 to 0, and the partner -2 for 32, from 240 to 176.
    static const int8_t kSpeed[6] = {2, -2, 2, -2, 2, -2};
    static const uint8_t kCount[6] = {32, 32, 24, 32, 24, 20};
    EffectObject* o = current_effect();
    EndingObjectWork& w = work(o);
    switch (o->state) {
    case 0:
        // index tells the roles: 0 a leader yet to make its partner, 1 the leader, 0xff the
        // partner. The making takes one call and leaves state at 0, so the leader is set up on its
        // next call and its sub-type is doubled once.
        if (o->index == 0) {
            o->set_y_px(-48);
            o->index = 1;
            o->sub_type = uint8_t(2 * o->sub_type);
            EffectObject* p = obj_alloc();
            if (p != nullptr) {
                p->in_use = 1;
                p->type = 42;
                p->sub_type = uint8_t(o->sub_type + 1);
                p->index = 0xff;  // -1: the partner
                p->owner = reinterpret_cast<FighterRecord*>(o);
                p->set_y_px(240);
                p->own_palette = 1;
                p->palette = 9;
                o->param = 0;
            } else {
                // With no partner to report, the leader's wait is ended in advance and it raises
                // the signal after its own travel.
                o->param = 0xff;
            }
            return;
        }
        o->state = 1;
        o->bank = 2;
        o->layer = 1;
        o->set_x_px(192);
        o->scroll_layer = 0xff;
        o->vy = kSpeed[o->sub_type % 6];
        w.frames = kCount[o->sub_type % 6];
        break;
    case 1:
        if (w.frames > 0) {
            --w.frames;
            o->set_y_px(o->y_px() + o->vy);
        } else if (o->index != 0xff) {
            // param is raised by the partner as it stops, and looked at after the leader's own
            // frames have run out, so flow_signal goes up when the slower of the two is done;
            // static_picture acts on that signal.
            if (o->param != 0) {
                flow_signal = 1;
                o->state = 2;
            }
        } else {
            auto* leader = reinterpret_cast<EffectObject*>(o->owner.get());
            if (leader != nullptr) leader->param = 0xff;
            o->state = 2;
        }
        break;
    case 2: break;
    default: obj_free(o); return;
    }
    draw(o);
}

// The rider: carried by its riser until released, then it drops, lands at
// height 36 with a 10-frame pause, hops on and stands once it is down again.
void ending_rider_routine() {
    EffectObject* o = current_effect();
    EndingObjectWork& w = work(o);
    const int16_t dir = o->facing ? 1 : -1;
    switch (o->state) {
    case 0:
        o->layer = 0;
        o->bank = 1;
        obj_anim_set(scene_anim(28, 1), o);
        o->state = 1;
        break;
    case 1:  // carried
        // Raised by the riser on its sixth bob; until then this routine leaves the position to the
        // riser.
        if (w.toggle == 0) break;
        o->vx = int16_t(384 * dir);
        o->vy = 0;
        o->ax = 0;
        o->ay = 72;
        o->state = 2;
        break;
    case 2:  // the drop
        obj_move_accel(o);
        if (o->y_px() < 36) {
            o->set_y_px(36);
            o->vx = int16_t(512 * dir);
            o->vy = 512;
            w.frames = 10;
            o->state = 3;
        }
        break;
    case 3:  // the pause, then the hop
        if (w.frames > 0) {
            --w.frames;
            break;
        }
        obj_move_accel(o);
        if (o->y_px() <= 35) {
            o->set_y_px(35);
            o->vx = o->vy = o->ax = o->ay = 0;
            o->state = 4;
        }
        break;
    case 4: break;
    default: obj_free(o); return;
    }
    if (on_screen(o)) draw(o);
}

void ending_object_walk(int16_t speed, int16_t acceleration) {
    EffectObject* o = current_effect();
    // Below 57 a new hop begins with the full starting speed, so the object goes hop after hop for
    // as long as its routine keeps calling this.
    if (o->y_px() < 57) {
        o->vx = o->facing ? speed : int16_t(-speed);
        o->ax = o->facing ? acceleration : int16_t(-acceleration);
        o->vy = 128;
        o->ay = 12;
    }
    obj_move_accel(o);
}

void ending_layers_update() {
    stage_cells_place();
    bg1_scroll_update();
    bg2_scroll_update();
}

namespace {

void masks_reset() {
    // A layout may use fewer masks than the one before; the letterbox would otherwise keep the
    // window's masks 2 and 3.
    for (ExtraRect& r : cell_lists.rects) r = ExtraRect{};
}

void mask(int n, int16_t x, int16_t y, int16_t w, int16_t h) {
    ExtraRect& r = cell_lists.rects[n];
    r.shown = 1;
    r.dark = 1;
    r.colour = 0;
    r.anchored = 0;
    // Arguments count cells of 8 pixels: (10, 0, 28, 8) becomes x 80, y 0, 224 wide and 64 high.
    r.x = int16_t(8 * x), r.y = int16_t(8 * y), r.w = int16_t(8 * w), r.h = int16_t(8 * h);
}

}  // namespace

// Four masks leave open columns 10 to 37 and rows 8 to 21 of a 48 by 32 cell screen, a window of
// 224 by 112 pixels.
void ending_mask_window() {
    masks_reset();
    mask(0, 0, 0, 10, 32);
    mask(1, 10, 0, 28, 8);
    mask(2, 10, 22, 28, 10);
    mask(3, 38, 0, 10, 32);
}

void ending_mask_letterbox() {
    masks_reset();
    mask(0, 0, 0, 48, 8);
    mask(1, 0, 22, 48, 10);
}

void palette_block_copy(const uint16_t* source, int32_t destination_row) {
    // A set whose file has not been loaded has null sources and leaves the rows as they are; the
    // block covers 32 rows, hence the + 32 in the bound.
    if (source == nullptr || destination_row < 0 || destination_row + 32 > kPaletteColours / 16) return;
    std::memcpy(source_palettes + 16 * destination_row, source, 32 * 16 * sizeof(uint16_t));
}

void palette_row_copy(int32_t source_row, int32_t destination_row) {
    constexpr int32_t kRows = kPaletteColours / 16;
    if (source_row < 0 || source_row >= kRows || destination_row < 0 || destination_row >= kRows) return;
    std::memmove(source_palettes + 16 * destination_row, source_palettes + 16 * source_row, 16 * sizeof(uint16_t));
}

// Source 0 goes to rows 96 to 127 and sources 1 to 3 to rows 0 to 95. As ending_palette_file_load
// points source 0 at the file's last part, the file ends up in the rows in its own order. A set
// number of 20 or more changes nothing.
void palette_set_load() {
    if (palette_set_number >= kEndingPaletteSets) return;
    const uint16_t* const* s = palette_set_sources[palette_set_number];
    palette_block_copy(s[0], 96);
    palette_block_copy(s[1], 0);
    palette_block_copy(s[2], 32);
    palette_block_copy(s[3], 64);
}

}  // namespace galvo
