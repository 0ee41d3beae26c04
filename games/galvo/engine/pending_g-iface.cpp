// Minimal stand-ins for what pending_g-iface.h declares.
#include "games/galvo/engine/pending_g-iface.h"

#include "shell/graphics/option_menu.h"
#include "shell/save/result_evaluator.h"

namespace galvo {

namespace {
uint8_t characters[2];
int32_t scores[2];
uint8_t alt_colours[2];
int side_index(int side) { return side == 1 ? 1 : 0; }
}  // namespace

uint8_t& fighter_character(int side) { return characters[side_index(side)]; }
int32_t& fighter_score(int side) { return scores[side_index(side)]; }
uint8_t& fighter_alt_colour(int side) { return alt_colours[side_index(side)]; }

int8_t run_end_flag = 0;
int8_t flow_extra = 0;

}  // namespace galvo

// Weak, so that a program bringing a module's own (the fuzz targets link the
// shell's fake module) keeps those.
__attribute__((weak)) COptionMenu* game_option_menu_factory() { return nullptr; }
__attribute__((weak)) COptionMenu* game_option_menu_take() { return nullptr; }
__attribute__((weak)) OptionCategory* game_option_category_create() { return nullptr; }
__attribute__((weak)) CResultEvaluator* create_result_evaluator() { return nullptr; }
