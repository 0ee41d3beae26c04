// Minimal stand-ins for pending_g-frame.h, and for the module's side of the
// shell's game interfaces that the platform layer's frame code reaches (the
// game interface, options, save block, result evaluator, sound tables): the
// tests here run no scene that asks them for anything.
#include "games/galvo/engine/pending_g-frame.h"

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/save_block.h"

int32_t game_title_index() { return 15; }
CGameInterface* CreateGameInterface() { return nullptr; }
void DestroyGameInterface() {}
OptionCategory* game_option_category_create() { return nullptr; }
COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
CResultEvaluator* create_result_evaluator() { return nullptr; }
CSaveBlock* game_save_block_create() { return nullptr; }
const GameSoundTables& game_sound_tables() {
    static const GameSoundTables none{};
    return none;
}

namespace galvo {

}  // namespace galvo
