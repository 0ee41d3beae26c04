#include "console/kernel/fibre.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>

#ifdef SHELF_SANITIZE
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace console::internal {

namespace {

// The C++ runtime's per-thread exception state (the Itanium ABI's layout).
struct EhGlobals {
    void* caught;
    unsigned uncaught;
};

EhGlobals* eh_globals() { return reinterpret_cast<EhGlobals*>(abi::__cxa_get_globals()); }

// The context that switched last: its stack bounds are learned (the host
// thread's) when the switch completes.
Fibre* g_switching_from = nullptr;

void before_switch(Fibre& from, Fibre& to, bool leaving) {
    EhGlobals* eh = eh_globals();
    from.eh_caught = eh->caught;
    from.eh_uncaught = eh->uncaught;
    eh->caught = to.eh_caught;
    eh->uncaught = to.eh_uncaught;
    g_switching_from = &from;
#ifdef SHELF_SANITIZE
    __sanitizer_start_switch_fiber(leaving ? nullptr : &from.fake_stack, to.stack_bottom, to.stack_size);
#else
    (void)leaving;
#endif
}

void after_switch(void* fake_stack) {
#ifdef SHELF_SANITIZE
    Fibre* from = g_switching_from;
    const void* bottom = nullptr;
    size_t size = 0;
    __sanitizer_finish_switch_fiber(fake_stack, &bottom, &size);
    if (from != nullptr) {
        from->stack_bottom = bottom;
        from->stack_size = size;
    }
#else
    (void)fake_stack;
#endif
}

#if defined(__x86_64__)

// shelf_fibre_swap(void** save_sp, void* load_sp): pushes the callee-saved
// registers and the floating-point control words, saves the stack pointer,
// loads the other and pops the same from it. shelf_fibre_start is where a new
// fibre's first swap returns to: it calls entry(arg) (r13, r12), marked as the
// outermost frame for unwinders.
extern "C" void shelf_fibre_swap(void** save_sp, void* load_sp);
extern "C" void shelf_fibre_start();

asm(R"(
    .text
    .globl shelf_fibre_swap
    .hidden shelf_fibre_swap
    .type shelf_fibre_swap,@function
    .p2align 4
shelf_fibre_swap:
    .cfi_startproc
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $16, %rsp
    stmxcsr 8(%rsp)
    fnstcw (%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    fldcw (%rsp)
    ldmxcsr 8(%rsp)
    addq $16, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .cfi_endproc
    .size shelf_fibre_swap,.-shelf_fibre_swap

    .globl shelf_fibre_start
    .hidden shelf_fibre_start
    .type shelf_fibre_start,@function
    .p2align 4
shelf_fibre_start:
    .cfi_startproc
    .cfi_undefined rip
    movq %r12, %rdi
    callq *%r13
    ud2
    .cfi_endproc
    .size shelf_fibre_start,.-shelf_fibre_start
)");

void swap(Fibre& from, Fibre& to) { shelf_fibre_swap(&from.sp, to.sp); }

#else

// Elsewhere: the C library's contexts (a swap costs a system call there).
void trampoline(unsigned hi, unsigned lo, unsigned ehi, unsigned elo) {
    auto* arg = reinterpret_cast<void*>((uintptr_t{hi} << 32) | lo);
    auto* entry = reinterpret_cast<void (*)(void*)>((uintptr_t{ehi} << 32) | elo);
    entry(arg);
    std::abort();
}

void swap(Fibre& from, Fibre& to) { swapcontext(&from.uc, &to.uc); }

#endif

}  // namespace

void fibre_init(Fibre& f, void* base, size_t size, void (*entry)(void*), void* arg) {
    f = Fibre{};
    f.stack_bottom = base;
    f.stack_size = size;
#ifdef SHELF_SANITIZE
    // The stack may hold the poisoned frames of a fibre that ran on it before.
    ASAN_UNPOISON_MEMORY_REGION(base, size);
#endif
#if defined(__x86_64__)
    // The first swap pops zeroed registers (r12 = arg, r13 = entry, rbp = 0
    // ends frame-pointer walks) and returns into shelf_fibre_start with the
    // stack aligned as at a call.
    auto* top = reinterpret_cast<uint64_t*>((reinterpret_cast<uintptr_t>(base) + size) & ~uintptr_t{15});
    uint64_t* ret = top - 3;  // 8 mod 16: after the return the stack is 16-aligned
    uint64_t* sp = ret - 8;
    uint32_t mxcsr = 0;
    uint16_t fpcw = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    asm volatile("fnstcw %0" : "=m"(fpcw));
    sp[0] = fpcw;
    sp[1] = mxcsr;
    sp[2] = 0;                                      // r15
    sp[3] = 0;                                      // r14
    sp[4] = reinterpret_cast<uintptr_t>(entry);     // r13
    sp[5] = reinterpret_cast<uintptr_t>(arg);       // r12
    sp[6] = 0;                                      // rbx
    sp[7] = 0;                                      // rbp
    ret[0] = reinterpret_cast<uintptr_t>(&shelf_fibre_start);
    top[-2] = top[-1] = 0;
    f.sp = sp;
#else
    getcontext(&f.uc);
    f.uc.uc_stack.ss_sp = base;
    f.uc.uc_stack.ss_size = size;
    f.uc.uc_link = nullptr;
    const auto a = reinterpret_cast<uintptr_t>(arg);
    const auto e = reinterpret_cast<uintptr_t>(entry);
    makecontext(&f.uc, reinterpret_cast<void (*)()>(trampoline), 4, unsigned(a >> 32), unsigned(a),
                unsigned(e >> 32), unsigned(e));
#endif
}

void fibre_switch(Fibre& from, Fibre& to) {
    before_switch(from, to, false);
    swap(from, to);
    after_switch(from.fake_stack);
}

void fibre_leave(Fibre& from, Fibre& to) {
    before_switch(from, to, true);
    swap(from, to);
    std::abort();  // an ended fibre is never switched to
}

void fibre_started() { after_switch(nullptr); }

}  // namespace console::internal
