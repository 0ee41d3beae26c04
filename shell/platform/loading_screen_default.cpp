// Until the loading screen is built, its step does nothing. The loading
// screen's own definition replaces this one.
#include "shell/platform/loading_screen.h"
#include "shell/platform/replaceable.h"

SHELL_REPLACEABLE void loading_screen_step() {}
