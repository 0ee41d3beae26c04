// The background scroll register words: once a frame the three layers'
// scroll positions become the six words the port's scroll latch reads ($19BD
// / $19C1 BG1, $19C5 / $19C9 BG2, $19CD / $19D1 BG3) and four mirrors of the
// BG3 pair. BG2 and BG3 take their words through offsets added to their own
// scroll words' addresses ($19DE, $19E2 BG2, negative = held; $19E0, $19E4
// BG3), so a stage can show an auxiliary plane's words on them; bit 7 of
// $19DC holds BG1's horizontal word. In mode 7 (but in stage 4) nothing is
// composed: the rotating playfield sets the BG1 words itself. Four limit
// tests of the offset rows clear a row record's word when an auxiliary
// scroll word reaches its limit.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBg1H = 0x19BD, kBg1V = 0x19C1, kBg2H = 0x19C5, kBg2V = 0x19C9, kBg3H = 0x19CD, kBg3V = 0x19D1;
constexpr uint32_t kBg1HHeld = 0x19DC;
constexpr uint32_t kBg2HSource = 0x19DE, kBg2VSource = 0x19E2, kBg3HSource = 0x19E0, kBg3VSource = 0x19E4;
constexpr uint32_t kBg3HMirrors[2] = {0x1F58, 0x1F5D}, kBg3VMirrors[2] = {0x1F5A, 0x1F5F};
constexpr uint32_t kAuxScrollA = 0x19A9, kAuxScrollB = 0x19B1;
constexpr uint32_t kRowRecords = 0x1A94;

void xr_compose_bg_scroll();
void xr_compose_bg_scroll_entry();
// X = a row record's offset: word $1A94 + X = 0 unless $19A9 >= $FFE0.
void xr_scroll_limit_test_a32();
// ... when $19A9 = 0.
void xr_scroll_limit_test_a0();
// ... unless $19B1 >= $FFF0.
void xr_scroll_limit_test_b16();
// ... when $19B1 = 0.
void xr_scroll_limit_test_b0();

}  // namespace morevant
