/*
 * Stands between the program and six engine steps: a call to a step from another unit lands in its
 * __wrap_ function, which appends the step's name to the shared list and then runs the step
 * through its __real_ name. The name goes in before the step runs, so a watched step reached
 * through another wrapper is listed after its caller. The list fills until a test clears it or it
 * reaches its cap.
 */
#include "games/galvo/tests/support/loop_spy.h"

#include <cstdint>

namespace galvo_test::loop_spy {

std::vector<std::string> calls;

namespace {
void note(const char* call) {
    if (calls.size() < kNotes) calls.emplace_back(call);
}
}  // namespace

}  // namespace galvo_test::loop_spy

using galvo_test::loop_spy::note;

// The linker's names of the watched steps (galvo::net_link_frame() and the
// others) and of their wrappers.
extern "C" {
void __real__ZN5galvo14net_link_frameEv();
int32_t __real__ZN5galvo14net_game_frameEv();
void __real__ZN5galvo17net_exchange_holdEv();
void __real__ZN5galvo20net_exchange_releaseEv();
void __real__ZN5galvo9card_initEv();
void __real__ZN5galvo16ending_text_stopEv();

void __wrap__ZN5galvo14net_link_frameEv() {
    note("net_link_frame");
    __real__ZN5galvo14net_link_frameEv();
}
int32_t __wrap__ZN5galvo14net_game_frameEv() {
    note("net_game_frame");
    // The step's result goes back unchanged, so the loop acts on it as it would without the
    // wrapper.
    return __real__ZN5galvo14net_game_frameEv();
}
void __wrap__ZN5galvo17net_exchange_holdEv() {
    note("net_exchange_hold");
    __real__ZN5galvo17net_exchange_holdEv();
}
void __wrap__ZN5galvo20net_exchange_releaseEv() {
    note("net_exchange_release");
    __real__ZN5galvo20net_exchange_releaseEv();
}
void __wrap__ZN5galvo9card_initEv() {
    note("card_init");
    __real__ZN5galvo9card_initEv();
}
void __wrap__ZN5galvo16ending_text_stopEv() {
    note("ending_text_stop");
    __real__ZN5galvo16ending_text_stopEv();
}
}
