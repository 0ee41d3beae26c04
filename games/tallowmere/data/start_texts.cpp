/*
 * Builds fixed text records at compile time and hands out pointers to them by index. Two templates
 * turn string literals into byte arrays, pointer tables group the arrays by screen, and the
 * accessors at the end look them up after bounding the index. The records are constant and live
 * for the whole program, so callers neither free nor change them. No length is returned, so a
 * reader has to stop at the end code.
 */
#include "games/tallowmere/data/start_texts.h"

#include <array>
#include <cstddef>

namespace tallowmere {
namespace {

// A byte-text record from a string (0xFF and a count byte may stand in it).
template <size_t N>
constexpr std::array<uint8_t, N + 4> byte_text(uint8_t column, uint8_t row, uint16_t attribute,
                                               const char (&text)[N]) {
    // N counts the literal's closing zero, which is not copied: N - 1 characters, four header
    // bytes and the end code make N + 4. The loop goes by N, so a zero byte inside the text would
    // be kept, but a 64 ('@') in it would read as the end.
    std::array<uint8_t, N + 4> r{};
    r[0] = column, r[1] = row, r[2] = static_cast<uint8_t>(attribute), r[3] = static_cast<uint8_t>(attribute >> 8);
    for (size_t i = 0; i + 1 < N; ++i) r[4 + i] = static_cast<uint8_t>(text[i]);
    r[N + 3] = 64;
    return r;
}

// A word-text record: one tile word per character, '/' a new line.
template <size_t N>
constexpr std::array<uint8_t, 2 * N + 4> word_text(uint8_t column, uint8_t row, uint16_t attribute,
                                                   const char (&text)[N]) {
    std::array<uint8_t, 2 * N + 4> r{};
    r[0] = column, r[1] = row, r[2] = static_cast<uint8_t>(attribute), r[3] = static_cast<uint8_t>(attribute >> 8);
    for (size_t i = 0; i + 1 < N; ++i) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        r[4 + 2 * i] = c;
        // The character is the low byte, so "A/" becomes 41 00 2F 2F. Doubling the slash gives the
        // new-line word 0x2F2F, which means a slash can't be shown as a character.
        r[5 + 2 * i] = c == '/' ? 0x2F : 0;
    }
    r[2 * N + 2] = 0x40, r[2 * N + 3] = 0x40;
    return r;
}

// An index out of range becomes 0, not the nearest valid one: bound(8, 8) and bound(-1, 8) both
// give 0.
int bound(int v, int count) { return v >= 0 && v < count ? v : 0; }

// Both notices are 18 characters at the same place, so either one exactly covers the other.
alignas(2) constexpr auto kNotice0 = byte_text(15, 27, 0, "FOR AMUSEMENT ONLY");
alignas(2) constexpr auto kNotice1 = byte_text(15, 27, 0, "FOR HOME PLAY ONLY");

// "CREDIT" or "COIN" at the first, second and third positions (blank runs
// between them).
alignas(2) constexpr auto kLabel0 = byte_text(6, 25, 0, "CREDIT\xFF\x08" "CREDIT\xFF\x08" "CREDIT");
// One run of 0x16 (22) blanks replaces the middle word and its two gaps, 8 + 6 + 8, so the last
// word stays at column 34. The literal is split after the count because the C of CREDIT is a hex
// digit and would be taken into the escape.
alignas(2) constexpr auto kLabel1 = byte_text(6, 25, 0, "CREDIT\xFF\x16" "CREDIT");
alignas(2) constexpr auto kLabel2 = byte_text(20, 25, 0, "CREDIT");
alignas(2) constexpr auto kLabel4 = byte_text(7, 25, 0, "COIN\xFF\x0A" "COIN\xFF\x0A" "COIN");
alignas(2) constexpr auto kLabel5 = byte_text(7, 25, 0, "COIN\xFF\x18" "COIN");
alignas(2) constexpr auto kLabel6 = byte_text(21, 25, 0, "COIN");
// Adding 4 to an index changes CREDIT to COIN; 2 and 3 share a record, as do 6 and 7.
const uint8_t* const kLabels[8] = {kLabel0.data(), kLabel1.data(), kLabel2.data(), kLabel2.data(),
                                   kLabel4.data(), kLabel5.data(), kLabel6.data(), kLabel6.data()};

alignas(2) constexpr auto kCommon0 = word_text(18, 21, 3, "INSERT COIN");
alignas(2) constexpr auto kCommon1 = word_text(17, 21, 3, "PUSH 1P START");
alignas(2) constexpr auto kCommon2 = word_text(7, 21, 3, "PUSH 1P START  INSERT COIN");
alignas(2) constexpr auto kCommon3 = word_text(14, 21, 3, "PUSH 1P OR 2P START");
alignas(2) constexpr auto kCommon4 = word_text(5, 21, 3, "PUSH 1P OR 2P START INSERT COIN");
alignas(2) constexpr auto kCommon5 = word_text(12, 21, 3, "PUSH 1P 2P OR 3P START");
const uint8_t* const kCommon[6] = {kCommon0.data(), kCommon1.data(), kCommon2.data(),
                                   kCommon3.data(), kCommon4.data(), kCommon5.data()};

// The digit is pasted onto the name, so kSlot10 is text 0 of kSlot1. The space after the slash
// centres COIN under the six-letter word above.
#define SLOT_PROMPTS(name, column)                                                   \
    alignas(2) constexpr auto name##0 = word_text(column, 21, 3, "INSERT/ COIN");    \
    alignas(2) constexpr auto name##1 = word_text(column, 21, 3, "1 MORE/ COIN");    \
    alignas(2) constexpr auto name##2 = word_text(column, 21, 3, "PUSH/START");
SLOT_PROMPTS(kSlot1, 4)
SLOT_PROMPTS(kSlot2, 18)
SLOT_PROMPTS(kSlot2Third, 32)
SLOT_PROMPTS(kSlot3, 32)
#undef SLOT_PROMPTS
const uint8_t* const kSlotPrompts[4][3] = {{kSlot10.data(), kSlot11.data(), kSlot12.data()},
                                           {kSlot20.data(), kSlot21.data(), kSlot22.data()},
                                           {kSlot2Third0.data(), kSlot2Third1.data(), kSlot2Third2.data()},
                                           {kSlot30.data(), kSlot31.data(), kSlot32.data()}};

// Every text is padded to 12 characters, so one written over another leaves none of the old
// letters behind.
#define JOIN_TEXTS(name, column)                                                 \
    alignas(2) constexpr auto name##0 = word_text(column, 2, 3, "INSERT COIN "); \
    alignas(2) constexpr auto name##1 = word_text(column, 2, 3, "PUSH START  "); \
    alignas(2) constexpr auto name##2 = word_text(column, 2, 3, "            "); \
    alignas(2) constexpr auto name##3 = word_text(column, 2, 3, "CONTINUE?   "); \
    alignas(2) constexpr auto name##4 = word_text(column, 2, 3, "GAME OVER   "); \
    alignas(2) constexpr auto name##5 = word_text(column, 2, 3, "            ");
JOIN_TEXTS(kJoin1, 2)
JOIN_TEXTS(kJoin2, 18)
JOIN_TEXTS(kJoin3, 34)
#undef JOIN_TEXTS
const uint8_t* const kJoin[3][6] = {
    {kJoin10.data(), kJoin11.data(), kJoin12.data(), kJoin13.data(), kJoin14.data(), kJoin15.data()},
    {kJoin20.data(), kJoin21.data(), kJoin22.data(), kJoin23.data(), kJoin24.data(), kJoin25.data()},
    {kJoin30.data(), kJoin31.data(), kJoin32.data(), kJoin33.data(), kJoin34.data(), kJoin35.data()}};

alignas(2) constexpr auto kClassHeading = word_text(14, 3, 3, "CHOOSE YOUR CLASS");
// Each class's name centred under its panel of the screen's picture (eight
// columns from column 4 + 8 x class), below its cursor and its level.
alignas(2) constexpr auto kClass0 = word_text(6, 22, 3, "ELF");
// The column is the panel's left edge plus half the spare width, rounded down: WIZARD gives 12 +
// (8 - 6) / 2 = 13, and DWARF 36 + (8 - 5) / 2 = 37.
alignas(2) constexpr auto kClass1 = word_text(13, 22, 3, "WIZARD");
alignas(2) constexpr auto kClass2 = word_text(20, 22, 3, "FIGHTER");
alignas(2) constexpr auto kClass3 = word_text(29, 22, 3, "CLERIC");
alignas(2) constexpr auto kClass4 = word_text(37, 22, 3, "DWARF");
const uint8_t* const kClassTexts[6] = {kClassHeading.data(), kClass0.data(), kClass1.data(),
                                       kClass2.data(),       kClass3.data(), kClass4.data()};

}  // namespace

const uint8_t* credit_notice_text(int which) { return which == 1 ? kNotice1.data() : kNotice0.data(); }
const uint8_t* credit_label_text(int value) { return kLabels[bound(value, 8)]; }
const uint8_t* credit_common_prompt_text(int prompt) { return kCommon[bound(prompt, 6)]; }
// Each index is bounded separately, so table 7 with text 2 gives the first table's PUSH START.
const uint8_t* credit_slot_prompt_text(int table, int text) { return kSlotPrompts[bound(table, 4)][bound(text, 3)]; }
const uint8_t* join_text(int player, int which) { return kJoin[bound(player, 3)][bound(which, 6)]; }
// Class c is at c + 1, and an index out of range gives the heading.
const uint8_t* class_select_text(int which) { return kClassTexts[bound(which, 6)]; }

}  // namespace tallowmere
