// Stand-ins for the module's other per-game objects until the shell hooks
// land (interfaces/README.md): no option menu or category, no checkpoint
// block, the shell's result evaluator, and sound tables that name the
// module's music and effect files with no tracks or effects. The hooks' own
// Part replaces this file.
#include <new>

#include "shell/graphics/option_menu.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/save_block.h"

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }

CSaveBlock* game_save_block_create() { return nullptr; }

namespace {
class CStandInEvaluator : public CResultEvaluator {
public:
    uint32_t parse_score() override { return 0; }
};
}  // namespace

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) CStandInEvaluator(); }

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables{"disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/BGM.DAT", nullptr, 0,
                                         "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/SE.DAT",  nullptr, 0,
                                         nullptr, 0};
    return kTables;
}
