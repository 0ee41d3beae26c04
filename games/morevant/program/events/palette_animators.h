// The seven palette animators (14-byte records at $1500, $150E, ... $1554):
// each cycles a group of colours of the palette shadow $F400 through the
// frames of a script of ROM bank 03 (a table of offsets at $03:8470; a script
// holds its frame count, colours per frame and destination offset, then per
// frame a hold time and its colour words), for ever, until its record is
// cleared. Beside them, the weapon icon's update on a weapon change and the
// charged shot's animation record.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kAnimatorBytes = 14, kAnimatorsEnd = 0x1562;
constexpr uint32_t kAnimScripts = 0x8470;  // ROM bank 03
constexpr uint8_t kAnimScriptBank = 0x03;
constexpr uint32_t kShownWeapon = 0x0339, kChargedKind = 0x033F;
constexpr uint32_t kWeaponIconRecord = 0x0313, kChargedShotRecord = 0x0319;

void xr_run_palette_animators();
void xr_run_palette_animators_entry();
void xr_palette_anim_begin();
void xr_palette_anim_restart();
void xr_palette_anim_load_frame();
void xr_palette_anim_hold();
// Once a frame of play: on a weapon change the icon's animation and colours.
void xr_weapon_icon_update();
void xr_fire_charged_shot();
void xr_fire_charged_shot_entry();

}  // namespace morevant
