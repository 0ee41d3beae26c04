// The segmented boss's body: its entry (the approach, the descent and the
// landing), its mode machine (rise, flight, hover, arm strike, crawler drop)
// and its end.
#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/crawler/boss_crawler.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/bosses/segmented/segmented_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace segmented;

// Body fields.
constexpr uint32_t kTurnBit = 0x07, kMode = 0x0F, kFlightTime = 0x33, kHovers = 0x35, kFlights = 0x36,
                   kSwingBack = 0x37, kPattern = 0x38, kFlightFrames = 0x39, kDropCounter = 0x3A;
// run_mode has no case for this value, so setting it halts the mode machine.
constexpr uint8_t kEndMode = 12;
constexpr uint16_t kFlightLeft = 0x12B0, kFlightRight = 0x1380;
constexpr uint8_t kExplosionBurst = 112, kCrawlerLimit = 4;

void publish() { xr_obj_publish_position(); }
uint8_t& mode() { return obj::f(kMode); }

// The product is kept as a word because it outgrows a byte from a pick of 5 on: 5 * 63 = 315
// frames. The entry loop counts it down by one per frame in mode 3.
void set_flight_time() { obj::set_w(kFlightTime, pick(kFlightTimes) * 0x3F); }

// Swings the direction between 22 and 10, one step a call. From the starting 21 it falls to 10,
// stands there for the one call that flips kSwingBack, climbs to 22 and turns down again.
void turn_arc_a() {
    uint8_t& d = obj::f(obj::kDirection);
    if (obj::f(kSwingBack) == 0) {
        if (d == 10) {
            obj::f(kSwingBack) = 1;
        } else if (d != 0) {
            --d;
        } else {
            ++d;
        }
    } else if (d == 22) {
        obj::f(kSwingBack) = 0;
        --d;
    } else {
        ++d;
    }
}

// The same kind of swing across the wrap of the 32 directions: up from 26 through 31 and 0 to 6,
// then back down through 0 and 31.
void turn_arc_b() {
    uint8_t& d = obj::f(obj::kDirection);
    if (obj::f(kSwingBack) == 0) {
        if (d == 6) {
            obj::f(kSwingBack) = 1;
        } else {
            d = static_cast<uint8_t>((d + 1) & 31);
        }
    } else if (d == 26) {
        obj::f(kSwingBack) = 0;
        --d;
    } else {
        d = d == 0 ? 31 : static_cast<uint8_t>(d - 1);
    }
}

void fly() {
    // Bit 2 of the frame count changes every four frames, and kTurnBit holds its last value, so
    // the direction turns one step on frames 4, 8, 12 and so on, while the body moves every frame.
    const uint8_t b = obj::f(kFlightFrames) & 4;
    if (b != obj::f(kTurnBit)) {
        obj::f(kTurnBit) = b;
        if (obj::f(kPattern) == 0) {
            turn_arc_a();
        } else {
            turn_arc_b();
        }
    }
    *reg_a.w = 0x1A;
    xr_obj_step_by_table();
    const uint16_t x = obj::w(obj::kX);
    if (x < kFlightLeft || x >= kFlightRight) {
        obj::set_w(obj::kX, x < kFlightLeft ? kFlightLeft : kFlightRight);
        // Reaching a side ends the flight early. The count of 4 makes next_flight change to the
        // other arc instead of picking one at random.
        obj::f(kFlights) = 4;
        mode() = 4;
    } else {
        ++obj::f(kFlightFrames);
    }
    publish();
}

void choose_hover() {
    // The flight is over, so its time field now holds the number of bobs for hover(), in the low
    // byte only.
    obj::f(kFlightTime) = pick(kBobCycles);
    // At most three hovers come in a row. After that, or when the pick isn't 0, the count is
    // cleared and mode 7 starts an arm strike.
    if (pick(kHoverPicks) == 0 && obj::f(kHovers) < 3) {
        ++obj::f(kHovers);
        mode() = 5;
        publish();
        cells::set_w(kHoverCentre, obj::w(obj::kPosY));
        cells::set_w(kHoverPhase, 0);
    } else {
        obj::f(kHovers) = 0;
        mode() = 7;
        publish();
    }
}

void hover() {
    uint8_t& phase = cells::b(kHoverPhase);
    phase = static_cast<uint8_t>((phase + 1) & 0x1F);
    // A bob takes 32 frames, and the count drops only when the phase comes round to 0, so two bobs
    // last 64 frames.
    if (phase == 0 && --obj::f(kFlightTime) == 0) {
        // Puts the height back to the centre, so that no part of the bob is carried into the next
        // flight.
        obj::set_w(obj::kPosY, cells::w(kHoverCentre));
        mode() = 6;
        return;
    }
    obj::set_w(obj::kPosY, cells::w(kHoverCentre) + cells::rom_w(0, kHoverOffsets + 2u * phase));
    publish();
}

