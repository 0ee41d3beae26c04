/*
 * Runs the charge meter as a state machine that draws into a map buffer in WRAM bank $7F. Each
 * frame the run routine calls the handler of the current state, then updates the icon, then checks
 * the form, so leaving form 4 overrides whatever the handler set. Charging counts a timer down,
 * adds a segment whenever it goes below zero and fires when both stages are full; letting go leads
 * to the drain, which takes the segments back and returns to charging. The handlers share the
 * level, the stage flag and the charged-shot cell, which also drives the icon's flashing.
 */
#include "games/morevant/program/screens/charge_meter.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/events/palette_animators.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kWeapon = 0x14D3, kForm = 0x14BA, kGroupB = 0x1447, kShotHeld = 0x02BF, kFrame = 0x02C3;
constexpr uint32_t kPlayerHp = 0x044A, kPlayerHitCode = 0x044B;
constexpr uint32_t kCompanionState = 0x112F, kCompanionParameter = 0x1136;
constexpr uint32_t kEffectState = 0x1170, kEffectType = 0x1176, kEffectParameter = 0x1177, kEffectFlags = 0x1178;
constexpr uint32_t kIconWords[4] = {0x909E, 0x90A0, 0x90DE, 0x90E0};
constexpr uint8_t kChargeSound = 82;

void map(uint32_t address, uint16_t word) { wr16(wram7f(address), word); }
void count_update() { ++b(kMapBufferGo); }
uint16_t rom_tile(uint32_t table, uint32_t i) { return cells::rom_w(0, table + 2 * i); }
bool weapon_parked() { return (b(kWeapon) & 0x0E) == 0x0E; }

// One tile word serves all four places: bit 15 flips it vertically for the lower row, and bit 14
// flips it horizontally for the right half.
void left(uint32_t i, uint16_t t) {
    map(kMeterLeftRow2 + 2 * i, t);
    map(kMeterLeftRow3 + 2 * i, t | 0x8000);
}
void right(uint32_t j, uint16_t t) {
    map(kMeterRightRow2 + 2 * j, t | 0x4000);
    map(kMeterRightRow3 + 2 * j, t | 0xC000);
}
// Segment i on both halves (the right one mirrored at 5 - i).
void segment(uint32_t i, uint16_t t) {
    // Segment 0 is the outermost on both sides and segment 5 touches the icon, so the meter fills
    // inwards.
    left(i, t);
    right(5 - i, t);
}

void icon(uint16_t tile) {
    *reg_a.w = tile;
    xr_charge_icon_draw();
}
void weapon_colours() {
    *reg_a.w = b(kWeapon);
    xr_charge_icon_colours();
}
void charge_effect(uint8_t parameter) {
    b(kEffectState) = 12;
    b(kEffectType) = kChargeEffectType;
    b(kEffectParameter) = parameter;
    b(kEffectFlags) = 0;
}
void start_drain() {
    b(kMeterPeriod) = 0;
    // Draining starts at segment 5 whatever the level was, so each stage takes six steps; segments
    // not yet filled are just written again.
    b(kMeterLevel) = 5;
    b(kMeterState) = 4;
}

void release() {
    // The pending flag stays set on this return, so the charge state calls again each frame until
    // the delay is 0.
    if (b(kReleaseDelay) != 0) return;
    b(kEffectState) = 0;
    b(kReleasePending) = 0;
    // The set bit 7 tells xr_charge_icon_flash to restore the icon and zero this cell.
    b(kChargedShot) = 0xFF;
    if ((b(kPlayerHitCode) & 0x80) == 0) {
        ++b(kChargedShots);
        ++b(kChargedShotsB);
        xr_fire_charged_shot();
    }
    if (b(kMeterLevel) != 0) start_drain();
}

