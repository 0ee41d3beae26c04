// The stage scripting objects of list D (stage_scripts.h).
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

namespace {

// Runs a stage's scripted events as four state machines on the routine byte. The wave script and
// the ambush spawner walk fixed-size records through a pointer kept in their own slot, and fill
// new slots through `slot_take` and `slot_place`. The section transition waits until the players
// can be moved, then does the whole change in one call that also resets the object pools. The
// low-time indicator follows the stage timer's count and turns into the time-over sequence at
// zero. The handlers put A0 back to their own slot before they return.
constexpr uint16_t kCrateType = 32;
constexpr uint8_t kFadeAllBanks = 15;
constexpr uint8_t kFadeTaskSlot = 16;

// Capped at 3 because the scripts hold data for one, two and three players. Callers index with the
// result minus 1, so they must deal with 0 first.
int players_or_none() {
    const int n = active_players();
    return n > 3 ? 3 : n;
}

// ---- Type 12, the wave script ----------------------------------------------------------

void wave_run(const StageObject& o) {
    // One call can use up several records, so a camera that has passed several triggers at once
    // still gets their crates. The loop stops at the first trigger ahead of the camera; a negative
    // or unreadable record ends the object.
    for (;;) {
        const uint32_t r = o.l(wave_script_obj::record);
        const int16_t trigger = readable(r, 32) ? static_cast<int16_t>(m68k_read_w(r)) : -1;
        if (trigger < 0) {
            o.free_own_half();
            return;
        }
        if (trigger > camera_x()) return;
        const int n = players_or_none();
        // With no active player the record is left in place and tried again on the next call.
        if (n == 0) return;
        // A record is 32 bytes: the trigger word and three entries of 10 bytes, one for each
        // player count. Two players read the entry at +12.
        const uint32_t entry = r + 2 + 10u * static_cast<uint32_t>(n - 1);
        const int16_t kind = static_cast<int16_t>(m68k_read_w(entry));
        // A negative kind places nothing for this player count, but the record still counts as
        // done.
        if (kind >= 0) {
            const uint32_t crate = slot_take(obj_alloc_d_low, obj_alloc_d_high);
            if (crate != 0) {
                obj_set_b(crate, obj::active, 1);
                obj_set_w(crate, obj::type, kCrateType);
                obj_set_b(crate, 54, static_cast<uint8_t>(kind));
                obj_set_w(crate, 72, m68k_read_w(entry + 2));
                obj_set_l(crate, obj::y, 0);
                slot_place(crate, static_cast<int16_t>(camera_x() + static_cast<int16_t>(m68k_read_w(entry + 4))), 0,
                           static_cast<int16_t>(m68k_read_w(entry + 6)));
            }
        }
        // Reached without a crate too: when no slot was free, the script moves on and does not try
        // that crate again.
        o.set_l(wave_script_obj::record, r + 32);
    }
}

// ---- Type 16, the ambush spawner -------------------------------------------------------

void camera_lock_test(const StageObject& o) {
    // The signed 16-bit difference drops to 0 or below once the camera reaches the trigger:
    // trigger 1000 with the camera at 1003 gives -3 and locks.
    if (a5_b(kCameraMode) != 1 && static_cast<int16_t>(o.w(ambush::trigger) - camera_x()) <= 0)
        a5_wb(kCameraMode, 1);
}

// The allocators of a record's list word: list A and D upper half first.
uint32_t ambush_slot(int16_t list) {
    // A list word other than 0 or 1 takes list F, which has no second allocator to fall back on.
    if (list == 0) return slot_take(obj_alloc_a_high, obj_alloc_a_low);
    if (list == 1) return slot_take(obj_alloc_d_high, obj_alloc_d_low);
    return slot_take(obj_alloc_f, nullptr);
}

void ambush_run(const StageObject& o) {
    // Tested before the early returns below, so neither a freeze nor a full field holds back the
    // camera lock.
    camera_lock_test(o);
    if (a5_b(kFreezeByte) != 0) return;
    // Spawning goes on while `alive` is at most `limit`, so the starting limit of 1 still lets a
    // second object in. This function just raises `alive`.
    if (o.ws(ambush::alive) > o.ws(ambush::limit)) return;
    // A delay that reaches 0 here lets the spawn run in the same call.
    if (o.w(ambush::delay) != 0) {
        o.set_w(ambush::delay, o.w(ambush::delay) - 1);
        if (o.w(ambush::delay) != 0) return;
    }
    for (;;) {
        // Set before the slot is taken: if none is free, the function returns with this delay and
        // the same record, which is tried again 16 calls later. A successful spawn replaces it
        // with the record's own delay.
        o.set_w(ambush::delay, ambush::kRetryFrames);
        const uint32_t r = o.l(ambush::record);
        // The two extra bytes cover the first word of the next record, which is read after the
        // spawn to see whether the script has ended.
        if (!readable(r, 18 + 2) || static_cast<int16_t>(m68k_read_w(r)) < 0) {
            o.set_b(obj::routine, 4);
            return;
        }
        const uint32_t slot = ambush_slot(static_cast<int16_t>(m68k_read_w(r)));
        if (slot == 0) return;
        o.set_w(ambush::alive, o.w(ambush::alive) + 1);
        obj_set_b(slot, obj::active, 1);
        obj_set_w(slot, obj::type, m68k_read_w(r + 2));
        obj_set_b(slot, 54, m68k_read_w(r + 4) & 0xFF);
        obj_set_w(slot, 72, m68k_read_w(r + 6));
        // X and Z are relative to the camera, while Y is taken from the record as it stands.
        slot_place(slot, static_cast<int16_t>(m68k_read_w(r + 8) + camera_x()), static_cast<int16_t>(m68k_read_w(r + 10)),
                   static_cast<int16_t>(m68k_read_w(r + 12) + camera_y()));
        // The child keeps its spawner's address at +88.
        obj_set_l(slot, 88, o.at());
        o.set_w(ambush::delay, m68k_read_w(r + 14));
        o.set_w(ambush::limit, m68k_read_w(r + 16));
        o.set_l(ambush::record, r + 18);
        if (static_cast<int16_t>(m68k_read_w(r + 18)) < 0) {
            o.set_b(obj::routine, 4);
            return;
        }
        // A delay of 0 spawns the next record in this same call. Records with delays 0, 0 and 60
        // appear together, then the script pauses for 60 calls; the limit is not tested again
        // inside such a group.
        if (o.w(ambush::delay) != 0) return;
    }
}

void ambush_release(const StageObject& o) {
    // A delay of 0 on entry releases the camera at once; otherwise the call that brings it to 0
    // does.
    if (o.w(ambush::delay) != 0) o.set_w(ambush::delay, o.w(ambush::delay) - 1);
    if (o.w(ambush::delay) != 0) return;
    a5_wb(kCameraMode, 0);
    o.free_own_half();
}

// ---- Type 20, the section transition ---------------------------------------------------

uint32_t player_at(int p) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + p * kPlayerRecordBytes)); }

