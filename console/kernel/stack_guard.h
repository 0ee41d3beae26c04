// Stack overflows named: every pool stack has a guard page below it, and a
// fault on the guard page of a stack whose owner is named here stops the
// program with a line saying whose stack ran over ("console: stack overflow:
// fibre "task 3" of thread "user_main" ran past the bottom of its 256 KB
// stack") instead of a bare segmentation fault. Other faults go to the
// handler that was there before (the sanitizers' or the system's).
#pragma once
#include <string>

#include "console/kernel/memory.h"

namespace console::internal {

// Names the owner of a stack taken from the pool ("thread \"bgm_thread\"").
// The first call installs the fault handler and gives the calling host thread
// an alternate signal stack when it has none.
void guard_name_stack(const PoolStack& stack, const std::string& owner);
// Forgets the owner (the pool does so when the stack goes back).
void guard_forget_stack(const PoolStack& stack);

}  // namespace console::internal
