// Title 13's option store and result evaluator: the engine's, the evaluator
// on the QZ3 edition's wireless record. The option store packs the options a
// wireless host sends its guests at a game's start.
#include <new>

#include "games/galvo/engine/interface/option_menu_impl.h"
#include "games/galvo/engine/interface/result_evaluator_impl.h"
#include "games/qv2/interfaces/title_hooks.h"
#include "shell/graphics/option_menu.h"
#include "shell/save/result_evaluator.h"

COptionMenu* game_option_menu_factory() { return galvo::option_menu_once(); }

COptionMenu* game_option_menu_take() { return galvo::option_menu_release(); }

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) galvo::CResultEvaluatorImpl(qv2::kQv2Title.edition); }