// The wait: true when every active player moves freely (routine 2, sub-state
// 0 to 11: the two bytes read as one value in the 68000's order).
bool section_may_start(const StageObject& o) {
    // The call that brings the wait to 0 still refuses, so with a wait of 120 the players are
    // first tested on call 121.
    if (o.w(section::wait) != 0) {
        o.set_w(section::wait, o.w(section::wait) - 1);
        return false;
    }
    if (a5_b(kFreezeByte) != 0 || active_players() == 0) return false;
    uint8_t marked = 0;
    for (int p = 0; p < kPlayerCount; ++p) {
        const uint32_t r = player_at(p);
        if (obj_b(r, obj::active) == 0) continue;
        const uint16_t state = static_cast<uint16_t>(obj_b(r, obj::routine) << 8 | obj_b(r, obj::sub_state));
        // One active player outside the range holds the transition back for everyone, and
        // `players` is then not written.
        if (state < 0x200 || state > 0x20B) return false;
        marked = static_cast<uint8_t>(marked | 1u << p);
    }
    o.set_b(section::players, marked);
    // Row 1 also waits for the camera to reach its X limit; the other rows start wherever the
    // camera is.
    return !(o.b(section::row) == 1 && camera_x() < section::kRow1CameraX);
}

void section_change(const StageObject& o) {
    o.set_b(obj::routine, 2);
    a5_wb(kThiefPresent, 0);
    a5_wb(kThiefCount, 0);
    // The freeze and hidden bytes are raised before the fade and dropped at the very end, so code
    // run by the calls in between sees both set.
    a5_wb(kFreezeByte, 255);
    a5_wb(kPlayersHidden, 1);
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, kFadeAllBanks);
    o.call(palette_fade_out16);

    const uint8_t row = o.b(section::row);
    const uint32_t s = section_row(row);
    const uint8_t marked = o.b(section::players);
    for (int p = 0; p < kPlayerCount; ++p) {
        // Just the players marked by `section_may_start` are moved, so an inactive record stays
        // untouched.
        if ((marked & 1u << p) == 0) continue;
        const uint32_t r = player_at(p);
        // The row holds an X and a Z word for each player, then the camera words from +12. The
        // second player's pair is at +4 and +6.
        obj_set_w(r, obj::x_pixel, m68k_read_w(s + 4u * p));
        obj_set_w(r, obj::z_pixel, m68k_read_w(s + 4u * p + 2));
        obj_set_b(r, obj::routine, 2);
        obj_set_b(r, obj::sub_state, 0);
        obj_set_b(r, obj::flip, 0);
        obj_set_l(r, obj::y, 0);
        // Speeds are cleared along with the state, so no movement carries over into the new
        // section.
        obj_set_l(r, obj::vx, 0);
        obj_set_l(r, obj::vy, 0);
        obj_set_l(r, obj::vz, 0);
    }
    a5_ww(kCameraX, m68k_read_w(s + 12));
    a5_ww(kCameraY, m68k_read_w(s + 14));
    a5_ww(kCamera2X, m68k_read_w(s + 16));
    a5_ww(kCamera2Y, m68k_read_w(s + 18));
    a5_wb(kSpawnHalt, 0);

    if (row == 0) o.sound(11);
    if (row == 1) o.sound(10);
    const uint16_t number = m68k_read_w(s + 20);
    o.set_w(section::number, number);
    // The loads take the set from the whole of D0.
    M68kRegs.D0 = number;
    palette_bank0_load();
    // D0 is written again before each load instead of relying on the previous one to keep it.
    M68kRegs.D0 = number;
    palette_bank1_load();
    M68kRegs.D0 = number;
    priority_masks_load();  // the tile groups' masks of the section's entry
    // The pools' reset clears this slot too: nothing below touches it.
    const int32_t d7 = M68kRegs.D7;
    obj_pools_init_all();
    draw_lists_reset_all();
    class_levels_apply_stage();
    // D7 is saved around the resets because a handler has to return it unchanged.
    M68kRegs.D7 = d7;
    M68kRegs.A0 = o.at();

    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, kFadeAllBanks);
    m68k_set_low_b(M68kRegs.D0, kFadeTaskSlot);
    // `task_create` gets the task's slot in D0 and its routine in A0, so A0 has to be put back
    // afterwards.
    M68kRegs.A0 = m68k_routine_address(palette_fade_in_task);
    task_create();
    M68kRegs.A0 = o.at();
    a5_wb(kFreezeByte, 0);
    a5_wb(kPlayersHidden, 0);
}

