/*
 * Runs a chain made of a head, six bodies and a controller, all of one type, which talk through
 * bytes written into each other's slots. The controller waits, picks and aims: it asks the head
 * for shots through kShotsPending and starts a strike through kActive, which the bodies hand on
 * along kPrevious. The head is held to the body nearest it by its hook, not by its task. At the
 * end kExplode travels from the controller along the same links to the builder, which waits for
 * it.
 */
#include "games/morevant/program/bosses/chain_creature/chain_creature.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

// Some bytes serve two roles: 0x36 and 0x37 are a body's home X but the head's saved state and
// frame count. kActive to kFrames lie side by side, so a word write to one also sets its
// neighbour.
constexpr uint32_t kState = 0x0F, kPrevious = 0x2D, kNext = 0x2F, kActive = 0x31, kShotsPending = 0x32,
                   kExplode = 0x33, kCounter = 0x34, kFrames = 0x35, kHomeX = 0x36, kHomeY = 0x38, kSaved = 0x36,
                   kSavedFrames = 0x37, kController = 0x3A, kParameterWord = 0x3C;
constexpr uint8_t kPuffType = 0x46;

uint8_t& state() { return obj::f(kState); }
uint32_t previous() { return obj::w(kPrevious); }
bool mirrored() { return (obj::f(kParameterWord) & 1) != 0; }
uint8_t stage() { return cells::b(enemy::kStageNumber); }

void script(uint8_t high, uint8_t low) {
    set_params(high, low);
    obj::f(obj::kGfxLoaded) = 0xFF;
}

void animation_event() {
    const uint8_t i = static_cast<uint8_t>(stage() - 7);
    *reg_a.w = cells::rom_b(0, kChainFrameAdjust + i);
    *reg_x.w = i;
    xr_obj_animation_event();
}

void set_home() {
    obj::set_w(kHomeX, obj::w(obj::kX));
    obj::set_w(kHomeY, obj::w(obj::kY));
}

void clear_velocities() {
    obj::set_l(obj::kVelX, 0);
    obj::set_l(obj::kVelY, 0);
}

// The previous link gets this segment's graphics word and is woken.
void wake_previous() {
    const uint32_t p = previous();
    obj::set_at_w(p, obj::kTileSlot, obj::w(obj::kTileSlot));
    // A word write clears kCounter along with kExplode; the next one sets kActive to 1 and
    // kShotsPending to 0.
    obj::set_at_w(p, kExplode, 0);
    obj::set_at_w(p, kActive, 1);
}

void step(uint8_t base) {
    *reg_a.w = base;
    xr_obj_step_by_table();
}

// The explosion of a body or the controller: the previous link next.
[[noreturn]] void explode() {
    // The signal goes on before the wait, so the next link can start its own end while this one
    // still counts its 31 frames.
    ++obj::at(previous(), kExplode);
    wait_frames(31);
    obj::f(obj::kSpawnPoint) = 4;
    *reg_a.w = kPuffType;
    xr_spawn_object();
    xr_obj_delete_and_exit();
}

// One frame's wait of a body or the controller: the explosion when asked.
void segment_wait() {
    next_frame();
    if (obj::f(kExplode) != 0) explode();
}

