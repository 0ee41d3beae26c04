/*
 * Keeps the option state around a wireless game in three stores: the pack buffer for the main
 * settings, snapshot_ for the whole interface block and keys_ for the players' key words. Snapshot
 * fills the last two, KeyRecord gives direct access to a player's row in keys_, and ApplyKeyRecord
 * puts that row into the block. The constructor takes a first copy of the block, so Restore has a
 * complete one even before Snapshot is called.
 */
#include "games/galvo/engine/interface/option_menu_impl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "shell/save/system_data.h"

namespace galvo {

namespace {

constexpr int kTimeLimitByte = 35;
constexpr int32_t kDisplayModeKept = 3;
constexpr int32_t kScreenSizeFull = 2;
constexpr int32_t kLastDisplayMode = 3;
constexpr int32_t kActions = 8;

int32_t& level_word(GameInterfaceBlock& b) { return b.settings.words[GameSettings::kGameLevel]; }

void set_level_byte(GameInterfaceBlock& b, int32_t level) {
    int32_t& word = level_word(b);
    word = (word & ~0xFF) | (level & 0xFF);
}

int32_t player_index(int32_t player) { return player >= 0 && player < kSettingsPlayers ? player : 0; }

}  // namespace

COptionMenuImpl::COptionMenuImpl() {
    AllocatePackBuffer(PackSize());
    const OptionPackRecord initial{0, 0, 0, 1, {0, 0}};
    std::memcpy(PackBuffer(), &initial, sizeof initial);
    settings_store_from_game();
    settings_apply_key_config(0, 0);
    snapshot_ = interface_block();
}

void COptionMenuImpl::SelectMode() { set_level_byte(interface_block(), Mode()); }

uint8_t* COptionMenuImpl::Pack() {
    GameInterfaceBlock& b = interface_block();
    // The zeroed local record makes the two unused bytes go out as zero instead of leftover
    // memory.
    OptionPackRecord r{};
    r.display_mode = b.settings.words[GameSettings::kDisplayMode];
    r.screen_size = b.settings.words[GameSettings::kScreenSize];
    r.game_level = static_cast<uint8_t>(level_word(b) & 0xFF);
    r.time_limit = b.options.bytes[kTimeLimitByte];
    std::memcpy(PackBuffer(), &r, sizeof r);
    return PackBuffer();
}

void COptionMenuImpl::Unpack() {
    OptionPackRecord r;
    std::memcpy(&r, PackBuffer(), sizeof r);
    GameInterfaceBlock& b = interface_block();
    b.settings.words[GameSettings::kDisplayMode] = std::clamp<int32_t>(r.display_mode, 0, kLastDisplayMode);
    b.settings.words[GameSettings::kScreenSize] = std::clamp<int32_t>(r.screen_size, 0, kScreenSizeFull);
    // The level is unsigned, so an upper limit is enough: a received 7 becomes 2.
    set_level_byte(b, std::min<int32_t>(r.game_level, kGameLevels - 1));
    b.options.bytes[kTimeLimitByte] = r.time_limit != 0 ? 1 : 0;
    settings_apply_to_game();
}

void* COptionMenuImpl::Snapshot() {
    GameInterfaceBlock& b = interface_block();
    // The key words are set aside and put back around settings_store_from_game, so the block keeps
    // its own key words whatever that call writes there.
    for (int p = 0; p < kSettingsPlayers; ++p) std::memcpy(keys_[p], b.settings.Player(p), sizeof keys_[p]);
    settings_store_from_game();
    for (int p = 0; p < kSettingsPlayers; ++p) std::memcpy(b.settings.Player(p), keys_[p], sizeof keys_[p]);
    settings_apply_key_config(0, 0);
    snapshot_ = b;
    // Mode remembers the level as it was at the snapshot, and SelectMode can put it back after
    // Unpack has changed it.
    SetMode(level_word(snapshot_) & 0xFF);
    int32_t& display = b.settings.words[GameSettings::kDisplayMode];
    // The display changes follow the copy into snapshot_, so Restore brings back the player's own
    // mode and size. Mode 3 stays; every other mode becomes 0.
    if (display != kDisplayModeKept) display = 0;
    b.settings.words[GameSettings::kScreenSize] = kScreenSizeFull;
    return &snapshot_;
}

void COptionMenuImpl::Restore() {
    interface_block() = snapshot_;
    settings_apply_to_game();
    settings_apply_key_config(0, 0);
}

void* COptionMenuImpl::KeyRecord(int32_t player) { return keys_[player_index(player)]; }

void COptionMenuImpl::ApplyKeyRecord(int32_t player) {
    if (player < 0 || player >= kSettingsPlayers) return;
    int32_t* words = interface_block().settings.Player(player);
    std::memcpy(words, keys_[player], sizeof keys_[player]);
    for (int i = 0; i < 8; ++i) {
        int32_t& w = words[GameSettings::kMainButtons + i];
        // The correction is made in the block only: a word of 9 becomes 0 there, while keys_ still
        // holds 9.
        if (w < 0 || w > kActions) w = 0;
    }
    settings_apply_key_config(0, player);
}

void option_sound_remix_off() {
    SystemDataRef sd;  // held across the load, the commit and the apply
    option32_step_back();
}

namespace {
COptionMenuImpl* g_option_menu = nullptr;
}  // namespace

COptionMenu* option_menu_once() {
    // A failed allocation leaves the pointer null, so the caller gets null and the next call tries
    // again.
    if (g_option_menu == nullptr) g_option_menu = new (std::nothrow) COptionMenuImpl();
    return g_option_menu;
}

COptionMenu* option_menu_release() {
    COptionMenu* menu = g_option_menu;
    // Clearing the pointer gives up ownership, and a later option_menu_once builds a new store.
    // The result is null if none was made.
    g_option_menu = nullptr;
    return menu;
}

}  // namespace galvo
