// The kernel's own state, shared by its source files (scheduler, threads,
// synchronisation, interrupts). Console threads are fibres on the one host
// thread that runs the console, so only that host thread touches this state
// and it needs no lock; the host-time watchdog reads the two atomics alone.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "console/kernel/contexts.h"
#include "console/kernel/fibre.h"
#include "console/kernel/kernel.h"
#include "console/kernel/memory.h"
#include "console/kernel/run.h"
#include "console/kernel/services.h"

namespace console::internal {

// Console time units: services.h.
constexpr uint64_t kNever = UINT64_MAX;

enum class ThreadState { Dormant, Ready, Running, Waiting, Ended };
enum class WaitKind { None, Sleep, Delay, Sema, ThreadEnd, Vblank, Event };

// Thrown inside a console thread to unwind it: the run ends, or another
// thread terminated it.
struct ThreadUnwind {};
struct ThreadExit {
    int status;
};

struct KThread {
    int id = 0;
    std::string name;
    int priority = 0;
    ThreadEntry entry = nullptr;
    std::function<int()> host_entry;  // used for "user_main"
    uint32_t requested_stack = 0;
    PoolStack stack;
    Fibre fibre;
    bool fibre_started = false;  // its fibre was set up on its stack
    bool fibre_done = false;     // its fibre ended and is off its stack for good
    bool deleted = false;  // removed from the thread table

    ThreadState state = ThreadState::Dormant;
    WaitKind wait = WaitKind::None;
    bool callback_wait = false;  // the wait services callbacks
    int64_t ready_order = 0;
    uint64_t wake_at = kNever;   // delay end or time-out, in units
    int wait_result = 0;
    int wait_object = 0;         // semaphore or thread id waited on
    int wait_count = 0;
    int wakeups = 0;
    bool terminate = false;
    bool delete_on_end = false;
    Fibre* return_to = nullptr;  // the context that gets the processor back after a terminate
    int exit_status = 0;
    std::vector<uint8_t> args;
    std::deque<int> pending_callbacks;

    // The user context (contexts.h) the thread runs on now; null: its own fibre.
    Fibre* context_fibre = nullptr;
    int context_id = kOwnContext;
    // What ended one of its user contexts, thrown on in its own context.
    std::exception_ptr forwarded;
};

// The fibre a thread runs on now: its own, or the user context it switched to.
inline Fibre& active_fibre(KThread& t) { return t.context_fibre != nullptr ? *t.context_fibre : t.fibre; }

enum class ContextState { Ready, Running, Suspended, Abandoned };
// A user context's fresh stack is filled with this byte, so that how deep it
// has been used (its high-water mark) can be read later.
constexpr uint8_t kContextStackFill = 0xA5;

// A user context (contexts.cpp).
struct UserContext {
    int id = 0;
    std::string name;
    KThread* owner = nullptr;
    PoolStack stack;
    Fibre fibre;
    ContextState state = ContextState::Ready;
    ContextEntry entry = nullptr;
    void* arg = nullptr;
};

struct Sema {
    int id;
    std::string name;
    int count;
    int maximum;
    std::deque<KThread*> waiters;
};

struct Callback {
    int id;
    std::string name;
    CallbackFunction function;
    void* common;
    KThread* owner;
    int notify_count = 0;
    int notify_arg = 0;
};

struct SubInterrupt {
    InterruptHandler handler = nullptr;
    void* arg = nullptr;
    bool enabled = false;
};

struct TimedEvent {
    std::function<void()> fn;
};

// A callback that ran (kept for tests, on request).
struct CallbackRecord {
    std::string callback;
    std::string thread;
    int arg;
};

// Kept at every kernel call as the mark of kernel context; there is nothing
// to lock, as only the console's host thread runs console threads.
struct NoMutex {
    void lock() {}
    void unlock() {}
};

struct Kernel {
    NoMutex mutex;
    Fibre host;                  // the host thread's own context: the run waits there
    Fibre* running = nullptr;    // the context the host thread runs now
    KThread* dying = nullptr;    // ended and switched away from: off its stack at the next resume

    std::map<int, std::unique_ptr<KThread>> threads;
    std::vector<std::unique_ptr<KThread>> graveyard;  // deleted, stack to be given back
    int next_id = 0x100;
    KThread* current = nullptr;
    KThread* user_main = nullptr;
    int64_t order_back = 0;
    int64_t order_front = 0;
    bool in_interrupt = false;