// Chooses the arc of the next flight. Up to three more flights after the first are left to the
// random pick; with the count at 4 the other arc is forced and the count starts over, this flight
// being its first.
void next_flight() {
    uint8_t old = obj::f(kPattern);
    bool turn = true;
    if (obj::f(kFlights) < 4) {
        obj::f(kPattern) = pick(kFlightPatterns);
        turn = obj::f(kPattern) != old;
    } else {
        obj::f(kFlights) = 0;
        obj::f(kPattern) ^= 1;
    }
    // The two arcs use different ranges of directions, so on a change the current direction is
    // translated by table into one that fits the new arc.
    if (turn) {
        uint8_t& d = obj::f(obj::kDirection);
        if (old == 0) {
            d = cells::rom_b(0, kTurnsFromArcA + d);
        } else {
            // The second arc's directions lie on both sides of the wrap. Those from 0x18 up are
            // moved down by 0x13 to follow the low ones in the table: 26 reads entry 7 and 31
            // entry 12, after 0 to 6.
            d = cells::rom_b(0, kTurnsFromArcB + (d >= 0x18 ? d - 0x13 : d));
        }
    }
    ++obj::f(kFlights);
    set_flight_time();
    mode() = 3;
    publish();
}

void order(uint32_t slot, uint8_t value) { obj::at(slot, kOrder) = value; }

// Waits out the attack that the body's own order names. Order 2 lasts until the segments clear
// kArmStrike. Order 3 counts down to the crawler, then becomes 4, which gives the tip 16 more
// frames before it is released.
void attack_step() {
    switch (obj::f(kOrder)) {
        case 1:
            if (obj::at(slot_in(kGuardSlot), kOrder) == 0) {
                mode() = 6;
                publish();
            }
            break;
        case 2:
            if (cells::b(kArmStrike) == 0) {
                order(slot_in(kArmTipSlot), 0);
                mode() = 6;
            }
            break;
        case 3:
            if (--obj::f(kCount) == 0) {
                obj::f(kCount) = 0x10;
                ++obj::f(kOrder);
                *reg_a.w = kCrawlerType;
                xr_spawn_object();
                // Only a crawler made is counted among the living.
                if (!cells::flag(kFlagN)) ++cells::b(kCrawlersAlive);
            }
            break;
        case 4:
        case 5:
            if (--obj::f(kCount) == 0) {
                order(slot_in(kArmTipSlot), 0);
                mode() = 6;
            }
            break;
        default: break;
    }
}

// Runs the current mode for one frame, called from xr_boss_body_frame. The loop in
// xr_boss_body_entry works on the same mode byte: it ends flights and cuts in with mode 8, so a
// change to the modes must take both into account.
void run_mode() {
    switch (mode()) {
        case 0:
            obj::f(kTurnBit) = 0;
            obj::f(kFlightFrames) = 0;
            // The three bytes, low one first, make 0xFFFF50, which is minus 0xB0: a slow rise.
            obj::f(obj::kVelY) = 0x50;
            obj::f(obj::kVelY + 1) = 0xFF;
            obj::f(obj::kVelY + 2) = 0xFF;
            obj::f(kCount) = 0x60;
            mode() = 1;
            publish();
            break;
        case 1:
            xr_obj_move_y();
            // Fourteen frames into the rise the tip can be hit again, after being shut off since
            // the descent, and the guard is freed from its landing order.
            if (obj::f(kCount) == 0x52) {
                obj::at(slot_in(kArmTipSlot), kTestsOff) = 0;
                order(slot_in(kGuardSlot), 0);
            }
            if (--obj::f(kCount) == 0) {
                obj::f(kSwingBack) = 0;
                obj::f(kPattern) = 0;
                // Direction 21 with kSwingBack at 0 lies inside the first arc's range, which
                // turn_arc_a needs to swing as meant.
                obj::f(obj::kDirection) = 0x15;
                mode() = 2;
            }
            publish();
            break;
        case 2:
            set_flight_time();
            mode() = 3;
            publish();
            break;
        case 3: fly(); break;
        case 4: choose_hover(); break;
        case 5: hover(); break;
        case 6: next_flight(); break;
        case 7:
            cells::b(kStrikeDirection) = cells::rom_b(0, kStrikeDirections + (xr_obj_aim_at_slot0() & 0xFF));
            // Set before the last segment gets its order, because attack_step takes a 0 here as
            // the end of the strike.
            cells::b(kArmStrike) = 2;
            order(slot_in(kLastSegmentSlot), 2);
            order(*reg_d, 2);
            order(slot_in(kArmTipSlot), 2);
            mode() = 10;
            break;
        case 8:
            // With four crawlers alive the drop is given up and the next flight starts.
            if (cells::b(kCrawlersAlive) == kCrawlerLimit) {
                mode() = 6;
            } else if (--obj::f(kCount) == 0) {
                mode() = 9;
            }
            break;
        case 9:
            order(*reg_d, 3);
            order(slot_in(kArmTipSlot), 3);
            obj::f(kCount) = 0x20;
            mode() = 10;
            break;
        case 10: attack_step(); break;
        default: break;
    }
}

}  // namespace

