// Power service: callbacks in 16 slots; locks and ticks are recorded only.
#include "console/kernel/power.h"

#include <string>
#include <vector>

#include "console/errors.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"

namespace console::power {

namespace {
// Keeps a table of callback ids that notify_power_callbacks() walks in slot order, passing the
// power word to each occupied slot. An id of 0 marks a free slot, so clearing a slot is all that
// unregistering takes. Lock, Unlock and Tick succeed whatever their type, and leave a line such as
// "lock 0" only while call keeping is on.
constexpr int kSlots = 16;
int g_slots[kSlots];
std::vector<std::string> g_calls;  // kept for tests, on request
bool g_keep_calls = false;

void note(const char* call, int type) {
    if (g_keep_calls) g_calls.push_back(std::string(call) + " " + std::to_string(type));
}
}  // namespace

int RegisterCallback(int slot, int callback_id) {
    if (!internal::callback_exists(callback_id)) return kErrorUnknownCallbackId;
    // Takes the lowest free slot: with 0 and 1 occupied, -1 becomes 2. A slot the caller names
    // must be free as well, since registering does not replace a callback.
    if (slot == -1) {
        for (int i = 0; i < kSlots; ++i)
            if (g_slots[i] == 0) { slot = i; break; }
        if (slot == -1) return code(0x80000020);  // no free slot
    }
    if (slot < 0 || slot >= kSlots) return kErrorInvalidArgument;
    if (g_slots[slot] != 0) return code(0x80000020);
    g_slots[slot] = callback_id;
    return slot;
}

int UnregisterCallback(int slot) {
    if (slot < 0 || slot >= kSlots) return kErrorInvalidArgument;
    g_slots[slot] = 0;
    return 0;
}

int Lock(int type) { note("lock", type); return 0; }
int Unlock(int type) { note("unlock", type); return 0; }
int Tick(int type) { note("tick", type); return 0; }

}  // namespace console::power

namespace console::internal {

void power_reset() {
    for (int& s : power::g_slots) s = 0;
    power::g_calls.clear();
    power::g_keep_calls = false;
}

const TestLog kPowerCallLog{"power calls",
                            [](bool on) {
                                // Switching on starts an empty log; switching off leaves the kept
                                // lines readable.
                                if (on) power::g_calls.clear();
                                power::g_keep_calls = on;
                            },
                            [] { return power::g_calls.size(); }};

std::vector<std::string> power_calls_kept() { return power::g_calls; }

void notify_power_callbacks(uint32_t word) {
    for (int id : power::g_slots)
        if (id != 0) notify_callback(id, static_cast<int>(word));
}

}  // namespace console::internal
