// The throw attempt: the throw box, the refusals, the box test against the
// opponent's body and what a catch sets; the grab and the release.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throw_tables.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kNoThrowStage = 14;
constexpr uint8_t kActionReaction = 7, kActionThrown = 10;
constexpr uint8_t kHeldAnim = 8, kHeldDizzyAnim = 9;
constexpr uint8_t kReleaseHoldoff = 28;
constexpr int kThrowBoxWord = 9;

FighterRecord& thrower() { return *hot_state().current_fighter.get(); }

// Vitality with no damage waiting to be taken up.
bool vitality_settled(const FighterRecord& f) { return f.vitality >= 0 && f.vitality == f.vitality_seen; }

// Bytes 8 to 11 of the current frame: all 0, the frame cannot be thrown.
bool frame_throwable(const FighterRecord& f) {
    const uint8_t* frame = f.anim.get();
    return frame != nullptr && (frame[8] | frame[9] | frame[10] | frame[11]) != 0;
}

bool refused(const FighterRecord& t, const FighterRecord& o, bool air) {
    if (t.throw_refusal || (!t.pad_driven && no_cpu_throw) || run_state.stage == kNoThrowStage) return true;
    if (t.throw_busy || !vitality_settled(t) || !vitality_settled(o) || !o.in_use) return true;
    // An opponent in the reaction action can be caught only while its throw mark is set; one
    // already in the thrown action cannot be caught at all.
    if (o.action() == kActionThrown || (o.action() == kActionReaction && o.throw_mark == 0)) return true;
    if (!air && o.airborne != 0) return true;
    if (o.throw_protect != 0 || !frame_throwable(o)) return true;
    return o.throw_refusal != 0 || o.ground_invuln != 0;
}

int32_t attempt(int32_t box, bool air) {
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    // Edition 0 ignores the box number and tests whatever box the fighter already holds. The other
    // editions load first, so the fighter's box is replaced even when the attempt is then refused.
    if (t.edition != 0 && !throw_box_load(box)) return 0;
    if (refused(t, o, air) || !throw_box_test(t, o)) return 0;
    o.hit_stop = 0;
    o.shake_x = 0;
    t.thrower = 1;
    o.thrower = -1;
    t.hold_sub = o.hold_sub = 0;
    ++t.throw_count;
    // The mark is copied before it is cleared, because throw_knockdown looks at the copy to decide
    // whether this throw adds stun.
    o.throw_mark_saved = o.throw_mark;
    o.throw_mark = 0;
    // One bit for each side: side 0 gives 1, side 1 gives 2. throw_release clears it.
    throw_side_bits = uint8_t(1u << (t.side & 1));
    cpu_level_throw();
    if (t.edition != 0) t.move_chain = 0;
    // A hold starts with no move waiting for its drain steps (a cleared record holds 0).
    t.pending_move = -1;
    grab_sound(o.side);
    return 1;
}

}  // namespace

bool throw_box_load(int32_t box) {
    FighterRecord& t = thrower();
    const auto* table = console::Ref32<const int8_t>::from_raw(hot_state().fighter_table[t.side & 1].words[kThrowBoxWord]).get();
    // The bounds are checked before any read; a failed load leaves the previous box in place.
    if (table == nullptr || box < 0 || t.character >= kCharacters || box >= kThrowBoxCounts[t.character]) return false;
    for (int i = 0; i < 4; ++i) t.throw_box[i] = table[box * 4 + i];
    return true;
}

bool throw_box_test(const FighterRecord& t, const FighterRecord& o) {
    // The box offset is stored for one facing and mirrored for the other.
    const int32_t dx = t.facing == 1 ? -t.throw_box[0] : t.throw_box[0];
    const int32_t s = t.throw_box[2] + o.half_width;
    const int32_t h = t.throw_box[3];
    // Adding s and comparing as unsigned turns a two-sided range test into one comparison. With s
    // = 40, distances from -40 to 40 become 0 to 80 and pass, while -41 wraps to 65535 and fails.
    const uint16_t across = uint16_t(t.x_px() + dx - o.x_px() + s);
    // The same trick vertically: the opponent's y plus body_height must lie within h of the box's
    // middle, edges included.
    const uint16_t up = uint16_t(t.y_px() + t.throw_box[1] + h - (o.y_px() + o.body_height));
    return across <= uint16_t(2 * s) && up <= uint16_t(2 * h);
}

int32_t throw_try(int32_t box) { return attempt(box, false); }
int32_t throw_try_air(int32_t box) { return attempt(box, true); }

void throw_grab() {
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    o.action() = kActionReaction;
    o.step = o.substep() = 0;
    // Read while the dizzy flags still stand; both animation slots get the same number.
    o.held_anim[0] = o.held_anim[1] = (o.dizzy || o.dizzy_pending) ? kHeldDizzyAnim : kHeldAnim;
    o.throw_busy = 0;
    o.hit_dir = t.facing;
    // The grab ends by releasing, which drops the thrower marks set by the attempt and starts the
    // hold-off.
    throw_release();
}

void throw_release() {
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    post_throw_holdoff = kReleaseHoldoff;
    throw_side_bits = 0;
    t.thrower = o.thrower = 0;
    o.hold_byte = 0;
}

}  // namespace galvo
