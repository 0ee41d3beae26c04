// How the game's tables write an object kind. A kind starts active (state
// 128) and reads its script's first frame record on its first frame
// (anim_timer 1); it names its draw list, its flag bits, its two handlers and
// its script, and sets the rest where it has them:
//
//   const ObjectDescriptor post_kind =
//       ObjectKind(2, 0x05, kHandlerAnimStep, hit_handler).score(10).hp(170).boxes(16, 16).class_b(1);
//
// Every value left out is 0, as in the game's own 36-byte records.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

class ObjectKind {
public:
    constexpr ObjectKind(uint8_t layer, uint8_t flags, uint32_t active, uint32_t other, ScriptPos script = 0) {
        d_.state = kObjActive;
        d_.anim_timer = 1;
        d_.layer = layer;
        d_.flags = flags;
        d_.handler_active = active;
        d_.handler_other = other;
        d_.script = script;
    }

    constexpr ObjectKind& state(uint8_t v) { return d_.state = v, *this; }
    constexpr ObjectKind& anim_timer(uint8_t v) { return d_.anim_timer = v, *this; }
    constexpr ObjectKind& attack(uint8_t v) { return d_.attack = v, *this; }
    constexpr ObjectKind& layer(uint8_t v) { return d_.layer = v, *this; }
    constexpr ObjectKind& score(uint8_t v) { return d_.score_kind = v, *this; }
    // Four times the speed class of obj_dir_velocity.
    constexpr ObjectKind& speed(uint8_t v) { return d_.speed_class = v, *this; }
    constexpr ObjectKind& item(uint8_t v) { return d_.is_item = v, *this; }
    constexpr ObjectKind& hp(uint16_t v) { return d_.hp = v, *this; }
    // The contact box's half sizes (also the blocking box).
    constexpr ObjectKind& touch(int16_t w, int16_t h) { return d_.touch_w = w, d_.touch_h = h, *this; }
    // The contact box's centre from the position.
    constexpr ObjectKind& touch_at(int16_t dx, int16_t dy) { return d_.touch_dx = dx, d_.touch_dy = dy, *this; }
    // The half sizes of the box player shots hit.
    constexpr ObjectKind& shot(int16_t w, int16_t h) { return d_.shot_w = w, d_.shot_h = h, *this; }
    // The contact box and the shot box of one size.
    constexpr ObjectKind& boxes(int16_t w, int16_t h) { return touch(w, h).shot(w, h); }
    constexpr ObjectKind& flags(uint8_t v) { return d_.flags = v, *this; }
    constexpr ObjectKind& class_b(uint8_t v) { return d_.class_b = v, *this; }
    constexpr ObjectKind& active(uint32_t id) { return d_.handler_active = id, *this; }
    constexpr ObjectKind& other(uint32_t id) { return d_.handler_other = id, *this; }
    constexpr ObjectKind& script(ScriptPos pos) { return d_.script = pos, *this; }

    constexpr operator ObjectDescriptor() const { return d_; }

private:
    ObjectDescriptor d_{};
};

}  // namespace mira2
