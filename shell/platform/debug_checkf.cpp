/*
 * Discards the condition, format and arguments; callers still evaluate them.
 */
#include "shell/platform/debug_checkf.h"

void debug_checkf(bool, const char*, ...) {}
