/*
 * Discards the arguments, which callers still evaluate before the call.
 */
#include "shell/platform/util/debug_checkf.h"

void debug_checkf(bool, const char*, ...) {}
