// GALVO's per-game objects for the shell: title 15 plays the GALVO edition
// (edition 0), so its game interface and save block read and write that
// edition's copies of the engine's records.
#include <new>

#include "games/galvo/engine/interface/game_interface_impl.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "shell/platform/game_interface.h"

namespace {

constexpr int32_t kTitleIndex = 15;

galvo::CGameInterfaceImpl* g_interface = nullptr;

}  // namespace

CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new (std::nothrow) galvo::CGameInterfaceImpl(galvo::kGalvoTitle);
    return g_interface;
}

void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}

int32_t game_title_index() { return kTitleIndex; }

CSaveBlock* game_save_block_create() { return new (std::nothrow) galvo::CSaveBlockImpl(galvo::kGalvoTitle); }
