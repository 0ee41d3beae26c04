/*
 * Passes test requests on to the font library's internal state, which holds the failure flags and
 * the glyph log.
 */
#include "console/text/font_testhooks.h"

#include "console/text/font_internal.h"

namespace console::test {

void font_fail(FontCall call, bool on) {
    bool new_lib = false, open = false, info = false;
    // Starts from the current flags, so switching one call leaves the other two as they were.
    internal::font_failing_calls(&new_lib, &open, &info);
    switch (call) {
        case FontCall::NewLib: new_lib = on; break;
        case FontCall::OpenFont: open = on; break;
        case FontCall::GetFontInfo: info = on; break;
    }
    internal::font_fail_calls(new_lib, open, info);
}

std::vector<uint32_t> font_glyph_log() { return internal::font_glyphs_kept(); }
void font_glyph_log_clear() { internal::font_glyphs_clear(); }

}  // namespace console::test
