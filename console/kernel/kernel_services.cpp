// The kernel as the other services see it (services.h): the time, the waits
// they block in, and callbacks they notify. The kernel's own state stays
// behind these calls.
#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"

namespace console::internal {

uint64_t now_units() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.now;
}

uint32_t vblank_count() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.vblanks;
}

int enter_blocking_call() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = self();
    if (t == nullptr) return kErrorIllegalContext;
    if (!enter_call(t)) return kErrorIllegalContext;
    return 0;
}

void delay_until(uint64_t at_units) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = self();
    if (t == nullptr) return;
    block(lock, t, WaitKind::Delay, at_units);
}

int wait_next_vblank(bool callbacks) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = self();
    if (t == nullptr) return kErrorIllegalContext;
    if (!enter_call(t)) return kErrorIllegalContext;
    const uint32_t target = k.vblanks + 1;
    while (k.vblanks < target) {
        if (callbacks) run_pending_callbacks(lock, t);
        if (k.vblanks >= target) break;
        block(lock, t, WaitKind::Vblank, kNever, callbacks);
    }
    return 0;
}

int notify_callback(int id, int arg) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return notify_locked(lock, id, arg);
}

bool callback_exists(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.callbacks.find(id) != k.callbacks.end();
}

}  // namespace console::internal
