// User-level contexts (contexts.h) on the kernel's fibres: a context's fibre
// becomes its thread's active fibre while it runs, so the kernel saves and
// resumes the thread there when it blocks. Every switch between contexts goes
// through switch_to and leave_to, as the kernel's own do; the context that
// arrives takes what the switch handed it (arrive()).
#include "console/kernel/contexts.h"

#include <cstring>
#include <string>

#include "console/kernel/kernel_internal.h"
#include "console/kernel/services.h"
#include "console/kernel/stack_guard.h"

#ifdef SHELF_SANITIZE
#include <sanitizer/asan_interface.h>
#endif

namespace console::internal {

namespace {

// Ids are never reused within a process, so an id a game kept from an earlier
// run names nothing in the next.
int g_next_context_id = 1;

void prepare_stack(const PoolStack& s, const UserContext& c) {
#ifdef SHELF_SANITIZE
    // The stack may hold the poisoned frames of whatever ran on it before.
    ASAN_UNPOISON_MEMORY_REGION(s.base, s.size);
#endif
    std::memset(s.base, kContextStackFill, s.size);
    guard_name_stack(s, "fibre \"" + c.name + "\" of thread \"" + c.owner->name + "\"");
}

UserContext* find_context(Kernel& k, KThread* t, int id) {
    auto it = k.contexts.find(id);
    if (it == k.contexts.end() || it->second->owner != t) return nullptr;
    return it->second.get();
}

UserContext* running_context(Kernel& k, KThread* t) {
    return t->context_id == kOwnContext ? nullptr : find_context(k, t, t->context_id);
}

// The thread goes on in `to` (null: its own context).
void enter(KThread* t, UserContext* to) {
    if (to != nullptr) to->state = ContextState::Running;
    t->context_fibre = to != nullptr ? &to->fibre : nullptr;
    t->context_id = to != nullptr ? to->id : kOwnContext;
}

// First thing in a context after a switch brought the thread to it.
void arrive(Kernel& k) {
    if (k.stack_to_give.base != nullptr) {
        stack_pool_give(k.stack_to_give);
        k.stack_to_give = {};
    }
    KThread* t = self();
    if (t->context_id == kOwnContext && t->forwarded) {
        std::exception_ptr e = t->forwarded;
        t->forwarded = nullptr;
        std::rethrow_exception(e);
    }
    ContextMark* m = k.jump_pending;
    if (m != nullptr && m->thread == t->id && m->context == t->context_id) {
        k.jump_pending = nullptr;
        std::longjmp(m->jump, 1);
    }
}

// The bottom of every context's stack.
void context_main(void* arg) {
    fibre_started();
    Kernel& k = kernel();
    resumed(k);
    arrive(k);
    auto* c = static_cast<UserContext*>(arg);
    std::exception_ptr ended;
    try {
        c->entry(c->arg);
        request_end(RunEnd::Fatal, kExitFatal, "fibre \"" + c->name + "\" returned from its entry");
        ended = std::make_exception_ptr(ThreadUnwind{});
    } catch (...) {
        ended = std::current_exception();
    }
    // Whatever ended it goes on in the thread's own context.
    KThread* t = c->owner;
    c->state = ContextState::Abandoned;
    t->forwarded = ended;
    ended = nullptr;
    enter(t, nullptr);
    leave_to(k, t->fibre, t);
}

// The calling console thread, or null (with the code) where contexts are not
// to be used: outside a console thread, in an interrupt handler, or while the
// thread unwinds. A thread that was terminated, or whose run ends, unwinds here.
KThread* caller(int* error) {
    KThread* t = self();
    if (t == nullptr || !enter_call(t)) {
        *error = kErrorIllegalContext;
        return nullptr;
    }
    return t;
}

// The context a jump to the mark goes to, after the checks every jump makes.
UserContext* jump_target(Kernel& k, KThread* t, ContextMark& mark, const char* call) {
    if (mark.context < 0 || mark.thread != t->id)
        end_run(RunEnd::Fatal, kExitFatal, std::string(call) + ": the mark is not set in this thread");
    if (mark.context == t->context_id) return nullptr;
    if (t->context_id == kOwnContext)
        end_run(RunEnd::Fatal, kExitFatal, std::string(call) + ": from a thread's own context to another's mark");
    UserContext* to = mark.context == kOwnContext ? nullptr : find_context(k, t, mark.context);
    if (mark.context != kOwnContext && (to == nullptr || to->state == ContextState::Abandoned))
        end_run(RunEnd::Fatal, kExitFatal, std::string(call) + ": the mark's context is gone");
    return to;
}

[[noreturn]] void jump(ContextMark& mark, int value, bool abandon_others, const char* call) {
    Kernel& k = kernel();
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) fatal("%s outside a console thread", call);
    UserContext* to = jump_target(k, t, mark, call);
    mark.value = value != 0 ? value : 1;
    if (abandon_others)
        for (auto& [id, c] : k.contexts)
            if (c->owner == t && c->id != mark.context && c->id != t->context_id) c->state = ContextState::Abandoned;
    if (mark.context == t->context_id) std::longjmp(mark.jump, 1);
    running_context(k, t)->state = ContextState::Abandoned;
    k.jump_pending = &mark;
    enter(t, to);
    leave_to(k, to != nullptr ? to->fibre : t->fibre, t);
}

void release(Kernel& k, UserContext* c) {
    stack_pool_give(c->stack);
    c->stack = {};
    (void)k;
}

// Where a switch or a leave may go: the thread's own context (null) or one of
// its contexts that has not been abandoned. Returns 0 or the error.
int switch_target(Kernel& k, KThread* t, int id, UserContext** to) {
    *to = nullptr;
    if (id == kOwnContext) return 0;
    *to = find_context(k, t, id);
    if (*to == nullptr) return kErrorUnknownContext;
    return (*to)->state == ContextState::Abandoned ? kErrorContextState : 0;
}

// The calling thread's context `id`, when it is neither the thread's own nor
// the running one, as abandoning and deleting want. Returns 0 or the error.
int other_context(int id, UserContext** c) {
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) return error;
    if (id == kOwnContext || id == t->context_id) return kErrorContextState;
    *c = find_context(kernel(), t, id);
    return *c == nullptr ? kErrorUnknownContext : 0;
}

}  // namespace