    uint64_t now = 0;            // units
    uint32_t vblanks = 0;
    uint64_t switches = 0;       // hand-overs of the processor
    // For the host-time watchdog, the one reader from another host thread: a
    // count that moves at every switch and clock step, and the name of the
    // console thread that runs (null while none does).
    std::atomic<uint64_t> progress{0};
    std::atomic<const char*> running_name{nullptr};
    uint64_t user_main_last_run = 0;

    std::map<int, Sema> semas;
    std::map<int, Callback> callbacks;
    int exit_callback = 0;
    bool exit_requested = false;  // the home menu's exit asked for before a callback was registered
    SubInterrupt vblank_handlers[32];
    std::multimap<uint64_t, TimedEvent> events;

    std::map<int, std::unique_ptr<UserContext>> contexts;
    // Handed by a context switch to the context it arrives in: a jump to a
    // mark of that context, the stack a restarted context ran on.
    ContextMark* jump_pending = nullptr;
    PoolStack stack_to_give;

    bool ending = false;
    RunResult result;

    // The back end's clock mode: in real time the clock waits for the host's
    // before it moves on (host_start is console time 0).
    bool real_time = false;
    std::chrono::steady_clock::time_point host_start;

    // Steered and kept for tests (kernel_testhooks.cpp).
    std::vector<std::string> fail_thread_names;
    int fail_thread_call = 0;
    int create_thread_calls = 0;
    bool trace = false;
    std::vector<std::string> switch_trace;
    bool keep_callback_runs = false;
    std::vector<CallbackRecord> callback_runs;
};

Kernel& kernel();
using Lock = std::unique_lock<NoMutex>;

// The console thread that is running, or null inside interrupt handlers.
KThread* self();

// Called at the top of every kernel call by a console thread: unwinds a thread
// that was terminated or whose run is ending. Returns false (and the caller
// returns kErrorIllegalContext) when the thread is already unwinding.
bool enter_call(KThread* t);

// The calling thread stops running (it blocked, yielded or ended); the next
// ready thread runs, the clock advancing while none is ready. Unless the
// caller is leaving for good, returns once it is given the processor again.
void reschedule(Lock& lock, KThread* t, bool leaving = false);

// Hands the host thread to `to` (a console thread's fibre, or the host's own
// context with `who` null); returns when something hands it back. leave_to:
// the same from a fibre that has ended and never comes back.
void switch_to(Kernel& k, Fibre& to, KThread* who);
[[noreturn]] void leave_to(Kernel& k, Fibre& to, KThread* who);
// First thing at every resume: a fibre that ended before the switch is off
// its stack now.
void resumed(Kernel& k);

// Makes a waiting or dormant thread ready (at the back of its priority).
void make_ready(KThread* t, int result);
// After readying threads from a running thread: hands over when one of them
// outranks the caller.
void preempt_if_needed(Lock& lock, KThread* t);
// Blocks the calling thread in the given wait; returns the wait result.
int block(Lock& lock, KThread* t, WaitKind kind, uint64_t wake_at = kNever, bool callbacks = false);

// Runs the callbacks queued for the thread.
void run_pending_callbacks(Lock& lock, KThread* t);
// Notifies a callback (its owner runs it in its next callback-servicing wait).
int notify_locked(Lock& lock, int id, int arg);

KThread* find_thread(int id);
// The user contexts of a thread that has ended, or of every thread at the
// run's end: their stacks go back to the pool (contexts.cpp).
void contexts_release_thread(Kernel& k, KThread* t);
void contexts_release_all(Kernel& k);
const char* thread_state_name(ThreadState s);
void lock_free_graveyard(Kernel& k, const KThread* keep = nullptr);
int create_user_main(std::function<int()> entry);

// What the kernel folder's other services keep for tests and take from them
// (kernel_testhooks.cpp).
void clock_fail_reads(int count);
void program_refuse_next_load_exec();
void modules_fail_load(const std::string& path);
void modules_fail_start(const std::string& path);
struct ModuleRecord {
    std::string path;
    int partition;
    bool started;
};
std::vector<ModuleRecord> modules_loaded();
std::vector<std::string> power_calls_kept();
// Bytes of the stack pool handed out now, guard pages included (memory.cpp).
size_t stack_pool_bytes_in_use();

}  // namespace console::internal
