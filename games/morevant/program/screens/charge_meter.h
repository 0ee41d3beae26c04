// The charge meter of form 4 in the status line (text map rows 2 and 3):
// while the shot button is held it fills one segment a charge period (the
// period 8 frames shorter each segment), six in a first stage and six in a
// second, launching the level-1 charge effect at the first segment and the
// charged shot at the end; a release fires what was charged and drains the
// meter a segment a frame. The icon between the halves shows the weapon's
// colours and flashes while a charged shot is out. A four-state machine
// ($14B3: 0 draw, 2 charge, 4 drain, 6 wait) run once a frame of play.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kMeterActive = 0x14B2, kMeterState = 0x14B3, kMeterLevel = 0x14B4, kMeterPeriod = 0x14B5,
                   kMeterTimeLeft = 0x14B6, kChargedShot = 0x14B7, kMeterSecondStage = 0x14E1,
                   kChargedShots = 0x14E3, kChargedShotsB = 0x14E4, kChargeEffectRunning = 0x14E6,
                   kReleasePending = 0x14F0, kChargeBlocked = 0x14F2, kReleaseDelay = 0x14CC,
                   kWeaponHalf = 0x14CF;
constexpr uint32_t kMeterEmptyLeft = 0xB908, kMeterEmptyRight = 0xB914, kMeterFirstStage = 0xB920,
                   kMeterSecondStageTiles = 0xB92C;  // ROM bank 00, six words each
constexpr uint32_t kIconColours = 0xA035;            // ROM bank 04, 6 bytes a weapon code
constexpr uint32_t kMeterLeftRow2 = 0x9092, kMeterLeftRow3 = 0x90D2, kMeterRightRow2 = 0x90A2,
                   kMeterRightRow3 = 0x90E2;  // $7F words
constexpr uint16_t kIconTile = 0x2DC7, kIconChargedTile = 0x2DCE, kMeterBlank = 0x01C5;
constexpr uint8_t kChargeEffectType = 130;
constexpr uint8_t kChargePeriodStart = 127;

void xr_charge_meter_run();
void xr_charge_meter_draw();
void xr_charge_meter_charge();
void xr_charge_meter_drain();
void xr_charge_meter_wait();
void xr_charge_meter_check_weapon();
void xr_charge_meter_clear();
void xr_charge_icon_draw();  // A = tile
void xr_charge_icon_flash();
void xr_charge_icon_colours();  // A = weapon code
void xr_charge_icon_colours_charged();
void xr_charge_icon_colours_white();

}  // namespace morevant
