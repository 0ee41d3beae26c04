// Dizziness: its timer and stars at a knock-down's end, and the mashing that
// shortens it.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/reactions/fighter_effect.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

namespace {

constexpr uint16_t kDirectionBits = 0xF000, kAttackBits = 0x00FC;
constexpr uint8_t kStarType = 35, kStarSubType = 2;
constexpr int16_t kStarHeights[3] = {0, 8, 16};
constexpr int16_t kLargeStars = 140;

FighterRecord& fighter() { return *hot_state().current_fighter.get(); }

}  // namespace

void dizzy_check() {
    FighterRecord& f = fighter();
    if (!f.dizzy_pending) return;
    // The low five bits of the random byte pick one of 32 durations. Clearing the pending flag
    // next keeps a later call from drawing a new one.
    f.dizzy_timer = kDizzyDuration[random_byte() & 31];
    f.dizzy_pending = 0;
    for (int16_t height : kStarHeights) {
        EffectObject* star = fighter_effect_spawn(kStarType, kStarSubType, f.x_px(), f.y_px(), f.facing, &f);
        // A failed spawn costs only that star; the timer is already set.
        if (star == nullptr) continue;
        effect_work<PuffWork>(star).star = height;
        // The variant follows the drawn duration: 139 gives 0, 140 gives 1.
        effect_fields(star).variant = f.dizzy_timer >= kLargeStars ? 1 : 0;
    }
}

void dizzy_mash() {
    FighterRecord& f = fighter();
    if (f.pad_driven) {
        // A direction adds 2 only when buttons_prev holds no direction bit, so rolling from one
        // direction to another adds nothing.
        if ((f.buttons_new & kDirectionBits) && !(f.buttons_prev & kDirectionBits)) f.mash = uint8_t(f.mash + 2);
        // Several attack bits in one frame still add once. With a fresh direction as well, the
        // frame is worth 4 in edition 2 and 3 otherwise.
        if (f.buttons_new & kAttackBits) f.mash = uint8_t(f.mash + (f.edition == 2 ? 2 : 1));
        return;
    }
    const int bit = random_byte() & 31;
    // The clamp keeps the mask index in 0-31: level 40 uses entry 31, level -1 entry 0.
    const int level = f.cpu_level < 0 ? 0 : f.cpu_level > 31 ? 31 : f.cpu_level;
    // Characters from 12 up are stopped before the strength table is read and gain nothing.
    if (((kDizzyMashMask[level] >> bit) & 1) && f.character < 12) f.mash = uint8_t(f.mash + kDizzyMashStrength[f.character]);
}

}  // namespace galvo