void xr_boss_body_init() {
    obj::f(kTestsOff) = 0;
    cells::b(kArmTipDestroyed) = 0;
    obj::f(obj::kBoxClass) = 0x28;
    set_params(0x21, 0xFE);
    obj::set_w(obj::kProbeTable, 0x4A1D);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kBodySprites));
    obj::set_w(obj::kTileSlot, 0x0100);
    obj::set_w(obj::kX, 0x13C0);
    obj::set_w(obj::kY, 0x0038);
    // The longest wait for the player, 256 frames; the entry loop counts it down and starts the
    // descent at 0 even if nobody has come near.
    obj::set_w(kCount, 0x0100);
    obj::f(obj::kDrawFlags) |= 0x03;
    obj::f(obj::kProbeEntry) = 0;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) |= 0x40;
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

// Brings the boss in and then keeps its clocks. Position is published before each next_frame of
// the descent, so the parts that follow it move along. The mode fields are set only after the
// landing, and the final loop doesn't return.
void xr_boss_body_entry() {
    xr_boss_body_init();
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        if (cells::w(kPlayerX) >= kBossApproachX) break;
        obj::set_w(kCount, obj::w(kCount) - 1u);
        if (obj::w(kCount) == 0) break;
    }
    *reg_a.w = 0x1F;
    xr_obj_set_motion_from_table();
    ++obj::f(obj::kDirection);
    // The tip takes no hits during the descent and landing; run_mode turns its tests on again in
    // mode 1.
    ++obj::at(slot_in(kArmTipSlot), kTestsOff);
    for (obj::f(kCount) = 48; obj::f(kCount) != 0; --obj::f(kCount)) {
        publish();
        next_frame();
        xr_obj_accel_y_and_move();
    }
    // Given only after the first 48 frames of the descent; the guard holds this order until the
    // rise.
    order(slot_in(kGuardSlot), 2);
    // Falls until the map probe clears the Z flag, so the landing height comes from the map and
    // not from a frame count.
    do {
        publish();
        next_frame();
        xr_obj_accel_y_and_move();
        xr_obj_map_probe();
    } while (cells::flag(kFlagZ));
    publish();
    wait_frames(32);
    publish();
    obj::f(obj::kRunFlags) |= 0x90;
    mode() = 0;
    xr_obj_init_hit_points();
    cells::b(kCrawlersAlive) = 0;
    obj::f(kPattern) = 0;
    obj::f(kDropCounter) = 0;
    obj::f(kOrder) = 0;
    obj::set_w(kFlightTime, 1);
    for (;;) {
        next_frame();
        // The rise is left alone: neither the flight time nor the drop counter moves in mode 1.
        if (mode() == 1) continue;
        if (mode() == 3) {
            obj::set_w(kFlightTime, obj::w(kFlightTime) - 1u);
            if (obj::w(kFlightTime) == 0) {
                mode() = 4;
                continue;
            }
        }
        // The counter is a byte, so it meets 0x80 once in 256 counted frames. If the pick is 0 or
        // the last segment is still under orders at that moment, the chance passes and the next
        // comes 256 counts later.
        if (++obj::f(kDropCounter) == 0x80 && pick(kFlightPatterns) != 0 &&
            obj::at(slot_in(kLastSegmentSlot), kOrder) == 0) {
            obj::f(kCount) = 32;
            mode() = 8;
        }
    }
}

void xr_boss_body_frame() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    if (obj::f(kTestsOff) == 0) {
        *reg_x.w = 1;
        xr_obj_touch_player();
    }
    run_mode();
}

void xr_boss_body_end_start() {
    // The mode must change first of all: the frame routine calls run_mode even with the tests off,
    // and an attack could otherwise go on during the end.
    mode() = kEndMode;
    ++obj::f(kTestsOff);
    sound_command(0x10);
    for (uint32_t cell : {kGuardSlot, kCoverSlot}) {
        const uint32_t s = slot_in(cell);
        obj::at(s, obj::kDrawFlags) |= 0x10;
        ++obj::at(s, kTestsOff);
    }
    obj::f(obj::kDrawFlags) |= 0x10;
    *reg_a.w = kExplosionBurst;
    xr_spawn_object();
    obj::f(kCount) = 0x77;
}

void xr_boss_body_end() {
    xr_boss_body_end_start();
    do {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
    } while (--obj::f(kCount) != 0);
    obj::f(obj::kSpawnPoint) = 0x72;
    boss::send_goal_token();
    // The guard and the cover aren't on the chain of links that carries the end from the tip to
    // the body, so the body shuts them off here and deletes them itself in xr_boss_body_end.
    for (uint32_t cell : {kGuardSlot, kCoverSlot}) {
        *reg_a.w = slot_in(cell);
        xr_delete_object_at();
    }
    ++cells::b(boss::kBossesDefeated);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
