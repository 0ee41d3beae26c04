// QV2's per-game objects for the shell: title 13 plays the QZ3 edition, so
// its game interface and save block are the engine's, reading and writing
// that edition's copies of the engine's records, with the title's cheat
// switches 20 and 21 and its 32 stage-order rows.
#include <new>

#include "games/galvo/engine/interface/game_interface_impl.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/qv2/interfaces/title_hooks.h"
#include "shell/platform/game_interface.h"

namespace {

galvo::CGameInterfaceImpl* g_interface = nullptr;

}  // namespace

CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new (std::nothrow) galvo::CGameInterfaceImpl(qv2::kQv2Title);
    return g_interface;
}

void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}

int32_t game_title_index() { return qv2::kTitleIndex; }

CSaveBlock* game_save_block_create() { return new (std::nothrow) galvo::CSaveBlockImpl(qv2::kQv2Title); }
