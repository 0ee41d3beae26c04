// Console threads: creation, start, end, deletion and termination, sleep and
// wake-up, delays.
#include <algorithm>
#include <cstring>

#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/stack_guard.h"

namespace console::internal {

namespace {

// Needs k.mutex held; `lock` is passed only as a sign of that. Each thread waiting for this one is
// made ready with `status`, the same value WaitThreadEnd returns when the thread has already
// ended.
void finish_thread(Lock& lock, Kernel& k, KThread* t, int status) {
    t->state = ThreadState::Ended;
    t->exit_status = status;
    for (auto& [id, w] : k.threads)
        if (w->state == ThreadState::Waiting && w->wait == WaitKind::ThreadEnd && w->wait_object == t->id)
            make_ready(w.get(), status);
    // The end of the main thread ends the whole run. The k.ending test leaves an end that is
    // already under way with its own reason and exit code.
    if (t == k.user_main && !k.ending) {
        request_end_locked(RunEnd::EntryReturned, kExitOk, "the module's entry returned");
    }
    // The record moves to the graveyard instead of being destroyed here, because fibre_main is
    // still running on this thread's stack and goes on using `t` after this call.
    if (t->delete_on_end) {
        auto it = k.threads.find(t->id);
        if (it != k.threads.end()) {
            it->second->deleted = true;
            k.graveyard.push_back(std::move(it->second));
            k.threads.erase(it);
        }
    }
    (void)lock;
}

// The bottom of every console thread's fibre: the entry, then the end. A
// thread that unwinds (terminated, or its run ending) ends here too; nothing
// of it is left on the stack when it switches away for good.
void fibre_main(void* arg) {
    fibre_started();
    KThread* t = static_cast<KThread*>(arg);
    Kernel& k = kernel();
    resumed(k);
    int status = 0;
    bool unwound = false;
    try {
        // TerminateThread can pick a thread that is ready but has never run. Its fibre then starts
        // here with `terminate` set, and unwinding at once keeps the entry from being called.
        if (t->terminate || k.ending) throw ThreadUnwind{};
        // Only create_user_main sets host_entry; threads from CreateThread have `entry`, which
        // gets the length and address of the copy in t->args, or null when there are no arguments.
        if (t->host_entry)
            status = t->host_entry();
        else
            status = t->entry(static_cast<uint32_t>(t->args.size()), t->args.empty() ? nullptr : t->args.data());
    } catch (const ThreadExit& e) {
        // ExitThread throws this from any depth of the thread's calls, so the destructors of the
        // frames in between have run by now.
        status = e.status;
    } catch (const ThreadUnwind&) {
        unwound = true;
    } catch (const std::exception& e) {
        // The mutex is not taken until further down, hence request_end and not the _locked form
        // that finish_thread uses.
        request_end(RunEnd::Fatal, kExitFatal, "thread \"" + t->name + "\" died: " + e.what());
        unwound = true;
    }
    contexts_release_thread(k, t);
    Lock lock(k.mutex);
    // A thread that returned or called ExitThread is finished with its status. A terminated one is
    // finished too, with status still 0, since the unwinding skipped the assignment. Threads
    // unwound because the run is ending are left as they are.
    if (!k.ending && (!unwound || t->terminate)) finish_thread(lock, k, t, status);
    if (Fibre* back = t->return_to) {
        // A terminate: the context that asked gets the processor back at once.
        t->return_to = nullptr;
        // k.dying has to be set before the switch, because nothing after leave_to runs on this
        // fibre.
        k.dying = t;
        leave_to(k, *back, nullptr);
    }
    // Once the run is ending, control goes back to the host context and no other console thread is
    // chosen.
    if (k.ending) {
        k.current = nullptr;
        k.dying = t;
        leave_to(k, k.host, nullptr);
    }
    reschedule(lock, t, /*leaving=*/true);
    std::abort();  // a leaving thread is never resumed
}

// Gives the thread a stack and a fibre that will enter fibre_main, but does not make it ready; the
// callers do that. On false, fibre_started is still unset, so a Dormant thread stays startable and
// StartThread can be tried again later.
bool start_fibre(Kernel& k, KThread* t) {
    t->stack = stack_pool_take(t->requested_stack);
    if (t->stack.base == nullptr) {
        // Stacks of ended threads may still be held: give them back and retry.
        lock_free_graveyard(k);
        t->stack = stack_pool_take(t->requested_stack);
        if (t->stack.base == nullptr) return false;
    }
    guard_name_stack(t->stack, "thread \"" + t->name + "\"");
    fibre_init(t->fibre, t->stack.base, t->stack.size, fibre_main, t);
    // The two flags are read as a pair: started and not done means the stack is in use.
    // StartThread and lock_free_graveyard rely on this before they give a stack back.
    t->fibre_started = true;
    t->fibre_done = false;
    return true;
}

}  // namespace

// Returns the stacks of deleted console threads whose fibre is done to the
// pool (a fibre still on its stack keeps it until a later call) and drops
// their records, but for `keep`'s.
void lock_free_graveyard(Kernel& k, const KThread* keep) {
    auto& g = k.graveyard;
    for (auto it = g.begin(); it != g.end();) {
        KThread* t = it->get();
        // A thread that was deleted without ever being started has fibre_started false, so its
        // record is dropped on the first pass.
        if (t == keep || (t->fibre_started && !t->fibre_done)) { ++it; continue; }
        // The stack goes back first, since erasing the entry destroys the record that describes
        // it.
        stack_pool_give(t->stack);
        it = g.erase(it);
    }
}

// Id 0 means the calling thread, and the result is then null if there is none. Callers that don't
// accept 0 test for it themselves. Deleted threads are not found, as they have left k.threads;
// call with k.mutex held.
KThread* find_thread(int id) {
    Kernel& k = kernel();
    if (id == 0) return self();
    auto it = k.threads.find(id);
    return it == k.threads.end() ? nullptr : it->second.get();
}

// Builds the main thread without CreateThread or StartThread: it gets a host function as entry and
// is made ready directly. finish_thread compares against k.user_main to know when the run is over.
int create_user_main(std::function<int()> entry) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    auto t = std::make_unique<KThread>();
    t->id = k.next_id++;
    t->name = "user_main";
    t->priority = 32;
    t->requested_stack = 256 * 1024;
    t->host_entry = std::move(entry);
    KThread* raw = t.get();
    k.threads[t->id] = std::move(t);
    k.user_main = raw;
    if (!start_fibre(k, raw)) fatal("cannot start \"user_main\"");
    make_ready(raw, 0);
    return raw->id;
}

}  // namespace console::internal

