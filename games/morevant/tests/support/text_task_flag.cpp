/*
 * One static bool, handed out by reference, answers the wrapped call until it is rewritten.
 */
#include "games/morevant/tests/support/text_task_flag.h"

namespace morevant {

bool& text_task_flag() {
    static bool flag = false;
    return flag;
}

}  // namespace morevant

extern "C" bool __wrap__ZN8morevant17text_task_runningEv() { return morevant::text_task_flag(); }
