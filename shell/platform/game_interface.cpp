/*
 * Keeps the module-wide game interface pointer and supplies fallback behaviour for the slots and
 * hooks a module leaves alone. The full reset drives the virtual slots in a fixed order, so a
 * module's own resets run inside it.
 */
#include "shell/platform/game_interface.h"

#include <new>

#include "shell/platform/settings_store.h"

namespace {
CGameInterface* g_interface = nullptr;
}

// ---- Base slots ---------------------------------------------------------------

void CGameInterface::ExportHighScores2(uint8_t*) {}

int32_t CGameInterface::GetKeyConfigLayout(uint8_t*, int32_t* flags) {
    *flags = 0;
    return 0;
}

// ResetSettings runs first, so the game level, display mode and wallpaper set written afterwards
// win over whatever it stored there.
void CGameInterface::ResetAll() {
    ResetSettings();
    for (int32_t player = 0; player < kSettingsPlayers; ++player) ResetKeyConfig(player);
    if (GameSettings* s = GetSettings()) s->words[GameSettings::kGameLevel] = 0;
    ResetDisplay();
    if (GameSettings* s = GetSettings()) s->words[GameSettings::kWallpaperSet] = 0;
    for (int32_t mode = 0; mode < 3; ++mode) ResetHighScores(mode);
}

void CGameInterface::ResetDisplay() {
    if (GameSettings* s = GetSettings()) {
        s->words[GameSettings::kDisplayMode] = 3;
        s->words[GameSettings::kScreenSize] = 2;
    }
}

int32_t CDebugScoreSource::GetScore(int32_t) { return 0; }
void CDebugScoreSource::SetScore(int32_t, int32_t) {}
void CDebugScoreSource::Release() { delete this; }

// ---- Attachment -------------------------------------------------------------------

CGameInterface* game_interface() { return g_interface; }

void game_interface_attach() { g_interface = CreateGameInterface(); }

// The pointer is cleared after the destroy call returns, so game_interface() still answers with
// the old pointer while that call runs.
void game_interface_detach() {
    DestroyGameInterface();
    g_interface = nullptr;
}

// ---- Hooks --------------------------------------------------------------------------

void game_system_hook(int32_t) {}
void game_event_hook(int32_t, int32_t) {}
void game_loop_hook() {}
int32_t game_quit_query() { return 0; }
CDebugScoreSource* debug_score_source_create() { return new (std::nothrow) CDebugScoreSource(); }
