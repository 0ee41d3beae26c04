// The start of a hit reaction: the blow's reaction latched, its stun taken,
// action 7, and character 11's item knocked off.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/reactions/fighter_effect.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/scores/scores.h"
#include "shell/save/system_data.h"

namespace galvo {

namespace {

constexpr uint8_t kActionReaction = 7;
constexpr int16_t kDizzyStunGuard = 60;
constexpr uint8_t kItemCharacter = 11, kItemHitsFree = 8;
constexpr uint8_t kItemType = 40;
constexpr int32_t kItemRise = 80, kItemScore = 9;
constexpr int kReactionBoxesWord = 16, kBoxTables = 6;

void item_loss(FighterRecord& f) {
    if (f.character != kItemCharacter || !f.has_item) return;
    // The first eight hits are only counted. After that, 2 of 16 draws lose the item, a chance of
    // 1 in 8 per hit.
    if (f.item_hits < kItemHitsFree) {
        ++f.item_hits;
        return;
    }
    const uint8_t r = random_byte() & 15;
    if (r != 5 && r != 13) return;
    f.has_item = 0;
    fighter_effect_spawn(kItemType, 0, f.x_px(), f.y_px() + kItemRise, f.facing, &f);
    // Without the item the fighter uses another box set, so the six table entries are copied
    // again. A null set leaves the old entries in place.
    f.box_set = console::Ref32<const uint32_t>::from_raw(hot_state().fighter_table[f.side & 1].words[kReactionBoxesWord]);
    if (const uint32_t* boxes = f.box_set.get()) {
        for (int i = 0; i < kBoxTables; ++i) f.box_tables[i] = boxes[i];
    }
    if (score_off) return;
    // The points go to the other side, and a second time when cheat 0 is on.
    score_add(kItemScore, f.side ^ 1);
    if (cheat_is_on(0)) score_add(kItemScore, f.side ^ 1);
}

}  // namespace

void reaction_enter(int16_t vitality) {
    FighterRecord& f = *hot_state().current_fighter.get();
    // The flag is moved, not just read: knock_back tests the latched copy throughout the reaction,
    // while the flag is free for the next blow.
    f.effect_hit_latched = f.effect_hit_flag;
    f.effect_hit_flag = 0;
    f.down_pose = 0;
    f.vitality = f.vitality_seen = vitality;
    f.reaction_type = f.reaction;
    f.reaction_strength = f.hit_strength;
    f.attacking = f.air_attacking = 0;
    // A blow to a dizzy fighter ends the dizziness and adds no stun; when edition is not 0 it also
    // sets a stun guard of 60.
    if (!f.dizzy) {
        stun_gain();
    } else {
        f.dizzy = 0;
        if (f.edition != 0) f.stun_guard = kDizzyStunGuard;
    }
    f.action() = kActionReaction;
    // Step 0 is what makes hit_reaction_run give its feedback and run the setup of the reaction.
    f.step = f.substep() = 0;
    // Types 11 and 16 are knock-backs, so this stays set until ends_reaction clears it. A pending
    // dizziness prevents it.
    f.ground_invuln = (f.reaction_type == 11 || f.reaction_type == 16) && !f.dizzy_pending ? 1 : 0;
    f.blocked = 0;
    item_loss(f);
}

}  // namespace galvo
