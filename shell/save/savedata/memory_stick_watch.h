// The memory-stick watch of the save-data utility: the "memorystick_check"
// callback, registered by the callback thread.
#pragma once

void memorystick_callback_register();
