// The memory stick: presence, and the callbacks registered for insertion and
// removal through device control of "fatms0:".
#include <cstring>

#include "console/errors.h"
#include "console/kernel/services.h"
#include "console/utility/memstick.h"
#include "console/utility/savedata_internal.h"

namespace console::internal {

namespace {
MemstickState g_memstick;
}  // namespace

void memstick_notify(int event) {
    // A copy: a notified callback's owner may run, and register, before the next.
    const std::vector<int> ids = g_memstick.callbacks;
    for (int id : ids) notify_callback(id, event);
}

MemstickState& memstick() { return g_memstick; }
bool memstick_present() { return g_memstick.present; }

int memstick_devctl_present(const void*, int, void* out, int out_length) {
    if (out == nullptr || out_length < 4) return kErrorInvalidArgument;
    const uint32_t present = g_memstick.present ? 1 : 0;
    std::memcpy(out, &present, 4);
    return 0;
}

int memstick_devctl_register(const void* in, int in_length, void*, int) {
    if (in == nullptr || in_length < 4) return kErrorInvalidArgument;
    int id;
    std::memcpy(&id, in, 4);
    if (!callback_exists(id)) return kErrorUnknownCallbackId;
    for (int known : g_memstick.callbacks)
        if (known == id) return 0;
    g_memstick.callbacks.push_back(id);
    return 0;
}

}  // namespace console::internal
