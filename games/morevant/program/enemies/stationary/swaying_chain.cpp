/*
 * A spawner fills a reserved run of slots with one linked chain, a head and then its links, and
 * each member then runs its own frame-by-frame routine. The tail sets the timing: it raises and
 * clears the shown and falling fields of the members before it, and they poll only their own
 * copies. Hooks do the contact tests beside those routines, and kSwaying tells the head's hook
 * whether to sway the head or leave its placing to the routine. Field offsets are reused between
 * roles, so what a byte means depends on which member holds it and when.
 */
#include "games/morevant/program/enemies/stationary/swaying_chain.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/enemies/stationary/thrown_shot.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
// The same byte, 0x2D, is the link count in the spawner, the range pick in the tail, which has no
// member after it, and the frame counter of a burst. Follow kNext only from a member that is in
// none of those roles.
constexpr uint32_t kNext = 0x2D, kPrevious = 0x2F;
// Member fields.
constexpr uint32_t kTail = 0x0F, kLayer = 0x1C, kFalling = 0x31, kShown = 0x32, kSwayLeft = 0x33;
constexpr uint32_t kLinks = 0x38, kWorkOn = 0x39, kRangePick = 0x2D;
// Head fields.
constexpr uint32_t kLanded = 0x0F, kBaseX = 0x13, kBaseY = 0x27, kSwaying = 0x34, kShot = 0x35;
constexpr uint32_t kRadius = 0x3C, kRadiusStep = 0x3D;
// Spawner fields.
constexpr uint32_t kLinksLeft = 0x2D, kAlternate = 0x2E;
constexpr uint8_t kFullRadius = 104;

// The field is tested before the wait, so one that is already set costs no frame.
void until_field(uint32_t field) {
    while (obj::f(field) == 0) next_frame();
}

void member_start_motion() {
    *reg_a.w = 0x0C;
    xr_obj_set_vel_y_from_table();
    *reg_a.w = 0x21;
    xr_obj_set_vel_x_from_table();
}

// One member made at the next reserved entry, placed at the spawner.
uint16_t make_member(uint8_t type, uint16_t& y) {
    const uint16_t slot = enemy::free_list_take(y);
    *reg_a.w = type;
    *reg_x.w = slot;
    *reg_y.w = y;
    xr_init_linked_object_back();
    *reg_x.w = slot;
    xr_obj_copy_position_to();
    return slot;
}

// n steps toward the head from the tail's previous member; each visited
// member's field raised (or cleared); the last visited returned.
uint32_t walk_to_head(uint32_t field, bool raise) {
    // The walk starts beside the tail and takes as many steps as there are links, so it ends on
    // the head: with 4 links it visits links 3, 2, 1 and the head. The tail's own field is left
    // alone.
    uint32_t at = obj::w(kPrevious);
    uint32_t last = at;
    for (uint8_t i = obj::f(kLinks); i != 0; --i) {
        uint8_t& f = obj::at(at, field);
        f = raise ? static_cast<uint8_t>(f + 1) : 0;
        last = at;
        at = obj::at_w(at, kPrevious);
    }
    return last;
}

bool on_players_layer() { return obj::f(kLayer) == cells::b(kPlayerLayer); }

}  // namespace

