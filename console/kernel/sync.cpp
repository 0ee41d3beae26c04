// Semaphores, callbacks and the exit callback. Event flags are not used by any
// caller and are refused.
#include <algorithm>

#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"

namespace console::internal {

// Drains the queue in notification order on the owner's own thread. wait_sema calls this at the
// top of each round of a callback-servicing wait, not from the notifier.
void run_pending_callbacks(Lock& lock, KThread* t) {
    (void)lock;
    Kernel& k = kernel();
    while (!t->pending_callbacks.empty()) {
        const int id = t->pending_callbacks.front();
        t->pending_callbacks.pop_front();
        auto it = k.callbacks.find(id);
        // DeleteCallback leaves the id in its owner's queue, so an id that no longer resolves is
        // skipped here.
        if (it == k.callbacks.end()) continue;
        // The call below works from this copy, because the function may delete its own callback
        // and leave the iterator dangling.
        Callback cb = it->second;
        // Cleared before the call: a notification that arrives while the function runs then counts
        // from 0 again, queues the id anew and is served by this same loop.
        it->second.notify_count = 0;
        if (k.keep_callback_runs) k.callback_runs.push_back({cb.name, t->name, cb.notify_arg});
        const int r = cb.function(cb.notify_count, cb.notify_arg, cb.common);
        // A non-zero return deletes the callback; returning 0 keeps it registered.
        if (r != 0) k.callbacks.erase(id);
        if (!enter_call(t)) return;
    }
}

int notify_locked(Lock& lock, int id, int arg) {
    Kernel& k = kernel();
    auto it = k.callbacks.find(id);
    if (it == k.callbacks.end()) return kErrorUnknownCallbackId;
    Callback& cb = it->second;
    cb.notify_arg = arg;
    KThread* owner = cb.owner;
    // Only the step from 0 to 1 queues the id. Three notifications before the owner runs give one
    // call, with count 3 and the last argument.
    if (cb.notify_count++ == 0) owner->pending_callbacks.push_back(id);
    if (owner->state == ThreadState::Waiting && owner->callback_wait) {
        // This wake leaves a semaphore waiter in the semaphore's queue, which is how wait_sema
        // tells it from a signal.
        make_ready(owner, 0);
        preempt_if_needed(lock, self());
    }
    return 0;
}

}  // namespace console::internal

namespace console {

using namespace internal;

int CreateSema(const char* name, uint32_t attributes, int initial, int maximum, const void* options) {
    (void)attributes;
    (void)options;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (!enter_call(self())) return kErrorIllegalContext;
    if (initial < 0 || maximum < 1 || initial > maximum) return kErrorInvalidArgument;
    const int id = k.next_id++;
    k.semas[id] = Sema{id, name ? name : "", initial, maximum, {}};
    return id;
}

int DeleteSema(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    auto it = k.semas.find(id);
    if (it == k.semas.end()) return kErrorUnknownSemaId;
    // The waiters return from block with the error and do not look the semaphore up again, so it
    // can be erased before any of them runs.
    for (KThread* w : it->second.waiters) make_ready(w, kErrorWaitDelete);
    k.semas.erase(it);
    preempt_if_needed(lock, caller);
    return 0;
}

static int wait_sema(int id, int count, uint32_t* timeout_us, bool callbacks) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    // Fixed once, outside the loop, so waking to run callbacks does not extend the time-out. 1000
    // microseconds become now + 441000 units.
    const uint64_t until = timeout_us ? k.now + *timeout_us * kUnitsPerMicrosecond : kNever;
    for (;;) {
        if (callbacks) run_pending_callbacks(lock, caller);
        // Looked up afresh each round, since a callback or another thread may have deleted the
        // semaphore.
        auto it = k.semas.find(id);
        if (it == k.semas.end()) return kErrorUnknownSemaId;
        Sema& s = it->second;
        if (count < 1 || count > s.maximum) return kErrorInvalidArgument;
        // Newcomers queue behind existing waiters even when the count would do: with count 1 and a
        // front waiter wanting 2, a request for 1 still waits.
        if (s.waiters.empty() && s.count >= count) {
            s.count -= count;
            return 0;
        }
        // A time-out of 0 ends here without blocking when the units are not available.
        if (until != kNever && k.now >= until) return kErrorWaitTimeout;
        s.waiters.push_back(caller);
        // advance finds the queue through wait_object when the wait times out; SignalSema reads
        // wait_count to decide whom to wake.
        caller->wait_object = id;
        caller->wait_count = count;
        const int r = block(lock, caller, WaitKind::Sema, until, callbacks);
        // A callback woke the thread: it leaves the queue, runs them and waits again.
        if (callbacks && r == 0 && !caller->pending_callbacks.empty()) {
            auto again = k.semas.find(id);
            if (again != k.semas.end()) {
                auto& w = again->second.waiters;
                // SignalSema removes a thread from the queue as it grants the units. Not finding
                // the caller means it already owns them, so it returns 0 and its callbacks stay
                // pending for a later wait.
                if (std::find(w.begin(), w.end(), caller) != w.end()) {
                    w.erase(std::remove(w.begin(), w.end(), caller), w.end());
                    continue;
                }
            }
        }
        return r;
    }
}

