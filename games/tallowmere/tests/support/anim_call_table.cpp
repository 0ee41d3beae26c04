/*
 * Answers the wrapped lookup of animation call routines from a table filled once, on first use,
 * with the program's own entries; an id past its end gets null.
 */
#include "games/tallowmere/tests/support/anim_call_table.h"

#include "games/tallowmere/data/animations/anim_call_ids.h"

extern "C" tallowmere::M68kRoutine __real__ZN10tallowmere17anim_call_routineEj(uint32_t id);

namespace tallowmere {

M68kRoutine* anim_call_table() {
    static M68kRoutine* const calls = [] {
        static M68kRoutine table[kAnimCalls];
        // The __real_ name is needed here: the plain one would come back through the wrapper into
        // this unfinished initialiser.
        for (uint32_t id = 0; id < kAnimCalls; ++id) table[id] = __real__ZN10tallowmere17anim_call_routineEj(id);
        return table;
    }();
    return calls;
}

}  // namespace tallowmere

extern "C" tallowmere::M68kRoutine __wrap__ZN10tallowmere17anim_call_routineEj(uint32_t id) {
    return id < tallowmere::kAnimCalls ? tallowmere::anim_call_table()[id] : nullptr;
}