// One strike of a body runs through states 0 to 4: woken, 24 frames out, 31 held, back home, idle.
// States 6 and 7 are the shorter part that a link is pushed into by its neighbour. A handover
// writes the previous link's slot directly, over whatever state it is in.
void body_frame() {
    const uint32_t p = previous(), n = obj::w(kNext);
    switch (state()) {
        case 0:
            if (obj::f(kActive) == 0) return;
            // These four frames delay the handover below, so the bodies set out one after another.
            // kExplode is not looked at until they are over.
            wait_frames(4);
            obj::f(obj::kDrawFlags) |= 8;
            ++obj::at(p, kActive);
            obj::at(p, obj::kDirection) = obj::f(obj::kDirection);
            obj::f(kFrames) = 0x18;
            state() = 1;
            return;
        case 1:
            step(0x2A);
            if (--obj::f(kFrames) == 0) {
                obj::at(n, kActive) = 0;
                obj::at(p, kState) = 6;
                obj::f(kFrames) = 0x1F;
                state() = 2;
            }
            return;
        case 2:
            if (--obj::f(kFrames) == 0) {
                // Bit 0x10 turns the direction for the way back, as 0x05 to 0x15; one that already
                // has the bit stays as it is.
                obj::f(obj::kDirection) |= 0x10;
                obj::at(p, obj::kDirection) = obj::f(obj::kDirection);
                obj::f(kFrames) = 0x39;
                state() = 3;
            }
            return;
        case 3: {
            const bool done = --obj::f(kFrames) == 0;
            // The return ends when the count runs out or y passes above the home row, whichever is
            // first; the place is then set to home exactly, so small errors do not build up over
            // strikes.
            if (!done && obj::w(obj::kY) >= obj::w(kHomeY)) {
                step(0x28);
                return;
            }
            obj::set_w(obj::kX, obj::w(kHomeX));
            obj::set_w(obj::kY, obj::w(kHomeY));
            state() = 4;
            return;
        }
        case 4:
            obj::at(p, kState) = 4;
            obj::f(obj::kDrawFlags) &= 0xF7;
            obj::f(kActive) = 0;
            state() = 0;
            return;
        case 5:
            obj::at(p, kState) = 6;
            state() = 7;
            return;
        case 6:
            step(0x2A);
            obj::at(p, kState) = 6;
            obj::f(kFrames) = 0x1F;
            state() = 7;
            return;
        default:
            if (--obj::f(kFrames) == 0) {
                obj::at(p, obj::kDirection) = obj::f(obj::kDirection);
                obj::f(kFrames) = 0x7F;
                state() = 3;
            }
            return;
    }
}

// Bodies wake in turn, starting from the controller: each sleeps until its neighbour's
// wake_previous, then wakes the next.
[[noreturn]] void body_start() {
    while (obj::f(kActive) == 0) next_frame();
    set_params(0x22, 0x0A);
    obj::f(obj::kDrawFlags) |= 4;
    if (state() != 8) obj::f(obj::kRunFlags) |= 0xC0;
    wake_previous();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED68));
    set_home();
    clear_velocities();
    // The wake left kActive at 1; it must be 0 again before the loop, where it means a strike.
    obj::f(kActive) = obj::f(kShotsPending) = obj::f(kFrames) = 0;
    obj::f(obj::kDrawFlags) &= 0xF7;
    if (mirrored()) ++obj::f(obj::kFacing);
    for (;;) {
        segment_wait();
        body_frame();
    }
}

void controller_waits(uint32_t frames) {
    // Waiting through segment_wait keeps the explosion signal answered within a frame even in a
    // long pause.
    for (uint32_t i = 0; i < frames; ++i) segment_wait();
}

[[noreturn]] void controller_start() {
    wait_frames(2);
    set_params(0x22, 0x0A);
    obj::f(obj::kDrawFlags) |= 5;
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED68));
    obj::set_w(obj::kTileSlot, cells::w(enemy::kStageNumber) == 8 ? 0x1CE : 0x12E);
    set_home();
    clear_velocities();
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kActive) = obj::f(kShotsPending) = obj::f(kFrames) = obj::f(kExplode) = 0;
    xr_obj_tick_timer();
    animation_event();
    wake_previous();
    if (mirrored()) ++obj::f(obj::kFacing);
    const uint32_t head = obj::w(kNext);
    for (;;) {
        do {
            segment_wait();
            *reg_a.w = 0x38;
            xr_obj_in_target_box();
        } while (cells::flag(kFlagC));
        if ((obj::f(kParameterWord) & 2) != 0 && boss::random_pick(kChainVolleyPicks) != 0) {
            obj::f(kFrames) = boss::random_pick(kChainVolleyLengths);
            // A pick of n gives n + 1 rounds, as the loop ends when the count passes below 0: 2,
            // 1, 0, then 0xFF.
            do {
                ++obj::at(head, kShotsPending);
                obj::f(kCounter) = 0x5F;
                // 95 frames a round leave the head time for its 31-frame wait and the 16 frames
                // after the shot.
                controller_waits(95);
                --obj::f(kFrames);
            } while ((obj::f(kFrames) & 0x80) == 0);
        }
        obj::f(kFrames) = boss::random_pick(kChainPauses);
        controller_waits(obj::f(kFrames));
        const uint8_t a = static_cast<uint8_t>(xr_obj_aim_at_slot0() & 0x1F);
        const uint8_t d = cells::rom_b(0, (mirrored() ? kChainDirectionsMirrored : kChainDirections) + a);
        obj::f(obj::kDirection) = d;
        // Direction first, kActive four frames later: the body starts with the direction it finds
        // and copies it to the link before it.
        obj::at(previous(), obj::kDirection) = d;
        controller_waits(4);
        ++obj::at(previous(), kActive);
        ++obj::at(head, kActive);
        controller_waits(127);
        obj::at(head, kActive) = 0;
    }
}

