// Title 13's option categories: the engine's form with the title word 13
// (its row of the system data's option table), which the shell's wireless
// lobby and option exchange create through game_option_category_create.
#pragma once

namespace qv2 {

// The option reset at the end of a wireless game's option exchange: a title-13
// category loaded, its sound remix stepped back one value when it is 1 (so
// turned off), committed with 1, deleted, then the settings applied to the
// game. The shell's exchange runs the same through option32_step_back.
void net_session_option_reset();

}  // namespace qv2
