// Power service: callbacks in 16 slots; locks and ticks are recorded only.
#include "console/kernel/power.h"

#include <string>
#include <vector>

#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/kernel_testhooks.h"

namespace console::power {

namespace {
constexpr int kSlots = 16;
int g_slots[kSlots];
std::vector<std::string> g_calls;
}  // namespace

int RegisterCallback(int slot, int callback_id) {
    auto& k = internal::kernel();
    internal::Lock lock(k.mutex);
    if (k.callbacks.find(callback_id) == k.callbacks.end()) return kErrorUnknownCallbackId;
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

int Lock(int type) { g_calls.push_back("lock " + std::to_string(type)); return 0; }
int Unlock(int type) { g_calls.push_back("unlock " + std::to_string(type)); return 0; }
int Tick(int type) { g_calls.push_back("tick " + std::to_string(type)); return 0; }

}  // namespace console::power

namespace console::internal {

void power_reset() {
    for (int& s : power::g_slots) s = 0;
    power::g_calls.clear();
}

void notify_power_callbacks(uint32_t word) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    for (int id : power::g_slots)
        if (id != 0) notify_locked(lock, id, static_cast<int>(word));
}

}  // namespace console::internal

namespace console::test {
void power_event(uint32_t word) { console::internal::notify_power_callbacks(word); }
std::vector<std::string> power_calls() { return console::power::g_calls; }
}  // namespace console::test