bool player_left_behind() {
    const uint16_t x = obj::w(obj::kX), px = cells::w(kPlayerX);
    // The sums wrap at 16 bits. With the head at x 512 the player counts as past it from 865 on
    // stage 8, and from 753 elsewhere.
    if (cells::w(enemy::kStageNumber) == 8)
        return static_cast<uint16_t>(x + 0x160) < px || static_cast<uint16_t>(cells::w(kPlayerY) + 0xE0) < obj::w(obj::kY);
    return static_cast<uint16_t>(x + 0xF0) < px;
}

void spawn(uint8_t type) {
    *reg_a.w = type;
    xr_spawn_object();
}

[[noreturn]] void head_loop() {
    for (;;) {
        next_frame();
        if (player_left_behind()) {
            ++obj::at(obj::w(kController), kExplode);
            ++cells::b(kCreaturesGone);
            xr_obj_delete_and_exit();
        }
        switch (state()) {
            case 0:
                script(0x21, 0xEC);
                state() = 1;
                break;
            case 1:
                if (obj::f(kShotsPending) != 0) {
                    script(0x21, 0xCA);
                    obj::f(obj::kSpawnPoint) = 0x4E;
                    wait_frames(31);
                    spawn(kChainShotType);
                    obj::f(kFrames) = 0x10;
                    state() = 2;
                } else if (obj::f(kActive) != 0) {
                    script(0x21, 0xFC);
                    state() = 4;
                }
                break;
            case 2:
                if (--obj::f(kFrames) == 0) {
                    obj::f(kShotsPending) = 0;
                    state() = 0;
                }
                break;
            case 3:
                if (--obj::f(kCounter) == 0) {
                    state() = 0;
                } else {
                    sound_command(0x4C);
                    spawn(kChainShotType);
                    obj::f(kFrames) = 0x30;
                    state() = 2;
                }
                break;
            case 4:
                script(0x21, 0xFC);
                obj::f(kActive) = 2;
                obj::f(kFrames) = 0x7F;
                state() = 5;
                break;
            case 5:
                // The controller clears kActive after 127 frames and the head counts 127 itself,
                // so the strike ends at whichever comes first.
                if (obj::f(kActive) == 0 || --obj::f(kFrames) == 0) state() = 0;
                break;
            default:
                if (--obj::f(kFrames) == 0) {
                    script(0x21, 0xFC);
                    xr_obj_tick_timer();
                    animation_event();
                    obj::f(kFrames) = obj::f(kSavedFrames);
                    state() = obj::f(kSaved);
                }
                break;
        }
    }
}

[[noreturn]] void head_start() {
    if (stage() == 7) {
        obj::set_w(obj::kTileSlot, 0x120);
    } else {
        *reg_a.w = 0;
        xr_obj_take_pool_entry();
    }
    set_params(0x21, 0xEC);
    obj::f(obj::kDrawFlags) |= 1;
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED40));
    clear_velocities();
    set_home();
    obj::f(kExplode) = 0;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kActive) = obj::f(kShotsPending) = 0;
    xr_obj_init_hit_points();
    if (mirrored()) {
        ++obj::f(obj::kFacing);
        const uint32_t n = obj::w(kNext);
        obj::set_w(obj::kX, obj::at_w(n, obj::kX));
        obj::set_w(obj::kY, obj::at_w(n, obj::kY));
    }
    head_loop();
}

[[noreturn]] void head_death() {
    // Hit points left mean a wound: 22 frames in state 6, then back to the saved state. A head
    // already in state 6 is not saved again, or 6 would overwrite the state to return to.
    if (obj::f(obj::kHitPoints) != 0) {
        if (state() != 6 && obj::f(kShotsPending) == 0) {
            script(0x22, 0x0E);
            obj::f(kSaved) = state();
            obj::f(kSavedFrames) = obj::f(kFrames);
            obj::f(kFrames) = 0x16;
            state() = 6;
        }
        xr_obj_activate();
        head_loop();
    }
    ++obj::f(kExplode);
    ++obj::at(obj::w(kController), kExplode);
    if (++cells::b(kCreaturesGone) == 5) spawn(kBlockAnimatorType);
    xr_obj_burst_then_award();
}