void segment_due() {
    // Level 1 means one segment is already drawn, so the effect starts when the second falls due.
    // The running flag keeps it from starting again at level 1 of the second stage.
    if (b(kChargeEffectRunning) == 0 && b(kMeterLevel) == 1) {
        charge_effect(1);
        b(kChargeEffectRunning) = 1;
        sound_command(kChargeSound);
        video.fire_suppress_flag = 1;
    }
    // The period falls from 127 to 119 and so on. A full charge passes here 13 times and ends at
    // 23, so the period never wraps.
    b(kMeterPeriod) = static_cast<uint8_t>(b(kMeterPeriod) - 8);
    b(kMeterTimeLeft) = b(kMeterPeriod);
    if (b(kMeterLevel) == 6) {
        if (b(kMeterSecondStage) != 0) {
            charge_effect(2);
            b(kChargedShot) = 1;
            xr_fire_charged_shot();
            icon(kIconChargedTile);
            xr_charge_icon_colours_charged();
            return;
        }
        // The second stage starts over at level 0 and falls through, drawing its first segment
        // over the first stage's in the same call.
        b(kMeterSecondStage) = 1;
        b(kMeterLevel) = 0;
    }
    const uint32_t level = b(kMeterLevel);
    segment(level, rom_tile(b(kMeterSecondStage) != 0 ? kMeterSecondStageTiles : kMeterFirstStage, level));
    count_update();
    ++b(kMeterLevel);
}

}  // namespace

void xr_charge_meter_run() {
    // Bit 7 of the hit points is the sign: the meter stands still once they are below zero.
    if (b(kMeterActive) == 0 || (b(kPlayerHp) & 0x80) != 0) return;
    switch (b(kMeterState) / 2 & 3) {
        case 0: xr_charge_meter_draw(); break;
        case 1: xr_charge_meter_charge(); break;
        case 2: xr_charge_meter_drain(); break;
        default: xr_charge_meter_wait(); break;
    }
    xr_charge_icon_flash();
    xr_charge_meter_check_weapon();
}

void xr_charge_meter_draw() {
    if (weapon_parked()) {
        video.fire_suppress_flag = 0;
        xr_charge_meter_clear();
        b(kMeterState) = 6;
        return;
    }
    for (uint32_t i = 6; i-- > 0;) {
        left(i, rom_tile(kMeterEmptyLeft, i));
        right(i, rom_tile(kMeterEmptyRight, i));
    }
    icon(kIconTile);
    b(kMeterState) = 2;
    b(kMeterTimeLeft) = b(kMeterPeriod) = kChargePeriodStart;
    b(kReleasePending) = b(kChargedShots) = b(kChargedShot) = b(kMeterLevel) = b(kMeterSecondStage) = 0;
    weapon_colours();
    count_update();
}

void xr_charge_meter_charge() {
    if (b(kChargedShots) != 0 || b(kChargeBlocked) != 0 || b(kGroupB) != 8) return;
    if (b(kShotHeld) != 0) {
        b(kWeaponHalf) = b(kWeapon) / 2;
        if (b(kChargedShot) != 0) {
            if (b(kReleasePending) != 0) release();
            return;
        }
        uint8_t rate = 8;
        if (b(kCompanionState) != 0) rate = b(kCompanionParameter) != 0 ? 18 : 13;
        // From 127, a rate of 8 goes below zero on the 16th frame, 13 on the 10th and 18 on the
        // 8th. The result is never under -18, so bit 7 is a reliable sign.
        b(kMeterTimeLeft) = static_cast<uint8_t>(b(kMeterTimeLeft) - rate);
        if ((b(kMeterTimeLeft) & 0x80) == 0) return;
        segment_due();
        return;
    }
    if (b(kReleasePending) == 0) {
        if (b(kChargedShot) == 0) {
            // Without a charged shot, letting go fires nothing here and only drains what was
            // filled.
            if (b(kMeterLevel) != 0) start_drain();
            return;
        }
        b(kReleasePending) = 1;
    }
    release();
}

