// Steering the font library from tests: make a call fail, and read the log of
// the glyph images asked for.
#pragma once
#include <cstdint>
#include <vector>

namespace console::test {

enum class FontCall { NewLib, OpenFont, GetFontInfo };
// While on, every call of that kind fails (NewLib and OpenFont with
// kFontErrNoMemory, GetFontInfo with kFontErrBadHandle) and changes nothing.
void font_fail(FontCall call, bool on);

// The codes of every GetCharGlyphImage call, in order, since the last clear
// (kept while keep_logs is on, kernel_testhooks.h).
std::vector<uint32_t> font_glyph_log();
void font_glyph_log_clear();

}  // namespace console::test