bool is_head() { return obj::f(obj::kParameter) == 0 || obj::f(obj::kParameter) == 2; }

}  // namespace

void xr_obj_chain_builder_start() {
    obj::f(kParameterWord) = obj::f(obj::kParameter);
    // The byte is free once saved: the build uses it to give each segment its role, 1 for a body,
    // 4 for the controller, 0 for the head.
    obj::f(obj::kParameter) = 0;
    cells::set_w(0x0036, obj::w(obj::kX));
    cells::set_w(0x0038, obj::w(obj::kY));
    cells::set_w(0x1EBD, 0);
    uint16_t y = 0;
    do next_frame();
    while (!boss::reserve_sorted(0x10, y));
    *reg_y.w = y;
    xr_obj_chain_build();
    do next_frame();
    while (obj::f(kExplode) == 0);
    xr_obj_delete_and_exit();
}

void xr_obj_chain_builder_death() {
    ++cells::b(kCreaturesGone);
    obj::f(kExplode) = 0;
    xr_obj_delete_and_exit();
}

void xr_obj_chain_build() {
    // Entries are words, taken from the high end down: with y 4 the bodies get 0x14 to 0x0A, the
    // controller 0x08 and the head 0x06.
    uint16_t cursor = static_cast<uint16_t>(*reg_y.w + 0x10);
    auto take = [&cursor] {
        const uint16_t s = cells::w(enemy::kFreeListBase + cursor);
        cursor = static_cast<uint16_t>(cursor - 2);
        *reg_a.w = kChainSegmentType;
        *reg_x.w = s;
        *reg_y.w = cursor;
        xr_init_linked_object();
        obj::set_at_w(s, obj::kX, obj::w(obj::kX));
        obj::set_at_w(s, obj::kY, obj::w(obj::kY));
        obj::set_at_w(s, obj::kTimer, 0);
        obj::set_at_w(s, kParameterWord, obj::w(kParameterWord));
        return s;
    };
    ++obj::f(obj::kParameter);
    state() = 6;
    // The first body's previous link is the builder itself, which is how kExplode reaches the wait
    // in xr_obj_chain_builder_start.
    uint32_t prev = *reg_d;
    for (int i = 0; i < 6; ++i) {
        const uint32_t s = take();
        obj::set_at_w(s, kPrevious, prev);
        obj::set_at_w(s, kActive, 0);
        prev = s;
        --state();
    }
    // Holds the sixth body for the moment, not the controller; the head takes it as its kNext
    // below.
    obj::set_w(kController, prev);
    obj::f(obj::kParameter) = 4;
    const uint32_t controller = take();
    obj::set_at_w(controller, kPrevious, prev);
    obj::set_at_w(controller, kActive, 0);
    obj::set_w(kCounter, controller);
    obj::f(obj::kParameter) = 0;
    const uint32_t head = take();
    obj::set_at_w(head, kNext, obj::w(kController));
    obj::set_at_w(head, kController, controller);
    obj::set_at_w(controller, kNext, head);
    obj::f(kExplode) = 0;
}

void xr_obj_chain_segment() {
    // A picks the role: 0 starts the segment, 1 is the per-frame check, 2 the death. It is read
    // first because the calls below load new register values.
    const uint8_t entry = *reg_a.b;
    if (entry == 1) {
        *reg_x.w = 1;
        xr_obj_touch_player();
        if (obj::f(obj::kParameter) == 0) {
            xr_obj_chain_head_hook();
        } else {
            *reg_a.w = obj::f(obj::kParameter);
            xr_obj_hit_test_kill_other();
        }
        return;
    }
    if (entry == 2) {
        if (is_head()) head_death();
        // Another segment killed from outside: it explodes as in the
        // creature's end, passing the end down the chain.
        explode();
    }
    state() = 0;
    if (is_head()) head_start();
    if (obj::f(obj::kParameter) < 4) body_start();
    controller_start();
}

void xr_obj_chain_head_hook() {
    // Following the sixth body here, each time the hook runs, is what moves the head in a strike;
    // head_loop does not change its position.
    const uint32_t n = obj::w(kNext);
    obj::set_w(obj::kX, obj::at_w(n, obj::kX));
    obj::set_w(obj::kY, obj::at_w(n, obj::kY));
    // State 5 holds the animation still and does not renew run flag 0x40.
    if (state() != 5) {
        obj::f(obj::kRunFlags) |= 0x40;
        xr_obj_tick_timer();
        animation_event();
    }
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
}

}  // namespace morevant
