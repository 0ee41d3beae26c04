// The network and ad hoc libraries: each Init once, each Term after it.
// A second Init without Term fails (kErrorAlreadyInitialised); Term of a
// library that is not up fails (kErrorNotInitialised).
#pragma once
#include <cstdint>

namespace console::net {

int NetInit(int pool_size, int callout_priority, int callout_stack, int interrupt_priority,
            int interrupt_stack);
int NetTerm();
// Needs NetInit.
int AdhocInit();
int AdhocTerm();

}  // namespace console::net