int WaitSema(int id, int count, uint32_t* timeout_us) { return wait_sema(id, count, timeout_us, false); }
int WaitSemaCB(int id, int count, uint32_t* timeout_us) { return wait_sema(id, count, timeout_us, true); }

int PollSema(int id, int count) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    auto it = k.semas.find(id);
    if (it == k.semas.end()) return kErrorUnknownSemaId;
    Sema& s = it->second;
    if (count < 1) return kErrorInvalidArgument;
    // Never overtakes a queued waiter, as in wait_sema.
    if (!s.waiters.empty() || s.count < count) return code(0x800201AD);  // semaphore zero
    s.count -= count;
    return 0;
}

int SignalSema(int id, int count) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    auto it = k.semas.find(id);
    if (it == k.semas.end()) return kErrorUnknownSemaId;
    Sema& s = it->second;
    if (count < 1) return kErrorInvalidArgument;
    // Refused whole: at count 3 of 4, a signal of 2 adds nothing.
    if (s.count + count > s.maximum) return kErrorSemaOverflow;
    s.count += count;
    // Strictly first come, first served. With waiters wanting 2 then 1, a signal of 1 from count 0
    // wakes neither; a further 2 makes 3 and wakes both, leaving 0.
    while (!s.waiters.empty() && s.count >= s.waiters.front()->wait_count) {
        KThread* w = s.waiters.front();
        s.waiters.pop_front();
        // Taken on the waiter's behalf before it runs, so no other thread can claim the units in
        // between.
        s.count -= w->wait_count;
        make_ready(w, 0);
    }
    preempt_if_needed(lock, caller);
    return 0;
}

int CreateEventFlag(const char*, uint32_t, uint32_t, const void*) { return kErrorNotSupported; }
int DeleteEventFlag(int) { return kErrorNotSupported; }
int SetEventFlag(int, uint32_t) { return kErrorNotSupported; }
int ClearEventFlag(int, uint32_t) { return kErrorNotSupported; }
int WaitEventFlag(int, uint32_t, uint32_t, uint32_t*, uint32_t*) { return kErrorNotSupported; }

int CreateCallback(const char* name, CallbackFunction function, void* common) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    if (function == nullptr) return kErrorInvalidArgument;
    const int id = k.next_id++;
    k.callbacks[id] = Callback{id, name ? name : "", function, common, caller};
    return id;
}

int DeleteCallback(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.callbacks.erase(id) == 0) return kErrorUnknownCallbackId;
    // With the id cleared, a later home exit request is remembered instead of going to a deleted
    // callback.
    if (k.exit_callback == id) k.exit_callback = 0;
    return 0;
}

int NotifyCallback(int id, int arg) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (!enter_call(self())) return kErrorIllegalContext;
    return notify_locked(lock, id, arg);
}

int RegisterExitCallback(int callback_id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.callbacks.find(callback_id) == k.callbacks.end()) return kErrorUnknownCallbackId;
    k.exit_callback = callback_id;
    // An exit asked for while the game had no exit callback yet (a window
    // closed during its start-up) is delivered now, not lost.
    if (k.exit_requested) {
        // Cleared first, because notify_locked may switch to another thread before it returns.
        k.exit_requested = false;
        notify_locked(lock, callback_id, 0);
    }
    return 0;
}

void internal::request_home_exit() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.exit_callback != 0) notify_locked(lock, k.exit_callback, 0);
    else k.exit_requested = true;
}

}  // namespace console
