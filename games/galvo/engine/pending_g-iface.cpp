// Minimal stand-ins for what pending_g-iface.h declares.
#include "games/galvo/engine/pending_g-iface.h"

#include "shell/graphics/option_menu.h"
#include "shell/save/result_evaluator.h"

namespace galvo {

int8_t flow_extra = 0;

}  // namespace galvo

// Weak, so that a program bringing a module's own (the fuzz targets link the
// shell's fake module) keeps those.
__attribute__((weak)) COptionMenu* game_option_menu_factory() { return nullptr; }
__attribute__((weak)) COptionMenu* game_option_menu_take() { return nullptr; }
__attribute__((weak)) OptionCategory* game_option_category_create() { return nullptr; }
__attribute__((weak)) CResultEvaluator* create_result_evaluator() { return nullptr; }
