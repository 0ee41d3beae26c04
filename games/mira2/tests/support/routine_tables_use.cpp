/*
 * Keeps one replaceable table pointer for object routines and one for shot routines, both null
 * until a test sets them. The wrapped lookups at the bottom read these pointers on each call, so a
 * swap takes effect at the next lookup; passing a setter's result back to it restores what was in
 * force before.
 */
#include "games/mira2/tests/support/routine_tables_use.h"

namespace mira2 {
namespace {

const ObjectRoutines* g_test_routines = nullptr;
const ShotRoutines* g_test_shot_routines = nullptr;

}  // namespace

const ObjectRoutines* object_routines_use(const ObjectRoutines* routines) {
    const ObjectRoutines* before = g_test_routines;
    g_test_routines = routines;
    return before;
}

const ShotRoutines* shot_routines_use(const ShotRoutines* routines) {
    const ShotRoutines* before = g_test_shot_routines;
    g_test_shot_routines = routines;
    return before;
}

}  // namespace mira2

extern "C" const mira2::ObjectRoutines* __real__ZN5mira215routine_segmentEj(uint32_t segment);
extern "C" const mira2::ShotRoutines* __real__ZN5mira221shot_routines_segmentEj(uint32_t segment);

extern "C" const mira2::ObjectRoutines* __wrap__ZN5mira215routine_segmentEj(uint32_t segment) {
    // Segment 1 and up get null here instead of reaching the game's own lookup.
    if (mira2::g_test_routines != nullptr) return segment == 0 ? mira2::g_test_routines : nullptr;
    return __real__ZN5mira215routine_segmentEj(segment);
}

extern "C" const mira2::ShotRoutines* __wrap__ZN5mira221shot_routines_segmentEj(uint32_t segment) {
    if (mira2::g_test_shot_routines != nullptr) return segment == 0 ? mira2::g_test_shot_routines : nullptr;
    return __real__ZN5mira221shot_routines_segmentEj(segment);
}
