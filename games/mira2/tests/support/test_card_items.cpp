#include "games/mira2/tests/support/test_card_items.h"

#include <array>
#include <cstddef>

#include "games/mira2/framework/text/item_forms.h"

// The program's lookups under the names the linker gives them beside the
// tests' forms (--wrap=<symbol>: a call of <symbol> reaches __wrap_<symbol>,
// and __real_<symbol> is the program's own).
const int8_t* program_text_pos_lookup(const void* item) __asm__("__real__ZN5mira215text_pos_lookupEPKv");
const int8_t* tests_text_pos_lookup(const void* item) __asm__("__wrap__ZN5mira215text_pos_lookupEPKv");
int32_t program_text16_is_hidden(const uint16_t* cell, int32_t plane) __asm__("__real__ZN5mira216text16_is_hiddenEPKti");
int32_t tests_text16_is_hidden(const uint16_t* cell, int32_t plane) __asm__("__wrap__ZN5mira216text16_is_hiddenEPKti");

namespace mira2 {

namespace {

constexpr auto kHeading = item8(0, 0, 1, "MIRA2 TEST CARD@");
constexpr auto kLines = item8(20, 3, 2, "SPRITES  PLANES/TEXT  PALETTES@");
// A typed item: x, y, attribute, the wait word (4 frames), the characters.
constexpr std::array<uint8_t, 16> kTyped = {18, 3, 3, 0, 4, 0, 'M', 'O', 'D', 'E', 'S', ' ', '0', '-', '2', '@'};

// "STAGE 1" in tall letters, a double line break, "READY".
constexpr std::array<uint16_t, 17> kCaption = {
    text_head(16, 12), 4,
    tall_letter('S' - 'A'), tall_letter('T' - 'A'), tall_letter('A' - 'A'), tall_letter('G' - 'A'),
    tall_letter('E' - 'A'), 32, tall_digit(1), 0x2F2F, 0x2F2F,
    tall_letter('R' - 'A'), tall_letter('E' - 'A'), tall_letter('A' - 'A'), tall_letter('D' - 'A'),
    tall_letter('Y' - 'A'), 0x4040};

// The heading's (x, y) in planes 0, 1 and 2.
constexpr int8_t kHeadingPositions[6] = {38, 4, 38, 2, 44, 2};

}  // namespace

const uint8_t* const item_card_heading = kHeading.data();
const uint8_t* const item_card_lines = kLines.data();
const uint16_t* const item_card_caption = kCaption.data();
const uint8_t* const item_card_typed = kTyped.data();

}  // namespace mira2

const int8_t* tests_text_pos_lookup(const void* item) {
    if (item == mira2::item_card_heading) return mira2::kHeadingPositions;
    return program_text_pos_lookup(item);
}

int32_t tests_text16_is_hidden(const uint16_t* cell, int32_t plane) {
    if ((plane == 0 || plane == 1) && cell == &mira2::kCaption[10]) return 1;
    return program_text16_is_hidden(cell, plane);
}
