// User-level contexts: the games' co-operative tasks inside one console
// thread. A context is a fibre on a stack of its own from the console's stack
// pool (host-sized: at least the pool's minimum, with a guard page below it).
// It runs inside the console thread that switches to it: its kernel calls
// block that thread, and the thread resumes on it. Only the thread that
// created a context switches to it. Besides its contexts every thread has its
// own context (kOwnContext): the stack it was started on.
//
// A switch saves where the running context stands and goes on where the other
// one stood (or at its entry, the first time). A context that is abandoned is
// never resumed and nothing on its stack is unwound: no destructor runs there,
// so a context keeps no object that owns memory across a switch (game state is
// plain data). Its stack stays with it for a restart or goes back with a
// delete. An exception that leaves a context's entry (the run ending, the
// thread terminated or exiting) carries on in the thread's own context.
//
// A mark is a saved place to come back to from any context of the thread, as
// the games' setjmp-style restart points are: context_call_marked runs a
// function with the mark set, and a jump to the mark makes that call return
// again, with the jump's value, in the context that made it.
#pragma once
#include <csetjmp>
#include <cstdint>

#include "console/errors.h"

namespace console {

using ContextEntry = void (*)(void* arg);

// The calling thread's own context.
constexpr int kOwnContext = 0;

// A context of the calling console thread that runs entry(arg) when it is
// first switched to. The entry must not return (a return ends the run as a
// fault). The stack holds at least stack_size bytes. An id > 0 (never reused
// within the process), kErrorIllegalContext outside a console thread or in an
// interrupt handler, kErrorNoMemory when the pool has no stack left.
int context_create(const char* name, ContextEntry entry, void* arg, uint32_t stack_size = 0);

// Goes on in context `id` (kOwnContext: the thread's own) where it stood;
// returns 0 once some context switches back to the caller, at once when `id`
// is the caller. kErrorUnknownContext for an id that is not one of the calling
// thread's contexts, kErrorContextState for an abandoned one.
int context_switch(int id);

// As context_switch, but the caller is abandoned: on success it does not
// return. The thread's own context cannot be abandoned (kErrorContextState).
int context_leave(int id);

// The context starts afresh at entry(arg), from the top of its stack, the
// next time it is switched to; nothing of what stood on the stack is unwound.
// The running context restarts at once, on a fresh stack from the pool (its
// old one goes back): the call does not return. Not for the own context.
int context_restart(int id, ContextEntry entry, void* arg);

// A context kept to run one task after another: `id` restarted at entry(arg)
// when it is one of the calling thread's contexts, else (none yet, -1, or one
// of an earlier console run) a new one made as context_create does. The id
// of the context, or context_create's error. The running context starts over
// at once, as with context_restart.
int context_renew(int id, const char* name, ContextEntry entry, void* arg, uint32_t stack_size = 0);

// The context is never resumed (until a restart). Not the running context,
// nor the own.
int context_abandon(int id);

// A context that is not running: its stack goes back to the pool.
int context_delete(int id);

// The context the calling thread runs on: kOwnContext or an id.
int context_current();

// A place to come back to. One marked call per mark at a time.
struct ContextMark {
    std::jmp_buf jump;
    int context = -1;  // the context the marked call runs in; -1 while none runs
    int thread = 0;
    int value = 0;
};

// Runs fn(arg) with the mark set: 0 when fn returns, or the value of a jump
// to the mark (then fn's frames are gone, unwound by nothing).
int context_call_marked(ContextMark& mark, ContextEntry fn, void* arg);

// Makes the marked call return `value` (0 counts as 1). A jump from another
// context abandons the caller; every other context stays as it stood (the
// tasks a restart lets run once more). Only the mark's own context, or
// another of the thread's contexts, may jump to it: from the own context only
// to a mark of its own. A mark not set ends the run as a fault.
[[noreturn]] void context_jump(ContextMark& mark, int value);

// A non-local exit: the same jump, abandoning every context of the thread
// but the mark's own.
[[noreturn]] void context_exit(ContextMark& mark, int value);

}  // namespace console
