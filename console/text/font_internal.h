// What the font library keeps for its test hooks (font_testhooks.cpp) and
// takes from them. This folder only.
#pragma once
#include <cstdint>
#include <vector>

namespace console::internal {

// The calls that fail while a test asks: NewLib, OpenFont, GetFontInfo.
void font_fail_calls(bool new_lib, bool open, bool info);
void font_failing_calls(bool* new_lib, bool* open, bool* info);
// The glyph codes asked for while the logs are on.
std::vector<uint32_t> font_glyphs_kept();
void font_glyphs_clear();

}  // namespace console::internal
