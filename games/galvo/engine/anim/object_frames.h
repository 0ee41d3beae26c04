// The table-format animation of objects that carry boxes: 18-byte frames,
// the 8-byte head (duration, attribute, image, jump count) followed by the
// box bytes the hit tests read (frame bytes 8-13: body boxes 0-2, the weak
// spot, the attack box and the push box; 0 names no box). The stepper is the
// 8-byte frames' with the longer stride.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

struct ObjectFrame {
    AnimFrame8 head;
    uint8_t body[3];
    uint8_t weak_spot;
    uint8_t attack;
    uint8_t push;
    uint8_t spare[4];
};
static_assert(sizeof(ObjectFrame) == 18);

// Loads `frame` into the object (its duration, attribute and image, the
// new-image mark) and keeps it as the current frame.
template <class Frame>
void table_frame_load(EffectObject* obj, const Frame* frame) {
    const AnimFrame8& head = reinterpret_cast<const AnimFrame8&>(*frame);
    obj->anim = reinterpret_cast<const uint8_t*>(frame);
    obj->timer = head.duration;
    obj->attr = head.attribute;
    obj->image = head.image;
    obj->new_image = 1;
}

// The frame timer counts down; from 1 the next frame loads (a frame with a
// negative attribute moves by its jump count, in frames).
template <class Frame>
void table_frame_step(EffectObject* obj) {
    if (--obj->timer != 0) return;
    const auto* frame = reinterpret_cast<const Frame*>(obj->anim.get());
    const AnimFrame8& head = reinterpret_cast<const AnimFrame8&>(*frame);
    table_frame_load(obj, frame + (head.attribute < 0 ? head.jump : 1));
}

inline void obj_frames_set(EffectObject* obj, const ObjectFrame* frame) { table_frame_load(obj, frame); }
inline void obj_frames_step(EffectObject* obj) { table_frame_step<ObjectFrame>(obj); }

}  // namespace galvo
