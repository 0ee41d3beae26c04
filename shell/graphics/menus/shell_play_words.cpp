// The words themselves, alone in this file: a module that still defines them
// itself links its own and this object is not taken from the library. Their
// reset (shell_play_words_reset) lives with the pause menu for the same reason.
#include "shell/graphics/menus/shell_play_words.h"

int32_t play_mode_request = kPlayRequestNone;
int32_t shell_end_play_requests = 0;
int32_t shell_play_ended = 0;
