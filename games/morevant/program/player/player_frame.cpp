// The player's per-frame handler (player_frame.h).
#include "games/morevant/program/player/player_frame.h"

#include <initializer_list>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/system_data.h"

namespace morevant {

using namespace player;

uint32_t port_weapon_cell = 0, port_weapon_synced = 0, port_weapon_power = 0;
uint32_t player_previous_pad_raw = 0;
uint8_t pad1_button_actions[8] = {1, 2, 1, 0, 0, 0, 0, 0};

namespace {

constexpr uint32_t kHitBoxes = 0xB95C, kTopWallEntries = 0xBA32, kStageDamage = 0xBA5E;
constexpr uint32_t kFormCountdown = 0x14DE, kHeld = 0x14F5, kTimeUpBegun = 0x14D2, kClockMinutes = 0x02A7;
constexpr uint32_t kCompanionType = 0x02B0, kCompanionParameter = 0x02B1;
constexpr uint32_t kSlot50State = 0x10EE, kSlot50Type = 0x10F4;
constexpr uint32_t kSlot51State = 0x112F, kSlot51Type = 0x1135, kSlot51Parameter = 0x1136;
constexpr uint32_t kCameraByPlayer = 0x1F9B;
// Entry i is the raw pad bit of the button whose action stands at pad1_button_actions[i], so the
// two arrays must keep one order.
constexpr uint32_t kButtonBits[8] = {0x20, 0x40, 0x80, 0x10, 0x08, 0x02, 0x04, 0x01};
constexpr int kWeaponSound = 0x5F;
constexpr int kWeaponSoundVoice = 18;

void set_resume(TranslatedRoutine r) { cells::set_l(kResume, code_address_of(r)); }

// Both branches of xr_player_pit_and_time_check end with this; xr_player_pit_check clears the same
// three cells before it takes the lock.
void untouched_players_miss_cells() {
    b(0x1170) = 0;
    b(0x14B2) = 0;
    b(0x02AC) = 0;
    xr_player_lock();
}

}  // namespace

uint32_t port_pad_raw() { return video.pad_words & 0xFFFF; }

void port_weapon_select_step(int32_t direction) {
    if (cheat_is_on(5) != 1) return;
    sound_api_se_play_on_voice(kWeaponSoundVoice, kWeaponSound);
    // Adding 7 modulo 8 steps one kind back without going below zero. A code is kind * 2 plus a
    // power bit, and kind 7 never gets that bit: code 5 with power on steps forward to kind 3,
    // code 7, while code 0 steps back to kind 7, code 14.
    const uint32_t kind = ((port_weapon_cell / 2) + (direction > 0 ? 1u : 7u)) % 8;
    port_weapon_cell = kind * 2 + (port_weapon_power == 1 && kind != 7 ? 1u : 0u);
}

void xr_player_frame() {
    xr_player_top_walls();
    xr_player_view_catch_up_step();
    xr_player_flash_step();
    // Last frame's value is kept before the clear. Because the cell is emptied each frame,
    // something has to set it again for xr_player_landing_test to go on seeing an object
    // underfoot.
    b(kOnObjectBefore) = b(kOnObject);
    b(kOnObject) = 0;
    b(0x14CA) = 0;
    // A nonzero hit code shuts out the pad and the form animation; xr_player_stand_reset zeroes it
    // to give control back.
    if (obj::f(obj::kHitCode) == 0) {
        if (b(kForm) <= 4)
            xr_player_frame_input();
        else if (b(kForm) <= 8)
            xr_player_frame_form_anim();
    }
    xr_player_damage_tiles();
    xr_player_pit_and_time_check();
    xr_player_hitbox_offsets();
    if ((obj::f(obj::kHitCode) & 0x80) != 0 || b(kShootingPose) == 0) xr_obj_step_param();
    // The time-up check above can set form 0, and its graphics then load in this same frame. A
    // form changed by xr_player_form_timer below is picked up here one frame later.
    if (b(kForm) != b(kFormLoaded)) {
        b(kFormLoaded) = b(kForm);
        xr_player_load_form_graphics();
        obj::f(obj::kGfxLoaded) = 0xFF;
        xr_player_load_palette(0);
    }
    xr_obj_update_animation_if_visible();
    xr_player_form_timer();
    uint8_t& flags = obj::f(obj::kDrawFlags);
    // Bit 7 mirrors kUntouchable. xr_player_damage_tiles ran earlier in the frame, so it tests the
    // value written the frame before.
    flags = static_cast<uint8_t>(b(kUntouchable) != 0 ? flags | 0x80 : flags & 0x7F);
    if (b(kCameraByPlayer) != 0) xr_camera_update_far();
    // The countdown stands still while the hit points are negative. At its end only bit 1 of
    // kUntouchable goes; the mirror above has already run, so bit 7 of the draw flags can fall no
    // sooner than the next frame.
    if ((obj::f(obj::kHitPoints) & 0x80) == 0 && obj::f(kFlashTime) != 0) {
        if (--obj::f(kFlashTime) == 0) {
            obj::f(obj::kDrawFlags) &= 0xEF;
            b(kUntouchable) &= 0xFD;
        }
    }
}

void xr_player_frame_input() {
    port_weapon_power = b(kReturnForm) >= 3 ? 1 : 0;
    // The game's cell wins when the two differ, and both port cells take its value. A later
    // difference between cell and synced therefore means that the step below made a change: from 4
    // without power it gives 6, which is written back to kWeapon.
    if (b(kWeapon) != port_weapon_cell) port_weapon_cell = port_weapon_synced = b(kWeapon);
    const uint32_t raw = port_pad_raw();
    if (demo_playback_flag == 0 && b(0x14E3) == 0) {
        uint32_t mask = 0;
        for (int i = 0; i < 8; ++i)
            if (pad1_button_actions[i] == 3) mask |= kButtonBits[i];
        // Only a new press counts: raw 0x60 after 0x20 with mask 0x40 leaves 0x40 and steps once,
        // while a held button leaves 0.
        if ((raw & ~player_previous_pad_raw & mask) != 0) port_weapon_select_step(1);
    }
    // Stored during demo playback too, so a button held since then does not count as a new press
    // afterwards.
    player_previous_pad_raw = raw;
    if (port_weapon_cell != port_weapon_synced) {
        b(kWeapon) = static_cast<uint8_t>(port_weapon_cell);
        port_weapon_synced = port_weapon_cell;
    }
    xr_player_frame_actions();
}

void xr_player_frame_actions() {
    if (b(kShootingPose) != 0) xr_player_face_by_pad();
    xr_obj_tick_timer();
    xr_player_fire();
}

void xr_player_frame_form_anim() {
    xr_obj_tick_timer();
    xr_obj_step_param();
}

void xr_player_hitbox_offsets() {
    const uint32_t form = b(kForm);
    // Forms 0 to 4 share the first two entries and each later form has its own pair, with the
    // crouch bit choosing the second. Form 6 crouching gives 2 * 2 + 1 = 5, so its two words start
    // 20 bytes into the table.
    const uint32_t g = 2 * (form > 4 ? form - 4 : 0) + (obj::f(obj::kRunFlags) & 1);
    set_w(0x14D6, rom_w(kHitBoxes + 4 * g));
    set_w(0x14D8, rom_w(kHitBoxes + 2 + 4 * g));
}

void xr_player_view_catch_up_step() {
    if (b(kWindowNarrowing) == 0) return;
    // The width is kept at twice the half. A half of 0x11 drops to 0x10, the width becomes 0x20
    // and the narrowing ends.
    --b(kWindowHalf);
    b(kWindowWidth) = static_cast<uint8_t>(2 * b(kWindowHalf));
    if (b(kWindowWidth) < 0x21) b(kWindowNarrowing) = 0;
}

void xr_player_top_walls() {
    if (b(kStage) != 0 || b(kSection) == 0) return;
    const uint16_t y = obj::w(obj::kY);
    // A y above the top of the map is negative and counts as near the top, so only a y of 0x18 or
    // more, read as positive, leaves early.
    if ((y & 0x8000) == 0 && y >= 0x18) return;
    for (uint32_t n : {0u, 6u, 12u}) {
        *reg_x.w = static_cast<uint16_t>(n);
        xr_player_top_wall_test();
        if (!carry()) return;
    }
}

void xr_player_top_wall_test() {
    const uint32_t n = *reg_x.w;
    // One unsigned compare tests both sides, since an x left of the span wraps to a large number.
    // With entry words 100, 8 and 16, x from 92 to 107 is put back; x = 90 gives 0xFFFE and
    // passes.
    const uint16_t v = static_cast<uint16_t>(obj::w(obj::kX) - rom_w(kTopWallEntries + n) + rom_w(kTopWallEntries + 2 + n));
    if (v < rom_w(kTopWallEntries + 4 + n)) {
        obj::set_w(obj::kX, w(kFrameX));
        cells::set_carry(false);
    } else {
        cells::set_carry(true);
    }
}

void xr_player_form_timer() {
    // Dying or being held pauses the countdown without losing the time that remains.
    if (b(kDying) != 0 || b(kHeld) != 0 || w(kFormCountdown) == 0) return;
    const uint16_t left = static_cast<uint16_t>(w(kFormCountdown) - 1);
    set_w(kFormCountdown, left);
    // The last 63 frames are marked by draw flag bit 4, the same bit the post-hit flashing uses.
    if (left == 0x3F) obj::f(obj::kDrawFlags) |= 0x10;
    if (left != 0) return;
    obj::f(obj::kDrawFlags) &= 0xEF;
    // The task was in the timed form's own loop, so it is sent to the main loop along with the
    // change of form.
    set_resume(xr_player_main_loop);
    b(kForm) = b(kReturnForm);
    obj::f(obj::kScriptIndex) = 0xFF;
    b(kShootingPose) = 0;
    if (b(kCompanionType) != 0) {
        b(kSlot51Type) = b(kCompanionType);
        b(kSlot51Parameter) = b(kCompanionParameter);
        b(kSlot51State) = kObjFirstStart;
    }
    if (b(kForm) == 3) {
        b(kSlot50Type) = 0x1C;
        b(kSlot50State) = kObjFirstStart;
    } else if (b(kForm) == 4) {
        b(kSlot50Type) = 0x1B;
        b(kSlot50State) = kObjFirstStart;
        b(0x14B2) = 1;
        b(0x14B3) = 0;
    }
}

void xr_player_damage_tiles() {
    if (b(kForm) == 7) return;
    if (((obj::f(obj::kHitPoints) | obj::f(obj::kDrawFlags)) & 0x80) != 0) return;
    if (b(kDamageLatch) == 0) return;
    xr_player_enter_hit_state();
    obj::f(obj::kDirection) ^= 1;
    // The subtraction wraps and bit 7 marks the player as down: 1 point less 1 leaves 0, still
    // alive, and 0 less 1 gives 0xFF, which starts the dying.
    obj::f(obj::kHitPoints) = static_cast<uint8_t>(obj::f(obj::kHitPoints) - rom(kStageDamage + b(kStage)));
    if ((obj::f(obj::kHitPoints) & 0x80) != 0) ++b(kDying);
}

void xr_player_pit_and_time_check() {
    if (b(kDying) != 0) return;
    // The sign is tested first because the compare is unsigned: a y of 0xFFF0, just above the map,
    // would otherwise count as far below the view.
    if ((obj::f(obj::kY + 1) & 0x80) == 0 && obj::w(obj::kY) > static_cast<uint16_t>(w(kViewLimit) + 0x100)) {
        player_sound(0xF1);
        ++b(kDying);
        set_resume(xr_player_pit_miss);
        untouched_players_miss_cells();
        return;
    }
    // The begun cell lets this fire once, and the miss sequences later read it to choose mode 6.
    // The points are forced negative before the task resumes in the hit sequence.
    if (b(kTimeUpBegun) == 0 && (b(kClockMinutes) & 0x80) != 0) {
        b(kForm) = 0;
        set_resume(xr_player_hit_sequence);
        obj::f(obj::kHitPoints) = 0xFF;
        obj::f(obj::kHitCode) = 0;
        untouched_players_miss_cells();
        ++b(kTimeUpBegun);
        ++b(kDying);
    }
}

}  // namespace morevant
