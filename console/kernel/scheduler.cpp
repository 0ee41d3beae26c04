// The scheduler: one console thread runs at a time. Each console thread is a
// fibre (fibre.h) on the host thread that runs the console: the thread that
// stops running picks the next ready one and switches to it directly, or back
// to the host's own context when the run ends.
//
// The clock is virtual: when no thread is ready it jumps to the next event (a
// delay's end, a time-out, a vertical blank, a service's timed event), so a
// headless run is deterministic and as fast as the host allows. A back end in
// real time makes each jump wait until the host's clock has caught up.
#include <algorithm>
#include <cstdio>
#include <thread>

#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"

namespace console::internal {

namespace {
Kernel g_kernel;
ClockGate g_clock_gate = nullptr;
}  // namespace

void set_clock_gate(ClockGate gate) { g_clock_gate = gate; }

const char* thread_state_name(ThreadState s) {
    switch (s) {
        case ThreadState::Dormant: return "dormant";
        case ThreadState::Ready: return "ready";
        case ThreadState::Running: return "running";
        case ThreadState::Waiting: return "waiting";
        case ThreadState::Ended: return "ended";
    }
    return "?";
}

namespace {

KThread* pick_ready(Kernel& k) {
    KThread* best = nullptr;
    for (auto& [id, t] : k.threads) {
        if (t->state != ThreadState::Ready) continue;
        if (best == nullptr || t->priority < best->priority ||
            (t->priority == best->priority && t->ready_order < best->ready_order))
            best = t.get();
    }
    return best;
}

void dispatch(Kernel& k, KThread* next) {
    ++k.switches;
    next->state = ThreadState::Running;
    k.current = next;
    if (next == k.user_main) k.user_main_last_run = k.now;
    if (k.trace) k.switch_trace.push_back(next->name);  // kept for tests, on request
}

std::string thread_dump(Kernel& k) {
    std::string out;
    for (auto& [id, t] : k.threads) {
        char line[256];
        std::snprintf(line, sizeof line, "  thread 0x%x \"%s\" priority %d %s wake-ups %d\n", id,
                      t->name.c_str(), t->priority, thread_state_name(t->state), t->wakeups);
        out += line;
    }
    return out;
}

// Runs handlers and events in interrupt context: no console thread runs (the
// handler runs on the stack of the thread that gave up the processor).
template <typename F>
void in_interrupt(Lock& lock, Kernel& k, F&& f) {
    (void)lock;
    k.in_interrupt = true;
    f();
    k.in_interrupt = false;
}

void vblank(Lock& lock, Kernel& k) {
    ++k.vblanks;
    display_on_vblank(k.vblanks);
    for (int sub = 0; sub < 32; ++sub) {
        SubInterrupt h = k.vblank_handlers[sub];
        if (h.handler != nullptr && h.enabled) in_interrupt(lock, k, [&] { h.handler(sub, h.arg); });
    }
    for (auto& [id, t] : k.threads)
        if (t->state == ThreadState::Waiting && t->wait == WaitKind::Vblank) make_ready(t.get(), 0);
    const int64_t frames = config().frames;
    if (frames >= 0 && k.vblanks >= static_cast<uint64_t>(frames) && !k.ending) {
        char msg[64];
        std::snprintf(msg, sizeof msg, "ran %u frames", k.vblanks);
        request_end_locked(RunEnd::FramesDone, kExitOk, msg);
    }
}

// In real time: waits until the host's clock has reached console time `at`.
// No console thread runs meanwhile: the processor stays with the thread that
// is blocking.
void keep_pace(Lock& lock, Kernel& k, uint64_t at) {
    const auto due = k.host_start + std::chrono::nanoseconds(at * 1000 / 441);  // 441 units a microsecond
    if (std::chrono::steady_clock::now() >= due) return;
    (void)lock;
    std::this_thread::sleep_until(due);
}

// Advances the clock to the next event and delivers everything due then.
void advance(Lock& lock, Kernel& k) {
    uint64_t next = (static_cast<uint64_t>(k.vblanks) + 1) * kUnitsPerVblank;
    for (auto& [id, t] : k.threads)
        if (t->state == ThreadState::Waiting && t->wake_at < next) next = t->wake_at;
    if (!k.events.empty() && k.events.begin()->first < next) next = k.events.begin()->first;
    if (g_clock_gate != nullptr) {
        next = std::min(next, g_clock_gate(k.now, next, k.real_time));
        if (!k.events.empty() && k.events.begin()->first < next) next = k.events.begin()->first;
    }
    if (k.real_time && next > k.now) keep_pace(lock, k, next);
    if (next > k.now) k.now = next;
    k.progress.fetch_add(1, std::memory_order_relaxed);

    if (k.now >= (static_cast<uint64_t>(k.vblanks) + 1) * kUnitsPerVblank) vblank(lock, k);
    while (!k.events.empty() && k.events.begin()->first <= k.now) {
        TimedEvent ev = std::move(k.events.begin()->second);
        k.events.erase(k.events.begin());
        in_interrupt(lock, k, [&] { ev.fn(); });
    }
    for (auto& [id, t] : k.threads) {
        if (t->state != ThreadState::Waiting || t->wake_at > k.now) continue;
        if (t->wait == WaitKind::Delay) {
            make_ready(t.get(), 0);
        } else {
            if (t->wait == WaitKind::Sema) {
                auto it = k.semas.find(t->wait_object);
                if (it != k.semas.end()) {
                    auto& w = it->second.waiters;
                    w.erase(std::remove(w.begin(), w.end(), t.get()), w.end());
                }
            }
            make_ready(t.get(), kErrorWaitTimeout);
        }
    }
    const uint64_t limit = config().time_limit_seconds * kUnitsPerSecond;
    if (!k.ending && limit != 0 && k.now >= limit)
        request_end_locked(RunEnd::Stall, kExitStall,
                           "stall: the run reached its limit of " + std::to_string(config().time_limit_seconds) +
                               " s of console time\n" + thread_dump(k));
    const uint64_t stall = static_cast<uint64_t>(config().stall_seconds) * kUnitsPerSecond;
    if (!k.ending && k.user_main != nullptr && k.user_main->state != ThreadState::Ended &&
        k.now - k.user_main_last_run > stall) {
        request_end_locked(RunEnd::Stall, kExitStall,
                    "stall: \"user_main\" has not run for " + std::to_string(config().stall_seconds) +
                        " s of console time\n" + thread_dump(k));
    }
}

}  // namespace

Kernel& kernel() { return g_kernel; }

KThread* self() {
    Kernel& k = g_kernel;
    return k.in_interrupt ? nullptr : k.current;
}

bool enter_call(KThread* t) {
    if (t == nullptr) return true;
    if (t->terminate || g_kernel.ending) {
        if (std::uncaught_exceptions() > 0) return false;
        throw ThreadUnwind{};
    }
    return true;
}

void make_ready(KThread* t, int result) {
    Kernel& k = g_kernel;
    t->state = ThreadState::Ready;
    t->wait = WaitKind::None;
    t->callback_wait = false;
    t->wake_at = kNever;
    t->wait_result = result;
    t->ready_order = ++k.order_back;
}

void resumed(Kernel& k) {
    KThread* d = k.dying;
    if (d == nullptr) return;
    d->fibre_done = true;
    k.dying = nullptr;
    if (d->deleted) {
        // A thread deleted as it ended (ExitDeleteThread) has just left its
        // stack for good: the stack goes back to the pool now. A thread that a
        // module starts and ends again and again (the music thread, once a
        // track) would otherwise hold one stack per end until some later
        // thread call swept them, and the pool would run dry for the contexts.
        // Its record stays until the next sweep: the code that ended it may
        // still read it.
        stack_pool_give(d->stack);
        d->stack = {};
        lock_free_graveyard(k, d);
    }
}

void switch_to(Kernel& k, Fibre& to, KThread* who) {
    Fibre& from = *k.running;
    k.running = &to;
    k.running_name.store(who != nullptr ? who->name.c_str() : nullptr, std::memory_order_relaxed);
    k.progress.fetch_add(1, std::memory_order_relaxed);
    fibre_switch(from, to);
    resumed(k);
}

void leave_to(Kernel& k, Fibre& to, KThread* who) {
    Fibre& from = *k.running;
    k.running = &to;
    k.running_name.store(who != nullptr ? who->name.c_str() : nullptr, std::memory_order_relaxed);
    k.progress.fetch_add(1, std::memory_order_relaxed);
    fibre_leave(from, to);
}

void reschedule(Lock& lock, KThread* t, bool leaving) {
    Kernel& k = g_kernel;
    KThread* next = nullptr;
    for (;;) {
        if (k.ending) {
            k.current = nullptr;
            break;
        }
        if ((next = pick_ready(k)) != nullptr) {
            if (next == t) {
                next->state = ThreadState::Running;
                k.current = t;
                if (t == k.user_main) k.user_main_last_run = k.now;
                return;
            }
            dispatch(k, next);
            break;
        }
        advance(lock, k);
    }
    Fibre& to = next != nullptr ? active_fibre(*next) : k.host;
    if (leaving) {
        k.dying = t;
        leave_to(k, to, next);
    }
    switch_to(k, to, next);
    if ((t->terminate || k.ending) && std::uncaught_exceptions() == 0) throw ThreadUnwind{};
}

void preempt_if_needed(Lock& lock, KThread* t) {
    Kernel& k = g_kernel;
    if (t == nullptr || k.in_interrupt) return;
    KThread* next = pick_ready(k);
    if (next == nullptr || next->priority >= t->priority) return;
    // Preempted: back to the head of its priority, it did not give way itself.
    t->state = ThreadState::Ready;
    t->ready_order = --k.order_front;
    reschedule(lock, t);
}

int block(Lock& lock, KThread* t, WaitKind kind, uint64_t wake_at, bool callbacks) {
    t->state = ThreadState::Waiting;
    t->wait = kind;
    t->wake_at = wake_at;
    t->callback_wait = callbacks;
    t->wait_result = 0;
    reschedule(lock, t);
    return t->wait_result;
}

void schedule_event(uint64_t at_us, void (*fn)(void*), void* arg) {
    Kernel& k = g_kernel;
    Lock lock(k.mutex);
    k.events.emplace(at_us * kUnitsPerMicrosecond, TimedEvent{[fn, arg] { fn(arg); }});
}

}  // namespace console::internal