namespace console {

using namespace internal;

// Makes only the record. The stack is taken by start_fibre when the thread is started, so a
// shortage of stacks shows up as kErrorNoMemory from StartThread and not here.
int CreateThread(const char* name, ThreadEntry entry, int priority, int stack_size, uint32_t attributes,
                 const void* options) {
    (void)attributes;
    (void)options;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (!enter_call(self())) return kErrorIllegalContext;
    ++k.create_thread_calls;
    const std::string n = name != nullptr ? name : "";
    // The count goes up before the arguments are checked, so calls refused for a null entry or a
    // bad priority count as well. A call is made to fail either by its number or by the thread's
    // name.
    if (k.fail_thread_call == k.create_thread_calls ||
        std::find(k.fail_thread_names.begin(), k.fail_thread_names.end(), n) != k.fail_thread_names.end())
        return kErrorInjected;
    if (entry == nullptr) return kErrorInvalidArgument;
    if (priority < 8 || priority > 120) return kErrorIllegalPriority;
    auto t = std::make_unique<KThread>();
    t->id = k.next_id++;
    t->name = n;
    t->priority = priority;
    t->entry = entry;
    // A negative size would become a huge unsigned request, so it is turned into 0 like an absent
    // one.
    t->requested_stack = stack_size > 0 ? static_cast<uint32_t>(stack_size) : 0;
    // The id is read now because `t` is empty after the move.
    const int id = t->id;
    k.threads[id] = std::move(t);
    return id;
}

// The argument bytes are copied into the thread's record, so the caller's buffer may go away once
// this returns; AdhocctlInit passes the address of a local variable. With null `args` the copy is
// empty, whatever the length says.
int StartThread(int id, uint32_t arg_length, const void* args) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    if (t == nullptr || id == 0) return kErrorIllegalThreadId;
    if (t->state != ThreadState::Dormant) return kErrorNotDormant;
    // TerminateThread leaves a thread Dormant with fibre_started still set, and its old stack has
    // to go back to the pool before start_fibre takes another.
    if (t->fibre_started) {
        // A thread that ended and is started again runs on a fresh fibre.
        if (!t->fibre_done) return kErrorNotDormant;
        stack_pool_give(t->stack);
        t->stack = {};
        t->fibre_started = t->fibre_done = false;
    }
    t->args.assign(static_cast<const uint8_t*>(args), static_cast<const uint8_t*>(args) + (args ? arg_length : 0));
    // Left set, this flag would make fibre_main unwind before it reached the entry.
    t->terminate = false;
    if (!start_fibre(k, t)) return kErrorNoMemory;
    make_ready(t, 0);
    // The started thread may run before this call returns to its caller.
    preempt_if_needed(lock, caller);
    return 0;
}