void xr_charge_meter_drain() {
    if (b(kChargeEffectRunning) != 0) {
        // start_drain left 0 here, so the first decrement gives 0xFF and the effect ends on the
        // drain's first frame.
        b(kMeterPeriod) = static_cast<uint8_t>(b(kMeterPeriod) - 1);
        if ((b(kMeterPeriod) & 0x80) == 0) return;
        b(kEffectState) = 0;
        b(kEffectType) = kChargeEffectType;
        b(kEffectFlags) = 0;
        b(kChargedShotsB) = b(kChargeEffectRunning) = 0;
        xr_sound_command_f1();
        video.fire_suppress_flag = 0;
    }
    b(kMeterPeriod) = 1;
    const uint32_t level = b(kMeterLevel) % 6;
    if (b(kMeterSecondStage) != 0) {
        // Draining the second stage uncovers the first: its tiles are put back, and the next six
        // steps empty them.
        segment(level, rom_tile(kMeterFirstStage, level));
    } else {
        left(level, rom_tile(kMeterEmptyLeft, level));
        right(5 - level, rom_tile(kMeterEmptyRight, 5 - level));
    }
    count_update();
    b(kMeterLevel) = static_cast<uint8_t>(b(kMeterLevel) - 1);
    // Level 0 has just been drained when the decrement gives 0xFF; then either the first stage
    // follows from 5 or charging starts afresh.
    if ((b(kMeterLevel) & 0x80) == 0) return;
    if (b(kMeterSecondStage) != 0) {
        b(kMeterLevel) = 5;
        b(kMeterSecondStage) = 0;
    } else {
        b(kMeterLevel) = 0;
        b(kMeterTimeLeft) = b(kMeterPeriod) = kChargePeriodStart;
        b(kMeterState) = 2;
    }
}

void xr_charge_meter_wait() {
    if (!weapon_parked()) b(kMeterState) = 0;
}

void xr_charge_meter_check_weapon() {
    if (b(kForm) == 4) return;
    b(kMeterState) = 0;
    b(kMeterActive) = 0;
    xr_charge_meter_clear();
}

void xr_charge_meter_clear() {
    for (uint32_t i = 0; i < 6; ++i) {
        map(kMeterLeftRow2 + 2 * i, kMeterBlank);
        map(kMeterLeftRow3 + 2 * i, kMeterBlank);
        map(kMeterRightRow2 + 2 * i, kMeterBlank);
        map(kMeterRightRow3 + 2 * i, kMeterBlank);
    }
    // These are the innermost columns beside the icon, which the loop has just blanked, so they
    // must be written after it.
    map(0x909C, 0x21AE);
    map(0x90A2, 0x21AE);
    map(0x90DC, 0xA1AE);
    map(0x90E2, 0xA1AE);
    icon(kIconTile);
    weapon_colours();
    count_update();
    b(kChargedShot) = b(kMeterLevel) = b(kMeterTimeLeft) = b(kMeterPeriod) = 0;
    b(kEffectFlags) = b(kEffectState) = 0;
}

void xr_charge_icon_draw() {
    const uint16_t tile = *reg_a.w;
    for (uint32_t k = 0; k < 4; ++k) map(kIconWords[k], static_cast<uint16_t>(tile + k));
    count_update();
}

void xr_charge_icon_flash() {
    const uint8_t shot = b(kChargedShot);
    if (shot == 0) return;
    if ((shot & 0x80) != 0) {
        icon(kIconTile);
        b(kChargedShot) = 0;
        weapon_colours();
        return;
    }
    if ((b(kFrame) & 1) != 0) xr_charge_icon_colours_white();
    else xr_charge_icon_colours_charged();
}

void xr_charge_icon_colours() {
    const uint8_t code = *reg_a.b;
    // Six bytes a code, with the offset cut to a byte: code 13 gives 78, and codes from 43 up
    // would wrap.
    const uint32_t entry = kIconColours + static_cast<uint8_t>(6 * code);
    for (uint32_t k = 0; k < 3; ++k) cells::set_w(0xF41A + 2 * k, cells::rom_w(0x04, entry + 2 * k));
    ++b(0x0331);
}

void xr_charge_icon_colours_charged() {
    *reg_a.w = static_cast<uint8_t>(b(kWeapon) + 11);
    xr_charge_icon_colours();
}

void xr_charge_icon_colours_white() {
    for (uint32_t k = 0; k < 3; ++k) cells::set_w(0xF41A + 2 * k, 0xFFFF);
    ++b(0x0331);
}

}  // namespace morevant
