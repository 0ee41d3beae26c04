/*
 * Passes both test hooks straight to the display's internal functions and keeps no state here.
 */
#include "console/graphics/display_testhooks.h"

#include "console/graphics/display_internal.h"

namespace console::test {

uint32_t presented_frames() { return internal::display_presented_frames(); }
void script_background(int calls) { internal::display_answer_background(calls); }

}  // namespace console::test