void contexts_release_thread(Kernel& k, KThread* t) {
    for (auto it = k.contexts.begin(); it != k.contexts.end();) {
        if (it->second->owner != t) {
            ++it;
            continue;
        }
        release(k, it->second.get());
        it = k.contexts.erase(it);
    }
    t->forwarded = nullptr;
}

void contexts_release_all(Kernel& k) {
    for (auto& [id, c] : k.contexts) release(k, c.get());
    k.contexts.clear();
    if (k.stack_to_give.base != nullptr) stack_pool_give(k.stack_to_give);
    k.stack_to_give = {};
    k.jump_pending = nullptr;
}

}  // namespace console::internal

namespace console {

using namespace internal;

int context_create(const char* name, ContextEntry entry, void* arg, uint32_t stack_size) {
    Kernel& k = kernel();
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) return error;
    if (entry == nullptr) return kErrorInvalidArgument;
    auto c = std::make_unique<UserContext>();
    c->name = name != nullptr ? name : "";
    c->owner = t;
    c->stack = stack_pool_take(stack_size);
    if (c->stack.base == nullptr) return kErrorNoMemory;
    c->id = g_next_context_id++;
    c->entry = entry;
    c->arg = arg;
    prepare_stack(c->stack, *c);
    fibre_init(c->fibre, c->stack.base, c->stack.size, context_main, c.get());
    const int id = c->id;
    k.contexts[id] = std::move(c);
    return id;
}

int context_switch(int id) {
    Kernel& k = kernel();
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) return error;
    if (id == t->context_id) return 0;
    UserContext* to = nullptr;
    if (const int refused = switch_target(k, t, id, &to); refused != 0) return refused;
    if (UserContext* from = running_context(k, t)) from->state = ContextState::Suspended;
    enter(t, to);
    switch_to(k, to != nullptr ? to->fibre : t->fibre, t);
    arrive(k);
    return 0;
}

int context_leave(int id) {
    Kernel& k = kernel();
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) return error;
    UserContext* from = running_context(k, t);
    if (from == nullptr || id == t->context_id) return kErrorContextState;
    UserContext* to = nullptr;
    if (const int refused = switch_target(k, t, id, &to); refused != 0) return refused;
    from->state = ContextState::Abandoned;
    enter(t, to);
    leave_to(k, to != nullptr ? to->fibre : t->fibre, t);
}

int context_restart(int id, ContextEntry entry, void* arg) {
    Kernel& k = kernel();
    int error = 0;
    KThread* t = caller(&error);
    if (t == nullptr) return error;
    if (entry == nullptr) return kErrorInvalidArgument;
    if (id == kOwnContext) return kErrorContextState;
    UserContext* c = find_context(k, t, id);
    if (c == nullptr) return kErrorUnknownContext;
    if (id != t->context_id) {
        c->entry = entry;
        c->arg = arg;
        c->state = ContextState::Ready;
        fibre_init(c->fibre, c->stack.base, c->stack.size, context_main, c);
        return 0;
    }
    // The running context cannot start over on the stack it stands on: it
    // goes on at its entry on a fresh one, and the old one goes back once the
    // switch has left it.
    const PoolStack fresh = stack_pool_take(c->stack.size);
    if (fresh.base == nullptr) return kErrorNoMemory;
    c->entry = entry;
    c->arg = arg;
    Fibre leaving = c->fibre;
    k.running = &leaving;
    k.stack_to_give = c->stack;
    c->stack = fresh;
    prepare_stack(fresh, *c);
    fibre_init(c->fibre, fresh.base, fresh.size, context_main, c);
    enter(t, c);
    leave_to(k, c->fibre, t);
}

int context_renew(int id, const char* name, ContextEntry entry, void* arg, uint32_t stack_size) {
    if (id > 0 && context_restart(id, entry, arg) == 0) return id;
    return context_create(name, entry, arg, stack_size);
}

int context_abandon(int id) {
    UserContext* c = nullptr;
    if (const int refused = other_context(id, &c); refused != 0) return refused;
    c->state = ContextState::Abandoned;
    return 0;
}

int context_delete(int id) {
    Kernel& k = kernel();
    UserContext* c = nullptr;
    if (const int refused = other_context(id, &c); refused != 0) return refused;
    release(k, c);
    k.contexts.erase(id);
    return 0;
}

int context_current() {
    KThread* t = self();
    return t != nullptr ? t->context_id : kErrorIllegalContext;
}

int context_call_marked(ContextMark& mark, ContextEntry fn, void* arg) {
    KThread* t = self();
    if (t == nullptr) return kErrorIllegalContext;
    mark.thread = t->id;
    mark.context = t->context_id;
    mark.value = 0;
    if (setjmp(mark.jump) != 0) {
        mark.context = -1;
        return mark.value;
    }
    try {
        fn(arg);
    } catch (...) {
        mark.context = -1;
        throw;
    }
    mark.context = -1;
    return 0;
}

void context_jump(ContextMark& mark, int value) { jump(mark, value, false, "context_jump"); }

void context_exit(ContextMark& mark, int value) { jump(mark, value, true, "context_exit"); }

}  // namespace console
