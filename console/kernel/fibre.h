// User-level contexts for console threads (fibres): every console thread runs
// on its pool stack inside the one host thread that runs the console, and a
// switch between them is a swap of registers and stack pointer, with no system
// call. The C++ runtime's exception state (the exceptions caught and the count
// of those in flight) is kept per fibre, so that an exception and its unwinding
// stay inside the fibre that threw it. Under the address sanitizer each switch
// is announced to it, so that it knows which stack is in use.
#pragma once
#include <cstddef>

#if !defined(__x86_64__)
#include <ucontext.h>
#endif

namespace console::internal {

struct Fibre {
    void* sp = nullptr;                  // the saved stack pointer while switched out
    const void* stack_bottom = nullptr;  // lowest address of its stack; the host thread's is learned
    size_t stack_size = 0;
    void* fake_stack = nullptr;          // the address sanitizer's own, while switched out
    void* eh_caught = nullptr;           // the C++ runtime's exception state, while switched out
    unsigned eh_uncaught = 0;
#if !defined(__x86_64__)
    ucontext_t uc{};                     // elsewhere: the C library's context
#endif
};

// Prepares `f` to run `entry(arg)` on the stack [base, base + size) when it is
// first switched to. `entry` must never return: a fibre ends with fibre_leave.
void fibre_init(Fibre& f, void* base, size_t size, void (*entry)(void*), void* arg);

// Switches from `from` (the context running now) to `to`; returns when
// something switches back to `from`.
void fibre_switch(Fibre& from, Fibre& to);

// Switches from `from`, which has ended and is never switched to again, to `to`.
[[noreturn]] void fibre_leave(Fibre& from, Fibre& to);

// The first call of a fibre's entry: completes the switch that started it.
void fibre_started();

}  // namespace console::internal