namespace console {

using namespace internal;

uint64_t now_us() {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    return k.now / kUnitsPerMicrosecond;
}

bool InInterrupt() { return kernel().in_interrupt; }

int WaitForInterrupt() { return wait_next_vblank(false); }

int RegisterSubIntrHandler(int interrupt, int sub, InterruptHandler handler, void* arg) {
    if (interrupt != kVblankInterrupt || sub < 0 || sub >= 32) return kErrorInvalidArgument;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.vblank_handlers[sub].handler != nullptr) return code(0x80020067);  // already registered
    k.vblank_handlers[sub] = {handler, arg, false};
    return 0;
}

int ReleaseSubIntrHandler(int interrupt, int sub) {
    if (interrupt != kVblankInterrupt || sub < 0 || sub >= 32) return kErrorInvalidArgument;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.vblank_handlers[sub].handler == nullptr) return code(0x80020068);  // not registered
    k.vblank_handlers[sub] = {};
    return 0;
}

int EnableSubIntr(int interrupt, int sub) {
    if (interrupt != kVblankInterrupt || sub < 0 || sub >= 32) return kErrorInvalidArgument;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.vblank_handlers[sub].handler == nullptr) return code(0x80020068);
    k.vblank_handlers[sub].enabled = true;
    return 0;
}

int DisableSubIntr(int interrupt, int sub) {
    if (interrupt != kVblankInterrupt || sub < 0 || sub >= 32) return kErrorInvalidArgument;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    k.vblank_handlers[sub].enabled = false;
    return 0;
}

}  // namespace console