int DeleteThread(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (!enter_call(self())) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    if (t == nullptr || id == 0) return kErrorIllegalThreadId;
    // The caller itself is Running and so is refused here; a thread that wants to delete itself
    // uses ExitDeleteThread.
    if (t->state != ThreadState::Dormant && t->state != ThreadState::Ended) return kErrorNotDormant;
    auto it = k.threads.find(id);
    it->second->deleted = true;
    k.graveyard.push_back(std::move(it->second));
    k.threads.erase(it);
    // If the deleted thread's fibre is not done yet, its record stays in the graveyard for a later
    // call.
    lock_free_graveyard(k);
    return 0;
}

// Ends the thread by an exception that fibre_main catches, so code between the two must not
// swallow it.
void ExitThread(int status) {
    if (InInterrupt()) fatal("ExitThread from an interrupt handler");
    throw ThreadExit{status};
}

// Sets a flag that finish_thread acts on after it has woken the waiting threads, so they still get
// `status`. The stack is given back by a later lock_free_graveyard, since this thread is still
// running on it.
void ExitDeleteThread(int status) {
    Kernel& k = kernel();
    {
        Lock lock(k.mutex);
        if (KThread* t = self()) t->delete_on_end = true;
    }
    ExitThread(status);
}

int TerminateThread(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    // Not itself, nor (from an interrupt handler) the thread whose stack runs the handler.
    if (t == nullptr || id == 0 || t == caller || &active_fibre(*t) == k.running) return kErrorIllegalThreadId;
    if (t->state == ThreadState::Dormant || t->state == ThreadState::Ended) return 0;
    // A semaphore keeps pointers to its waiters. Without this removal the list would go on naming
    // a thread that no longer waits.
    if (t->state == ThreadState::Waiting && t->wait == WaitKind::Sema) {
        auto s = k.semas.find(t->wait_object);
        if (s != k.semas.end()) {
            auto& w = s->second.waiters;
            w.erase(std::remove(w.begin(), w.end(), t), w.end());
        }
    }
    // The target unwinds now, inside the kernel call it is blocked in, and never
    // runs game code again; then the caller goes on.
    // From an interrupt handler the target unwinds as a thread, and the
    // handler goes on in interrupt context afterwards.
    t->terminate = true;
    t->state = ThreadState::Running;
    // fibre_main reads return_to when the target has unwound and switches straight back here, so
    // no other thread is scheduled in its place.
    t->return_to = k.running;
    if (caller != nullptr) caller->state = ThreadState::Ready;
    KThread* const was_current = k.current;
    const bool was_interrupt = k.in_interrupt;
    k.in_interrupt = false;
    k.current = t;
    switch_to(k, active_fibre(*t), t);
    t->return_to = nullptr;  // taken, unless the target blocked again while it unwound
    k.in_interrupt = was_interrupt;
    k.current = was_current;
    k.running_name.store(was_current != nullptr ? was_current->name.c_str() : nullptr, std::memory_order_relaxed);
    if (caller != nullptr) caller->state = ThreadState::Running;
    t->terminate = false;
    // Replaces the Ended state set by finish_thread, which lets StartThread accept the thread
    // again.
    t->state = ThreadState::Dormant;
    return 0;
}

int TerminateDeleteThread(int id) {
    const int r = TerminateThread(id);
    if (r < 0) return r;
    return DeleteThread(id);
}