void xr_obj_sway_chain_spawner_start() {
    const uint8_t n = obj::f(obj::kParameter) & 0x0F;
    if (n == 0) xr_obj_delete_and_exit();  // no chain without links
    uint16_t y = 0;
    for (;;) {
        if (cells::b(kScriptedSegment) != 0) xr_obj_delete_and_exit();
        next_frame();
        if (cells::b(enemy::kStageNumber) != 0) {
            *reg_a.w = 2;
            xr_obj_near_target_y();
            if (cells::flag(kFlagC)) continue;
        }
        next_frame();
        *reg_a.w = static_cast<uint16_t>(2 * n);
        // Carry set means the slots were reserved; otherwise the whole approach test starts over.
        // No frame passes from here to the last link, so the reserved entries are used before the
        // spawner yields again.
        xr_reserve_free_slots();
        if (!cells::flag(kFlagC)) continue;
        y = *reg_y.w;
        break;
    }
    obj::f(kLinksLeft) = n;
    obj::f(kAlternate) = 0;
    make_member(kChainHeadType, y);
    // The count is tested after its decrement, so it must start at 1 or more; zero would wrap to
    // 255. The test at the top of the routine ensures this.
    do {
        // The high nibble numbers the links while the low one keeps their total: with 4 links and
        // a clear high nibble the values run 0x14, 0x24, 0x34, 0x44. The link whose two nibbles
        // match takes the tail's role.
        obj::f(obj::kParameter) = static_cast<uint8_t>(obj::f(obj::kParameter) + 0x10);
        const uint16_t link = make_member(kChainLinkType, y);
        // Neighbouring links start in opposite directions: 1 for the first, 0 for the second, and
        // so on.
        obj::f(kAlternate) ^= 1;
        obj::at(link, obj::kDirection) = obj::f(kAlternate);
    } while (--obj::f(kLinksLeft) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_copy_position_to() {
    const uint32_t s = *reg_x.w;
    obj::set_at_w(s, obj::kX, obj::w(obj::kX));
    obj::set_at_w(s, obj::kY, obj::w(obj::kY));
}

void xr_obj_set_layer_flags() {
    // The low two bits of the placed x pick the layer, so this has to run before the object moves.
    // An x of 0x0122 gives layer 2 with flags 0x06 and 0xA0; 0x0120 gives layer 0 with 0x02 and
    // 0x80. Members share the spawner's position and so its layer.
    const uint8_t layer = obj::f(obj::kX) & 3;
    obj::f(kLayer) = layer;
    obj::f(obj::kDrawFlags) = layer != 0 ? 0x06 : 0x02;
    obj::f(obj::kRunFlags) = layer != 0 ? 0xA0 : 0x80;
}

void xr_obj_sway_step() {
    xr_obj_move_x_signed();
    // Starting the count at 8 and reloading it with 16 centres the swing on the starting place: 8
    // steps out, 16 back across, 16 out again.
    if (--obj::f(kSwayLeft) == 0) {
        obj::f(obj::kDirection) ^= 1;
        obj::f(kSwayLeft) = 16;
    }
}

void xr_obj_sway_chain_show() { set_params(0x22, 0x92); }

void xr_obj_sway_chain_link_start() {
    xr_obj_set_layer_flags();
    obj::f(kTail) = 0;
    obj::f(kLinks) = obj::f(obj::kParameter) & 0x0F;
    if ((obj::f(obj::kParameter) >> 4) == obj::f(kLinks)) obj::f(kTail) = 1;
    obj::f(kShown) = 0;
    obj::f(kFalling) = 0;
    obj::f(kSwayLeft) = 8;
    member_start_motion();
    if (obj::f(kTail) == 0) xr_obj_sway_chain_body_run();
    xr_obj_sway_chain_tail_run();
}

void xr_obj_sway_chain_body_run() {
    until_field(kShown);
    xr_obj_sway_chain_show();
    until_field(kFalling);
    while (obj::f(kFalling) != 0) {
        xr_obj_move_y();
        xr_obj_sway_step();
        next_frame();
    }
    for (;;) {
        xr_obj_sway_step();
        next_frame();
    }
}

void xr_obj_sway_chain_tail_run() {
    // Members clear their own shown field when they start, so the tail must not raise those fields
    // before the others have run their start.
    next_frame();
    obj::set_w(obj::kProbeTable, 0xCEB6 ^ 0x8000);
    obj::f(obj::kProbeEntry) = 0;
    // Picked once and kept, so the range does not change from one frame's test to the next.
    obj::f(kRangePick) = enemy::list_pick(8);
    for (;;) {
        *reg_a.w = obj::f(kRangePick);
        xr_obj_near_target_x();
        if (!cells::flag(kFlagC)) break;
        next_frame();
    }
    xr_obj_sway_chain_show();
    // The walk returns the head, which becomes the first member to drop.
    obj::set_w(kWorkOn, walk_to_head(kShown, true));
    wait_frames(enemy::list_pick(0x5C));
    sound_command(0x45);
    auto drop_next = [] {
        const uint32_t member = obj::w(kWorkOn);
        ++obj::at(member, kFalling);
        obj::set_w(kWorkOn, obj::at_w(member, kNext));
    };
    drop_next();
    wait_frames(16);
    // The links before the tail follow the head; the tail itself never falls. With 4 links, the
    // head falls for about 16 + 3 * 19 = 73 frames and links 1 to 3 for 57, 38 and 19, which
    // spaces them out. The upper bound stops a link count of 0, wrapped to 255, from running the
    // loop.
    for (uint8_t i = static_cast<uint8_t>(obj::f(kLinks) - 1); i != 0 && i < 0x10; --i) {
        drop_next();
        wait_frames(19);
    }
    // Clearing the fields in one pass ends every fall in the same frame, so the spacing is kept.
    walk_to_head(kFalling, false);
    for (;;) {
        next_frame();
        xr_obj_sway_step();
    }
}

void xr_obj_sway_chain_head_start() {
    xr_obj_set_layer_flags();
    xr_obj_init_hit_points();
    if (cells::b(enemy::kStageNumber) == 6) obj::f(obj::kHitPoints) = static_cast<uint8_t>(obj::f(obj::kHitPoints) + 12);
    // kShot is a word, so both of its bytes must be zero for the hook and the death routine to see
    // that no shot is held.
    for (uint32_t f : {kLanded, uint32_t{0x36}, kShot, kShot + 1, kSwaying, kShown, kFalling}) obj::f(f) = 0;
    set_params(0x22, 0x8C);
    obj::f(obj::kDirection) = 1;
    obj::f(obj::kFacing) = 0;
    until_field(kShown);
    set_params(0x22, 0x8E);
    while (obj::f(kFalling) == 0) {
        next_frame();
        xr_obj_tick_timer();
    }
    obj::f(kSwayLeft) = 8;
    member_start_motion();
    // From here the hook does the sideways sway, and the loop below only moves the head down.
    ++obj::f(kSwaying);
    while (obj::f(kFalling) != 0) {
        xr_obj_move_y();
        next_frame();
    }
    ++obj::f(kLanded);
    for (;;) {
        uint16_t shot = 0;
        xr_alloc_object_slot(shot);
        // With no free slot the head goes on swaying and tries again after the pause.
        if (!cells::flag(kFlagN)) {
            obj::f(obj::kDirection) = 0;
            obj::f(kRadius) = 1;
            obj::set_w(kShot, shot);
            const uint32_t link1 = obj::w(kNext);
            obj::set_w(kBaseX, obj::at_w(link1, obj::kX));
            obj::set_w(kBaseY, obj::at_w(link1, obj::kY) - 8);
            // The shot takes only the low three draw bits less one: 0x06 becomes 5 and 0x02
            // becomes 1.
            obj::at(shot, obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 7) - 1);
            obj::at(shot, obj::kRunFlags) = obj::f(obj::kRunFlags) & 0x30;
            *reg_a.w = kThrownShotType;
            *reg_x.w = shot;
            xr_init_spawned_object();
            // The orbit writes the head's position itself, so the hook's sway must be off until
            // the head is back.
            obj::f(kSwaying) = 0;
            obj::f(kRadiusStep) = 1;
            // The radius grows from 1 to 104 in 103 frames while the direction steps through 32
            // values, a little over three turns. The shot is moved after the head, so it stays on
            // it.
            do {
                next_frame();
                xr_obj_sway_chain_head_orbit_step();
                obj::set_at_w(shot, obj::kX, obj::w(obj::kX));
                obj::set_at_w(shot, obj::kY, obj::w(obj::kY));
            } while (obj::f(kRadius) < kFullRadius);
            ++obj::at(shot, kThrowFlag);
            obj::set_w(kShot, 0);  // thrown: no longer the head's to cancel
            // Adding 0xFF in 8 bits takes one off the radius each frame.
            obj::f(kRadiusStep) = 0xFF;
            do {
                next_frame();
                xr_obj_sway_chain_head_orbit_step();
            } while (obj::f(kRadius) != 1);
            ++obj::f(kSwaying);
            // The orbit used this field as an angle. The sway only flips its lowest bit, so it has
            // to be 0 or 1 again.
            obj::f(obj::kDirection) = 0;
        }
        wait_frames(enemy::list_pick(0xB2));
    }
}

void xr_obj_sway_chain_head_orbit_step() {
    xr_obj_tick_timer();
    // Each step is measured from the stored centre, not from the last place, so rounding does not
    // build up.
    obj::set_w(obj::kX, obj::w(kBaseX));
    obj::set_w(obj::kY, obj::w(kBaseY));
    obj::f(obj::kPosX) = 0;
    obj::f(obj::kPosY) = 0;
    obj::f(kRadius) = static_cast<uint8_t>(obj::f(kRadius) + obj::f(kRadiusStep));
    obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(obj::kDirection) + 1) & 31);
    *reg_a.w = obj::f(kRadius);
    *reg_x.w = 0x16;
    xr_obj_move_by_table();
}

