/*
 * Runs two pickups, one that raises the player's form and one that brings a companion. Both pop up
 * and wait until slot 0 can take them, then change the form, hit points and held prize through
 * shared cells and start objects by writing straight into slots 50 and 51. Where the player has to
 * transform, slot 0's resume reference is rewritten so that its task goes on in the transform
 * routine. Both end by deleting themselves.
 */
#include "games/morevant/program/prizes/pickups.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/prizes/form_tokens.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kPopStep = 0x33, kTakenSound = 0x3A, kSlot50Companion = 0x3C;
constexpr uint32_t kSlot0Resume = 0x043E;
constexpr uint8_t kFinalForm = 0x80;

void redirect_to_transform() { cells::set_l(kSlot0Resume, code_address_of(xr_player_transform)); }

// Takes slot 50 over without looking at its state, so whatever was there is replaced.
void start_slot50(uint8_t type) {
    b(kSlot50DrawFlags) = 0;
    b(kSlot50RunFlags) = 0;
    b(kSlot50Type) = type;
    b(kSlot50State) = kObjFirstStart;
}

// The checks both pickups make after slot 0's state lock; the pickup block
// only for the companion pickup.
bool not_taken(bool block_counts) {
    // True means keep waiting. The lock is tested before the box call, so a locked player costs no
    // touch test.
    if (b(kPlayerStateLock) != 0) return true;
    xr_obj_player_box_by_type();
    if (cells::flag(kFlagC)) return true;
    if (b(kFormByte) >= 5) return true;
    if (block_counts && b(kPickupBlock) != 0) return true;
    return (b(kSlot0HitPoints) & 0x80) != 0;
}

// Companion 0 leaves the record's byte as the entry set it, which is 0. The call at the end does
// not return.
[[noreturn]] void form_pickup_kind(uint8_t sound, uint8_t companion, uint8_t script) {
    obj::f(kTakenSound) = sound;
    if (companion != 0) obj::f(kSlot50Companion) = companion;
    prize_script(0x20, script);
    xr_form_pickup_start();
}

}  // namespace

void xr_form_pickup_entry() {
    obj::f(0x30) = 0;
    obj::f(0x3B) = 0;
    obj::f(kSlot50Companion) = 0;
    const uint8_t form = b(kFormByte);
    // None of the three kinds returns, so the tests work as ranges: 0, then 1-2, then 3-4. From
    // form 5 up the pickup deletes itself.
    if (form == 0) xr_form_pickup_form0();
    if (form <= 2) xr_form_pickup_form12();
    if (form <= 4) xr_form_pickup_form34();
    xr_obj_delete_and_exit();
}

void xr_form_pickup_form0() { form_pickup_kind(0x2D, 0, 0x28); }
void xr_form_pickup_form12() { form_pickup_kind(0x2E, kPlayerAttachmentType, 0x2C); }
void xr_form_pickup_form34() { form_pickup_kind(0x2E, kPoseOverlayType, 0x2A); }

void xr_form_pickup_start() {
    xr_obj_set_params();
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(obj::kY) - 3));
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kFormPickupFrames));
    xr_form_pickup_run();
}

