// The network and ad hoc libraries' start and end.
#include "console/net/libraries.h"

#include "console/net/net_errors.h"
#include "console/net/net_internal.h"

namespace console::net {

using namespace internal;

int NetInit(int pool_size, int, int, int, int) {
    State& s = state();
    if (s.refuse_init & 1) return kErrorInjected;
    if (pool_size <= 0) return kErrorInvalidArgument;
    if (s.net_up) return kErrorAlreadyInitialised;
    s.net_up = true;
    // Consoles in other processes join from the first start of a run on.
    loopback_start();
    return 0;
}

int NetTerm() {
    State& s = state();
    if (!s.net_up) return kErrorNotInitialised;
    s.net_up = false;
    return 0;
}

int AdhocInit() {
    State& s = state();
    if (s.refuse_init & 2) return kErrorInjected;
    if (!s.net_up) return kErrorNotInitialised;
    if (s.adhoc_up) return kErrorAlreadyInitialised;
    s.adhoc_up = true;
    return 0;
}

int AdhocTerm() {
    State& s = state();
    if (!s.adhoc_up) return kErrorNotInitialised;
    // Sockets do not outlive the library.
    ptp_close_station(0);
    s.adhoc_up = false;
    return 0;
}

}  // namespace console::net
