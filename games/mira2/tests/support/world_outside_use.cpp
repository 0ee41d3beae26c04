/*
 * Routes the world's outside calls through a replaceable pointer, read again at each lookup; the
 * setter returns the previous pointer so that nested uses can be undone in reverse order.
 */
#include "games/mira2/tests/support/world_outside_use.h"

namespace mira2 {
namespace {

const WorldOutside* g_test_calls = nullptr;

}  // namespace

const WorldOutside* world_outside_use(const WorldOutside* calls) {
    const WorldOutside* before = g_test_calls;
    g_test_calls = calls;
    return before;
}

}  // namespace mira2

extern "C" const mira2::WorldOutside& __real__ZN5mira213world_outsideEv();

extern "C" const mira2::WorldOutside& __wrap__ZN5mira213world_outsideEv() {
    return mira2::g_test_calls != nullptr ? *mira2::g_test_calls : __real__ZN5mira213world_outsideEv();
}
