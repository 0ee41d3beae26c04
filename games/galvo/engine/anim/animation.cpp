/*
 * Shows animation frames on fighters and objects in two formats. Table frames lie in a row and
 * anim stays on the frame being shown, so a step moves that pointer by whole frames. Linked frames
 * name their successor, and loading one already leaves anim on the next. Both loaders restart the
 * timer and raise new_image, and the player functions need current_fighter set beforehand.
 */
#include "games/galvo/engine/anim/animation.h"

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

const AnimFrame8* head_of(const EffectObject* obj) { return reinterpret_cast<const AnimFrame8*>(obj->anim.get()); }

void table_frame_load(EffectObject* obj, const uint8_t* frame) {
    const auto* head = reinterpret_cast<const AnimFrame8*>(frame);
    obj->anim = frame;
    obj->timer = head->duration;
    obj->attr = head->attribute;
    obj->image = head->image;
    obj->new_image = 1;
}

}  // namespace

void player_anim_step() {
    // The object record's frame timer (a fighter's own `timer` is another field).
    EffectObject* f = hot_state().current_fighter.get();
    if (--f->timer != 0) return;
    const uint8_t* frame = f->anim.get();
    // The jump belongs to the frame being left: it is shown for its full duration first, and then
    // a jump of -3 goes 72 bytes back from it.
    const int32_t steps = f->attr < 0 ? head_of(f)->jump : 1;
    table_frame_load(f, frame + steps * kFighterFrameSize);
}

void player_anim_set(uint8_t animation, uint8_t variant) {
    FighterRecord* f = hot_state().current_fighter.get();
    // Three lookups lead to the frame: the side's sets, the animation's variants, then the
    // variant's first frame. A null at any step keeps the current frame and its running timer.
    const uint32_t* sets = at<uint32_t>(hot_state().fighter_table[f->side].words[fighter_table_word::anim_sets]);
    // A side whose module has entered no animation sets keeps its frame.
    const uint32_t* variants = sets ? at<uint32_t>(sets[animation]) : nullptr;
    const uint8_t* frame = variants ? at<uint8_t>(variants[variant]) : nullptr;
    if (frame) table_frame_load(f, frame);
}

void player_anim_set0(uint8_t animation) { player_anim_set(animation, 0); }

void player_frame_set(const uint8_t* frame) { table_frame_load(hot_state().current_fighter.get(), frame); }

void player_anim_set_facing(uint8_t animation) {
    const FighterRecord* f = hot_state().current_fighter.get();
    // With both values 0 or 1, equal ones choose variant 0 and different ones variant 1.
    player_anim_set(animation, uint8_t(f->index ^ f->facing));
}

void player_follow_holder() {
    FighterRecord* held = hot_state().current_fighter.get();
    const FighterRecord* holder = held->opponent.get();
    const uint32_t* by_character = at<uint32_t>(hot_state().fighter_table[holder->side].words[fighter_table_word::hold_points]);
    const auto* frame = reinterpret_cast<const FighterFrame*>(holder->anim.get());
    // A holder without hold points (or a held fighter past the twelve) leaves
    // the held fighter where it is.
    if (by_character == nullptr || frame == nullptr || held->character >= kCharacters) return;
    const HoldEntry* points = at<HoldEntry>(by_character[held->character]);
    if (points == nullptr) return;
    const HoldEntry& e = points[frame->hold_point];
    const int32_t hx = holder->x_px(), hy = holder->y_px();
    // The offset is mirrored by the holder's facing: with the holder at 200 and dx 30, the held
    // fighter goes to 170 for facing 1 and to 230 otherwise.
    held->set_x_px(holder->facing == 1 ? hx - e.dx : hx + e.dx);
    held->set_y_px(hy + e.dy);
    // With flag bit 7 clear the order is the held side flipped (side 0 gives 1); with it set, it
    // is the held side itself.
    fighter_order = uint8_t(((e.flags >> 7) & 1) ^ held->side ^ 1);
    held->facing = uint8_t((e.flags & 1) ^ holder->facing);
    player_anim_set(31, uint8_t(e.variant));
}

void obj_anim_set(const AnimFrameLinked* frame, EffectObject* obj) {
    obj->anim = reinterpret_cast<const uint8_t*>(frame);
    obj_anim_load(obj);
}

void obj_anim_set_index(const AnimFrameLinked* frames, uint8_t index, EffectObject* obj) {
    obj_anim_set(&frames[index], obj);
}

void obj_anim_step(EffectObject* obj) {
    if (--obj->timer == 0) obj_anim_load(obj);
}

// Here anim holds the frame to load, not the one on show, so next has to name a frame before the
// timer runs out again.
void obj_anim_load(EffectObject* obj) {
    const auto* frame = reinterpret_cast<const AnimFrameLinked*>(obj->anim.get());
    obj->timer = frame->duration;
    obj->image = frame->image;
    obj->attr = frame->attribute;
    obj->new_image = 1;
    obj->anim = reinterpret_cast<const uint8_t*>(frame->next.get());
}

}  // namespace galvo