// ---- Type 44, the low-time indicator ---------------------------------------------------

int8_t time_count() { return static_cast<int8_t>(m68k_read_b(stage_timer_record() + stage_timer::count)); }

void indicator_draw(const StageObject& o) {
    // The animation steps first, so the palette comes from the signal byte as it stands after the
    // step.
    o.anim_step();
    o.set_b(obj::palette, o.signal_byte());
    o.call(draw_list0_add);
}

void low_time_pass(const StageObject& o) {
    // Tested before the timer freeze, so a count of zero leads to the time-over sequence even when
    // the timer is frozen.
    if (time_count() == 0) {
        o.set_b(obj::routine, 4);
        o.set_b(obj::sub_state, 0);
        return;
    }
    if (a5_b(kTimerFreeze) != 0) {
        o.free_low();
        return;
    }
    if (o.b(obj::sub_state) == 0) {
        // `vx` serves here as the offset from the camera, not as a speed. It falls from 512 by 3 a
        // call and reaches -82 on call 198, which ends the pass; that last position is still
        // drawn.
        o.set_w(obj::vx, o.w(obj::vx) - 3);
        if (o.ws(obj::vx) <= -80) o.set_b(obj::sub_state, 2);
        // The counter must go below 0, so a reload of 40 gives a sound every 41 calls during a
        // pass.
        o.set_w(low_time::to_sound, o.w(low_time::to_sound) - 1);
        if (o.ws(low_time::to_sound) < 0) {
            o.set_w(low_time::to_sound, 40);
            o.sound(low_time::kSound);
        }
        o.set_w(obj::x_pixel, static_cast<uint16_t>(camera_x() + o.ws(obj::vx)));
        indicator_draw(o);
        return;
    }
    // Nothing is drawn during the pause. Once it runs out, the next pause is loaded and the offset
    // goes back to 512 for a new pass.
    o.set_w(low_time::pause, o.w(low_time::pause) - 1);
    if (o.ws(low_time::pause) >= 0) return;
    o.set_w(low_time::pause, 256);
    o.set_b(obj::sub_state, 0);
    o.set_w(low_time::to_sound, 40);
    o.set_l(obj::z, 0);
    o.set_w(obj::vx, 512);
    o.set_w(obj::y_pixel, static_cast<uint16_t>(camera_y() + 128));
}

