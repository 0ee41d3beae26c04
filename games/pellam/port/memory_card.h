// The earlier edition's memory-card system, started once at start-up and
// stopped on the way out. The platform layer's card operations do nothing
// on this console: the options and records are saved through the shell.
#pragma once

namespace pellam {

void card_system_start();
void card_system_stop();

}  // namespace pellam
