#include "shell/platform/debug_print.h"

void debug_printf(const char*, ...) {}

void debug_check(bool, const char*) {}