void xr_form_pickup_run() {
    obj::set_w(obj::kTileSlot, 0x00F1);
    obj::f(obj::kRunFlags) |= 0x94;
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x02);
    obj::f(kPopStep) = 0;
    obj::f(obj::kGfxLoaded) = 0xFF;
    do {
        object_task_wait(0, 0);
        prize_pop_step(kPopStep);
    } while (not_taken(false));
    sound_command(obj::f(kTakenSound));
    // The form is read again because it may have changed since the entry chose the look and sound.
    // The next form follows from the form at the touch.
    const uint8_t form = b(kFormByte);
    const uint8_t next = cells::rom_b(0, kNextForms + form);
    // Bit 7 in the table byte means there is no higher form to go to: the form byte is kept, and
    // from form 2 up bit 0 of the held prize is set.
    if ((next & kFinalForm) != 0) {
        if (form >= 2) b(kHeldPrize) |= 1;
        b(kSlot0HitPoints) = 1;
        b(kFormBefore) = cells::rom_b(0, kFinalFormBytes + form);
        xr_obj_delete_and_exit();
    }
    b(kFormBefore) = next;
    b(kFormByte) = next;
    b(kSlot0HitPoints) = 1;
    // Going to form 1 starts no transform and leaves slot 51 stopped, with just its type set.
    if (next == 1) {
        b(kSlot51State) = 0;
        b(kSlot51Type) = kAttachedGuardType;
        xr_obj_delete_and_exit();
    }
    redirect_to_transform();
    // Form 4 gets the guard in slot 51 and the pose overlay in slot 50; the other forms that reach
    // this point get the player attachment. Either choice overwrites the companion the entry
    // stored.
    if (next == 4) {
        b(kSlot51State) = kObjFirstStart;
        b(kSlot51Type) = kAttachedGuardType;
        obj::f(kSlot50Companion) = kPoseOverlayType;
    } else {
        obj::f(kSlot50Companion) = kPlayerAttachmentType;
    }
    start_slot50(obj::f(kSlot50Companion));
    b(kHeldPrize) |= 1;
    if (next == 4) ++b(kFormChanges);
    xr_obj_delete_and_exit();
}

void xr_companion_pickup_setup() {
    // The script is chosen once, by whether slot 51 is in use now; the take reads the slot again
    // and may find it changed.
    if (b(kSlot51State) != 0)
        prize_script(0x21, 0x7A);
    else
        prize_script(0x20, 0xB4);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kPrizeFrames));
    obj::set_w(obj::kTileSlot, 0x00E6);
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x02);
    obj::f(obj::kRunFlags) |= 0x84;
    obj::f(kPopStep) = 0;
    obj::f(obj::kGfxLoaded) = 0xFF;
}

void xr_companion_pickup_entry() {
    xr_companion_pickup_setup();
    do {
        object_task_wait(0, 0);
        prize_pop_step(kPopStep);
        xr_obj_delete_if_behind_scroll();
    } while (not_taken(true));
    xr_companion_pickup_take();
}

void xr_companion_pickup_take() {
    sound_command(0x2E);
    // Read before slot 51 is written below, since the parameter chosen there depends on the old
    // state.
    const bool slot51_free = b(kSlot51State) == 0;
    const uint8_t form = b(kFormByte);
    // With slot 51 empty, forms 0 and 1 gain a form instead of a companion: 0 goes to 1 without a
    // transform, and 1 goes straight to 3 with one.
    if (slot51_free && form == 0) {
        b(kSlot0HitPoints) = 1;
        ++b(kFormByte);
        ++b(kFormBefore);
        xr_obj_delete_and_exit();
    }
    if (slot51_free && form == 1) {
        redirect_to_transform();
        start_slot50(kPlayerAttachmentType);
        b(kHeldPrize) |= 1;
        b(kSlot0HitPoints) = 1;
        b(kFormByte) = 3;
        b(kFormBefore) = 3;
        xr_obj_delete_and_exit();
    }
    const uint8_t next = cells::rom_b(0, kNextForms + form);
    if ((next & kFinalForm) != 0) {
        b(kFormBefore) = cells::rom_b(0, kFinalFormBytes + form);
        xr_obj_delete_and_exit();
    }
    b(kSlot0HitPoints) = 1;
    // Parameter 0 marks a first companion and 1 one taken while slot 51 was in use. A container
    // broken while the slot is in use adds 5 to this, giving content row 5 or 6.
    b(kSlot51Parameter) = slot51_free ? 0 : 1;
    b(kSlot51State) = kObjFirstStart;
    b(kSlot51Type) = kAttachedGuardType;
    b(kSlot51DrawFlags) = 0;
    b(kSlot51RunFlags) = 0;
    b(kSlot51HitCode) = 0;
    xr_obj_delete_and_exit();
}

}  // namespace morevant
