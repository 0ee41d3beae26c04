// The memory stick as the file service sees it: whether it is in the slot,
// and the device-control rows of "fatms0:" (presence, the callbacks notified
// when it goes in or out). The stick itself lives with the save-data utility.
#pragma once

namespace console::internal {

bool memstick_present();

// Device-control handlers: 0 or a negative code.
int memstick_devctl_present(const void* in, int in_length, void* out, int out_length);
int memstick_devctl_register(const void* in, int in_length, void* out, int out_length);

}  // namespace console::internal
