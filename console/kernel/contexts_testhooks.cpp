#include "console/kernel/contexts_testhooks.h"

#include "console/kernel/kernel_internal.h"

namespace console::test {

using namespace console::internal;

namespace {

const char* state_name(ContextState s) {
    switch (s) {
        case ContextState::Ready: return "ready";
        case ContextState::Running: return "running";
        case ContextState::Suspended: return "suspended";
        case ContextState::Abandoned: return "abandoned";
    }
    return "?";
}

// The stack is filled when it is taken (kContextStackFill); the deepest byte
// that differs from the fill is as far as it has been used. Read past the sanitizers, which
// keep the frames' red zones poisoned.
__attribute__((no_sanitize_address)) uint32_t high_water(const PoolStack& s) {
    const volatile uint8_t* p = s.base;
    for (size_t i = 0; i < s.size; ++i)
        if (p[i] != kContextStackFill) return static_cast<uint32_t>(s.size - i);
    return 0;
}

}  // namespace

std::vector<ContextInfo> contexts() {
    Kernel& k = kernel();
    std::vector<ContextInfo> out;
    for (const auto& [id, c] : k.contexts)
        out.push_back({c->id, c->name, c->owner != nullptr ? c->owner->name : "", state_name(c->state),
                       static_cast<uint32_t>(c->stack.size), high_water(c->stack)});
    return out;
}

int live_contexts() {
    int n = 0;
    for (const auto& [id, c] : kernel().contexts)
        if (c->state != ContextState::Abandoned) ++n;
    return n;
}

size_t stack_pool_bytes_in_use() { return internal::stack_pool_bytes_in_use(); }

}  // namespace console::test
