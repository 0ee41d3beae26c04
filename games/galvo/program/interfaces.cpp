// GALVO's per-game objects for the shell: title 15 plays the GALVO edition
// (edition 0), so its game interface and save block read and write that
// edition's copies of the engine's records; its option store, option
// categories (title 15's row of the option table) and result evaluator
// (edition 0's wireless record) are the engine's.
#include <new>

#include "games/galvo/engine/interface/game_interface_impl.h"
#include "games/galvo/engine/interface/option_category.h"
#include "games/galvo/engine/interface/option_menu_impl.h"
#include "games/galvo/engine/interface/result_evaluator_impl.h"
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

COptionMenu* game_option_menu_factory() { return galvo::option_menu_once(); }

COptionMenu* game_option_menu_take() { return galvo::option_menu_release(); }

OptionCategory* game_option_category_create() { return new (std::nothrow) galvo::EngineOptionCategory(kTitleIndex); }

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) galvo::CResultEvaluatorImpl(galvo::kGalvoTitle.edition); }