void xr_obj_hit_test_and_take_damage() {
    xr_obj_hit_test_take_damage();
    xr_obj_take_damage();
}

void xr_obj_release_held_shot() {
    const uint32_t shot = obj::w(kShot);
    if (shot == 0) return;
    // The slot may have passed to another object since, so its state and type are checked before
    // the write.
    if (obj::at(shot, obj::kState) != 0 && obj::at(shot, obj::kType) == kThrownShotType && obj::at(shot, kThrowFlag) == 0)
        obj::at(shot, kThrowFlag) = 0xFF;
}

void xr_obj_sway_chain_head_hook() {
    // The timer is ticked here only while swaying, because the orbit step ticks it itself.
    if (obj::f(kSwaying) != 0) {
        xr_obj_sway_step();
        xr_obj_tick_timer();
    }
    if (on_players_layer()) {
        // Before landing the head destroys what hits it; after landing it takes the damage.
        if (obj::f(kLanded) == 0) {
            xr_obj_hit_test_kill_other();
        } else if (obj::f(kLanded) == 1) {
            xr_obj_hit_test_and_take_damage();
        }
        *reg_x.w = 1;
        xr_obj_touch_player();
    }
    if ((cells::b(enemy::kFrameCounter) & 7) == 0) {
        xr_obj_side_of_target();
        obj::f(obj::kFacing) = *reg_a.b;
    }
    const bool below = cells::w(enemy::kStageNumber) != 0 &&
                       obj::w(obj::kY) > static_cast<uint16_t>(cells::w(kScrollY) + 0x120);
    // The sign of the wrapped difference is the test: with scroll x at 0x0400, an x of 0x03C0
    // counts as behind and 0x03C1 does not.
    const bool behind = (static_cast<uint16_t>(cells::w(kScrollX) - 0x40 - obj::w(obj::kX)) & 0x8000) == 0;
    if (!below && !behind) return;
    // A shot still carried would wait for a flag that nobody is left to raise, so it is cancelled
    // before the chain goes.
    xr_obj_release_held_shot();
    *reg_a.w = obj::f(obj::kParameter);
    xr_obj_delete_chain();
}

void xr_obj_sway_chain_link_hook() {
    if (on_players_layer()) {
        xr_obj_hit_test_kill_other();
        *reg_x.w = 1;
        xr_obj_touch_player();
    }
    xr_obj_tick_timer();
}

void xr_obj_sway_chain_head_death() {
    xr_obj_release_held_shot();
    xr_obj_add_type_score();
    *reg_a.w = obj::f(obj::kParameter);
    *reg_x.w = 8;
    *reg_y.w = 8;
    xr_obj_kill_chain_staggered();
    xr_obj_burst_and_delete();
}

void xr_obj_sway_chain_link_death() {
    // In a dying link the falling field is read as a delay in frames before its burst.
    wait_frames(obj::f(kFalling));
    xr_obj_burst_and_delete();
}

void xr_obj_burst_and_delete() {
    sound_command(0x3B);
    set_params(0x20, 0x76);
    // This overwrites the link to the next member, so anything that follows the chain from here
    // must run first, as the head's death does.
    obj::f(kNext) = 31;
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (--obj::f(kNext) != 0);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
