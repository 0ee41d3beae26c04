/*
 * Holds a test's wave tables by pointer, so the wrapped lookup returns a reference to the caller's
 * own object, which must stay alive until another pointer is set.
 */
#include "games/mira2/tests/support/wave_tables_use.h"

namespace mira2 {
namespace {

const WaveTables* g_test_tables = nullptr;

}  // namespace

const WaveTables* wave_tables_use(const WaveTables* tables) {
    const WaveTables* before = g_test_tables;
    g_test_tables = tables;
    return before;
}

}  // namespace mira2

extern "C" const mira2::WaveTables& __real__ZN5mira211wave_tablesEv();

extern "C" const mira2::WaveTables& __wrap__ZN5mira211wave_tablesEv() {
    return mira2::g_test_tables != nullptr ? *mira2::g_test_tables : __real__ZN5mira211wave_tablesEv();
}