// Returns the exit status at once if the thread has ended, and otherwise blocks until
// finish_thread supplies it. Id 0 resolves to the caller and is refused, as waiting for oneself
// could not end. A null timeout waits without limit.
int WaitThreadEnd(int id, uint32_t* timeout_us) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    if (t == nullptr || t == caller) return kErrorIllegalThreadId;
    if (t->state == ThreadState::Ended) return t->exit_status;
    // Must be set before block, because finish_thread finds the waiters by this id.
    caller->wait_object = id;
    const uint64_t until = timeout_us ? k.now + *timeout_us * kUnitsPerMicrosecond : kNever;
    return block(lock, caller, WaitKind::ThreadEnd, until);
}

int GetThreadId() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = self();
    return t ? t->id : kErrorIllegalContext;
}

int ChangeThreadPriority(int id, int priority) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    if (t == nullptr) return kErrorIllegalThreadId;
    if (priority < 8 || priority > 120) return kErrorIllegalPriority;
    t->priority = priority;
    // The change can alter who should be running, whether it was made to the caller or to another
    // thread.
    preempt_if_needed(lock, caller);
    return 0;
}

int RotateThreadReadyQueue(int priority) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    // 0 stands for the caller's own priority. A rotation of any other priority's queue does
    // nothing and still reports success.
    if (priority == 0) priority = caller->priority;
    if (priority != caller->priority) return 0;
    caller->state = ThreadState::Ready;
    // Taking the next higher order number puts the caller behind the threads that are already
    // ready: with order_back at 41 it gets 42.
    caller->ready_order = ++k.order_back;
    reschedule(lock, caller);
    return 0;
}

int SleepThread() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    // Uses up a wake-up that came before the sleep. After two early WakeupThread calls, two sleeps
    // return at once and the third blocks.
    if (caller->wakeups > 0) {
        --caller->wakeups;
        return 0;
    }
    return block(lock, caller, WaitKind::Sleep);
}

int SleepThreadCB() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    for (;;) {
        run_pending_callbacks(lock, caller);
        if (caller->wakeups > 0) {
            --caller->wakeups;
            return 0;
        }
        block(lock, caller, WaitKind::Sleep, kNever, /*callbacks=*/true);
        // With callbacks pending, the wait was broken off to run them, so the loop goes round
        // again; with none, the thread was woken.
        if (caller->pending_callbacks.empty()) return 0;
    }
}

int WakeupThread(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (!enter_call(caller)) return kErrorIllegalContext;
    KThread* t = find_thread(id);
    if (t == nullptr || id == 0) return kErrorIllegalThreadId;
    // Only a thread blocked in a sleep is made ready. One that waits for something else, such as a
    // semaphore or a delay, keeps its wait, and the wake-up is counted for its next sleep.
    if (t->state == ThreadState::Waiting && t->wait == WaitKind::Sleep) {
        make_ready(t, 0);
        preempt_if_needed(lock, caller);
    } else {
        ++t->wakeups;
    }
    return 0;
}

// Returns the number of stored wake-ups and clears them: with 3 stored it returns 3, and the next
// SleepThread blocks. Id 0 means the caller.
int CancelWakeupThread(int id) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = find_thread(id);
    if (t == nullptr) return kErrorIllegalThreadId;
    const int n = t->wakeups;
    t->wakeups = 0;
    return n;
}

int DelayThread(uint32_t us) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    // A zero delay never blocks: the caller goes to the back of the ready order, as in
    // RotateThreadReadyQueue, and runs again when its turn comes.
    if (us == 0) {
        caller->state = ThreadState::Ready;
        caller->ready_order = ++k.order_back;
        reschedule(lock, caller);
        return 0;
    }
    block(lock, caller, WaitKind::Delay, k.now + static_cast<uint64_t>(us) * kUnitsPerMicrosecond);
    return 0;
}

int DelayThreadCB(uint32_t us) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!enter_call(caller)) return kErrorIllegalContext;
    // The end time is fixed once, before the loop, so time spent in callbacks counts towards the
    // delay and does not restart it. With `us` 0 the pending callbacks run and the call returns
    // without blocking.
    const uint64_t until = k.now + static_cast<uint64_t>(us) * kUnitsPerMicrosecond;
    for (;;) {
        run_pending_callbacks(lock, caller);
        if (k.now >= until) return 0;
        block(lock, caller, WaitKind::Delay, until, /*callbacks=*/true);
    }
}

}  // namespace console