void time_over(const StageObject& o) {
    // X and the floor are worked out from the camera on each call, so the sequence follows it. The
    // object starts at camera Y + 288, comes down to the floor, bounces once with a new speed, and
    // is held after its second landing.
    o.set_w(obj::x_pixel, static_cast<uint16_t>(camera_x() + 192));
    const int16_t floor = static_cast<int16_t>(camera_y() + 144);
    switch (o.b(obj::sub_state)) {
    case 0:
        o.set_b(obj::sub_state, 2);
        o.set_w(obj::y_pixel, static_cast<uint16_t>(camera_y() + 288));
        o.set_w(obj::vy, static_cast<uint16_t>(-512));
        o.set_w(obj::ay, static_cast<uint16_t>(-16));
        o.anim_set(time_over_anim_table(), 0);
        o.anim_step();
        return;
    case 2:
        o.call(obj_move_y);
        if (o.ws(obj::y_pixel) < floor) {
            o.set_b(obj::sub_state, 4);
            o.set_w(obj::y_pixel, static_cast<uint16_t>(floor));
            o.set_w(obj::vy, 512);
            o.set_w(obj::ay, static_cast<uint16_t>(-64));
        }
        break;
    case 4:
        o.call(obj_move_y);
        if (o.ws(obj::y_pixel) < floor) {
            o.set_b(obj::sub_state, 6);
            o.set_w(low_time::pause, 48);
        }
        break;
    default:
        o.set_w(low_time::pause, o.w(low_time::pause) - 1);
        // The hold starts at 48 and ends below 0, so 48 more calls draw the object and the 49th
        // frees it.
        if (o.ws(low_time::pause) < 0) {
            o.free_low();
            return;
        }
        break;
    }
    indicator_draw(o);
}

}  // namespace

