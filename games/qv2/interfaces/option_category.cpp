#include "games/qv2/interfaces/option_category.h"

#include <new>

#include "games/galvo/engine/interface/option_category.h"
#include "games/qv2/interfaces/title_hooks.h"
#include "shell/graphics/option_menu.h"
#include "shell/save/system_data.h"

namespace qv2 {

void net_session_option_reset() {
    SystemDataRef sd;  // held across the load, the commit and the apply
    option32_step_back();
}

}  // namespace qv2

OptionCategory* game_option_category_create() { return new (std::nothrow) galvo::EngineOptionCategory(qv2::kTitleIndex); }
