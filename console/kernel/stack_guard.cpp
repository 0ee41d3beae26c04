#include "console/kernel/stack_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace console::internal {

namespace {

constexpr uintptr_t kPage = 4096;
constexpr size_t kAltStackSize = 64 * 1024;

// The named stacks, read by the fault handler: plain fixed records, so that
// the handler reads nothing that is being allocated or moved.
struct NamedStack {
    uintptr_t base = 0;  // lowest usable byte; the guard page lies just below
    size_t size = 0;
    char owner[112] = {};
};
NamedStack g_stacks[128];

struct sigaction g_previous = {};
bool g_installed = false;

void write_all(const char* s, size_t n) {
    while (n > 0) {
        const ssize_t w = write(STDERR_FILENO, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

void on_fault(int sig, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (const NamedStack& s : g_stacks) {
        if (s.base == 0 || address < s.base - kPage || address >= s.base) continue;
        char line[256];
        const int n = std::snprintf(line, sizeof line,
                                    "console: stack overflow: %s ran past the bottom of its %zu KB stack "
                                    "(guard page at 0x%08lx)\n",
                                    s.owner, s.size / 1024, static_cast<unsigned long>(s.base - kPage));
        write_all(line, n > 0 ? static_cast<size_t>(n) : 0);
        signal(SIGABRT, SIG_DFL);
        abort();
    }
    // Not a guard page we know: whoever handled faults before does.
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(sig, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(sig);
    } else {
        signal(sig, SIG_DFL);  // the fault comes again on return and ends the program
    }
}

void install() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        // The handler runs on a stack of its own: the faulting one is full.
        void* p = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            stack_t alt{};
            alt.ss_sp = p;
            alt.ss_size = kAltStackSize;
            sigaltstack(&alt, nullptr);
        }
    }
    if (g_installed) return;
    struct sigaction action = {};
    action.sa_sigaction = on_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGSEGV, &action, &g_previous) == 0) g_installed = true;
}

}  // namespace

void guard_name_stack(const PoolStack& stack, const std::string& owner) {
    if (stack.base == nullptr) return;
    install();
    const auto base = reinterpret_cast<uintptr_t>(stack.base);
    NamedStack* free_record = nullptr;
    for (NamedStack& s : g_stacks) {
        if (s.base == base) {
            free_record = &s;
            break;
        }
        if (s.base == 0 && free_record == nullptr) free_record = &s;
    }
    if (free_record == nullptr) return;  // the report will not name this one
    free_record->base = 0;
    free_record->size = stack.size;
    std::snprintf(free_record->owner, sizeof free_record->owner, "%s", owner.c_str());
    free_record->base = base;
}

void guard_forget_stack(const PoolStack& stack) {
    const auto base = reinterpret_cast<uintptr_t>(stack.base);
    for (NamedStack& s : g_stacks)
        if (s.base == base) s.base = 0;
}

}  // namespace console::internal