void wave_script_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0: {
        o.set_b(obj::routine, 2);
        const int variant = a5_b(kStartParameter2) & 3;
        o.set_w(wave_script_obj::variant, static_cast<uint16_t>(variant));
        // Each stage has four scripts in a row: stage 3 with variant 2 uses entry 14.
        uint32_t r = wave_script((a5_b(kStageNumber) & 15) * 4 + variant);
        // A nonzero word at +72 starts the script further in; it counts from 1, so the offset
        // lookup takes it minus 1.
        if (o.w(72) != 0) r += static_cast<uint32_t>(wave_script_offset(o.w(72) - 1, variant));
        o.set_l(wave_script_obj::record, r);
        wave_run(o);
        break;
    }
    case 2: wave_run(o); break;
    default: o.free_own_half(); break;
    }
    M68kRegs.A0 = o.at();
}

void ambush_spawner_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0:
        o.set_w(ambush::alive, 0);
        o.set_w(ambush::delay, 0);
        o.set_w(ambush::limit, 1);
        o.set_w(ambush::give_up, ambush::kGiveUpFrames);
        o.set_w(ambush::trigger, static_cast<uint16_t>(ambush_trigger(o.b(ambush::number))));
        // Without an active player the routine stays 0 and the setup repeats on the next call.
        // This also keeps the player index below from becoming -1.
        if (active_players() == 0) break;
        o.set_l(ambush::record, ambush_script(o.b(ambush::number), players_or_none() - 1, a5_rw(kDifficultyWord) & 0xC));
        o.set_b(obj::routine, 2);
        ambush_run(o);
        break;
    case 2: ambush_run(o); break;
    case 4:
        // The records can run out before the camera reaches the trigger, so the lock is still
        // tested here.
        camera_lock_test(o);
        o.set_w(ambush::delay, ambush::kReleaseFrames);
        // While objects remain, the give-up count runs; when it reaches 0, the zero delay frees
        // the camera at once. With none left, the 30-frame delay applies, and `ambush_release`
        // below already counts its first frame.
        if (o.w(ambush::alive) != 0) {
            o.set_w(ambush::delay, 0);
            o.set_w(ambush::give_up, o.w(ambush::give_up) - 1);
            if (o.w(ambush::give_up) != 0) break;
        }
        o.set_b(obj::routine, 6);
        ambush_release(o);
        break;
    default: ambush_release(o); break;
    }
    M68kRegs.A0 = o.at();
}

void section_update() {
    const StageObject o(M68kRegs.A0);
    if (o.b(obj::routine) == 0) {
        // A refused start leaves the routine at 0, so the test repeats on the next call.
        if (section_may_start(o)) section_change(o);
    } else {
        // Routines 2 to 6 run within the start's frame; the pools' reset ends
        // the object before it could be run in one of them.
        o.free_own_half();
    }
    M68kRegs.A0 = o.at();
}

void low_time_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0:
        o.set_b(obj::routine, 2);
        // Starting in the pause with a count of 0 makes the next call set up the first pass
        // without waiting.
        o.set_b(obj::sub_state, 2);
        o.set_b(obj::draw_flags, 1);
        o.set_w(low_time::pause, 0);
        o.anim_set(low_time_anim_table(), 0);
        o.anim_step();
        break;
    case 2: low_time_pass(o); break;
    default: time_over(o); break;
    }
    // The handlers above may already have freed the slot, so `active` is tested first. A count
    // that climbs above 32 removes the indicator in any state, the time-over sequence included.
    if (o.b(obj::active) != 0 && time_count() > 32) o.free_low();
    M68kRegs.A0 = o.at();
}

void stage_object_empty() {}

void spawn_d_type20() {
    const uint32_t slot = slot_take(obj_alloc_d_low, obj_alloc_d_high);
    if (slot == 0) return;
    // The routine byte is not written here, and `section_update` starts a transition just from
    // routine 0, so the slot must arrive with that byte at 0.
    obj_set_b(slot, obj::active, 1);
    obj_set_w(slot, obj::type, 20);
    obj_set_b(slot, section::row, m68k_low_b(M68kRegs.D3));
    obj_set_w(slot, section::wait, section::kStartWait);
}

}  // namespace tallowmere
