#include "shell/save/memory_stick_watch.h"

// The save-data utility registers its "memorystick_check" callback here; until
// the utility is built no stick insertion or removal is watched.
void memorystick_callback_register() {}
