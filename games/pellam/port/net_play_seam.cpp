// Every wireless entry PELLAM calls is the shell's (net_play_seam.h).
#include "games/pellam/port/net_play_seam.h"
