// The weapon-switch cheat: the buttons whose key word is the switch key
// (0x8000) and the stick flags whose extra-button word is, step the player to
// the next of the four weapons.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/shell/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

// The pad buttons of key words 0-7 (circle, cross, square, triangle, R1, R2,
// L1, L2), and the stick flags of extra-button words 0-3.
constexpr uint16_t kKeyButtons[8] = {kPadCircle, kPadCross, kPadSquare, kPadTriangle, kPadR1, kPadR2, kPadL1, kPadL2};
constexpr int32_t kStickFlags[4] = {4, 2, 1, 8};

bool switch_asked(int player) {
    const PadRecord& pad = game_state.sound_pads.player_pads[player];
    uint16_t buttons = 0;
    if (save_image != nullptr)
        for (int i = 0; i < 8; ++i)
            if (static_cast<int32_t>(save_image->keys[player][i]) == kSwitchKeyWord) buttons |= kKeyButtons[i];
    if (pad.presses & buttons) return true;
    const int32_t stick = psx_pad_stick_directions(player);
    for (int i = 0; i < 4; ++i)
        if (extra_button_table[player][i] == kSwitchKeyWord && (stick & kStickFlags[i])) return true;
    return false;
}

}  // namespace

void weapon_cycle_cheat() {
    if (cheat_is_on(kCheatIdWeaponCycle) == 0 || game_state.flow.play_state == 0 || game_state.flow.stage_phase != 0)
        return;
    for (int p = 0; p < 3; ++p) {
        if (game_state.flow.continue_state[p] != kContinueInPlay || !switch_asked(p)) continue;
        sound_api_se_play(kWeaponSwitchEffect);
        PlayerState& player = game_state.players[p];
        player.weapon_type = static_cast<uint8_t>((player.weapon_type + 1) & 3);
    }
}

}  // namespace mira2
