/*
 * Lays out the attract sequence's texts as byte arrays at compile time and exports them, with the
 * blocks, sprites, demonstrations and colours, through constant tables. Two templates place the
 * bytes: one for plain records, one for scripts that have a delay word before the text. The arrays
 * are private to this code but have static storage, so the exported pointers stay valid for the
 * whole run. A pointer carries no length, so every text and sprite list must hold its own end
 * mark.
 */
#include "games/tallowmere/data/attract_data.h"

#include <array>
#include <cstddef>

#include "games/tallowmere/data/stage_tables.h"

namespace tallowmere {
namespace {

// A text record: column, row, attribute word (host order), then the text,
// whose '/' (47) starts a new line and '@' (64) ends it.
template <std::size_t N>
constexpr std::array<uint8_t, N + 3> record(uint8_t column, uint8_t row, uint16_t attribute, const char (&text)[N]) {
    // N counts the literal's closing zero, so N + 3 is four header bytes and N - 1 characters:
    // "TEST EDITION@" has N = 14 and gives 17 bytes.
    std::array<uint8_t, N + 3> r{};
    r[0] = column, r[1] = row, r[2] = static_cast<uint8_t>(attribute), r[3] = static_cast<uint8_t>(attribute >> 8);
    // Stops before the closing zero, so the last byte stored is the literal's own '@'; a literal
    // without it would have no end mark.
    for (std::size_t i = 0; i + 1 < N; ++i) r[4 + i] = static_cast<uint8_t>(text[i]);
    return r;
}

// A typewriter script: the record's fields, then the delay word, then the text.
template <std::size_t N>
constexpr std::array<uint8_t, N + 5> script(uint8_t column, uint8_t row, uint16_t delay, const char (&text)[N]) {
    // Bytes 2 and 3, the attribute word, keep the zero set here. A delay of 2 is stored low byte
    // first as 2, 0 in bytes 4 and 5, and the text starts at byte 6.
    std::array<uint8_t, N + 5> r{};
    r[0] = column, r[1] = row;
    r[4] = static_cast<uint8_t>(delay), r[5] = static_cast<uint8_t>(delay >> 8);
    for (std::size_t i = 0; i + 1 < N; ++i) r[6 + i] = static_cast<uint8_t>(text[i]);
    return r;
}

constexpr auto kCredit0 = record(10, 22, 0, "ONE OF OUR OWN/ ALL RIGHTS KEPT@");
constexpr auto kCredit1 = record(10, 22, 0, "A SECOND EDITION/ ALL RIGHTS KEPT@");
constexpr auto kCredit2 = record(10, 22, 0, "TEST EDITION@");
constexpr auto kPressStart = record(14, 26, 0, "PRESS START@");
constexpr auto kNotice0 = record(6, 10, 0, "THIS GAME IS FOR USE/IN ONE REGION ONLY@");
constexpr auto kNotice1 = record(6, 16, 0, "ASK THE OPERATOR/ABOUT ITS SALE@");

constexpr auto kTitle0 = script(12, 8, 2, "TALLOWMERE@");
constexpr auto kTitle1 = script(12, 8, 2, "TALLOWMERE II@");

// The first digit of these names is the version and the second the text index. Version 0 has a
// delay of 2 throughout and version 1 a delay of 1; all start at column 4, row 20.
constexpr auto kStory00 = script(4, 20, 2, "LONG AGO THE VALLEY/KNEW NO FEAR@");
constexpr auto kStory01 = script(4, 20, 2, "THEN THE DARK ONE/CAME FROM THE NORTH@");
constexpr auto kStory02 = script(4, 20, 2, "FOUR HEROES TOOK/UP THEIR ARMS@");
constexpr auto kStory03 = script(4, 20, 2, "THEY WALKED THE/ROAD OF THE KINGS@");
constexpr auto kStory04 = script(4, 20, 2, "AND SO IT BEGAN@");
constexpr auto kStory10 = script(4, 20, 1, "THE DARK ONE/RETURNED@");
constexpr auto kStory11 = script(4, 20, 1, "THE HEROES/WOKE AGAIN@");
constexpr auto kStory12 = script(4, 20, 1, "FIVE NOW STOOD/TOGETHER@");
constexpr auto kStory13 = script(4, 20, 1, "THE ROAD WAS/LONGER@");
constexpr auto kStory14 = script(4, 20, 1, "AND SO IT BEGAN/AGAIN@");
constexpr auto kStory05 = script(4, 20, 2, "THE END IS NEAR@");
constexpr auto kStory15 = script(4, 20, 1, "THE LAST ROAD@");
constexpr auto kStoryTitle0 = record(12, 4, 0, "THE LEGEND@");
constexpr auto kStoryTitle1 = record(12, 4, 0, "THE LEGEND RETURNS@");


// Four words an entry, so two entries and the end word make 9 words. The lists differ in length,
// which is why they are reached through pointers and need the 0xFFFF.
constexpr uint16_t kTitleSprites0[] = {120, 60, 0x0100, 0x0000, 152, 60, 0x0104, 0x0000, 0xFFFF};
constexpr uint16_t kTitleSprites1[] = {120, 80, 0x0108, 0x0000, 0xFFFF};
constexpr uint16_t kTitleSprites2[] = {100, 60, 0x010C, 0x0000, 132, 60, 0x0110, 0x0000, 164, 60, 0x0114, 0x0000, 0xFFFF};
constexpr uint16_t kTitleSprites3[] = {140, 70, 0x0118, 0x0000, 0xFFFF};

}  // namespace

const uint8_t* const kAttractCreditTexts[3] = {kCredit0.data(), kCredit1.data(), kCredit2.data()};
const uint8_t* const kAttractPressStart = kPressStart.data();
const uint8_t* const kAttractNoticeTexts[2] = {kNotice0.data(), kNotice1.data()};
const uint8_t* const kAttractTitlePictures[2] = {kTitle0.data(), kTitle1.data()};
const uint8_t* const kAttractStoryTexts[2][kAttractStoryTextCount] = {
    {kStory00.data(), kStory01.data(), kStory02.data(), kStory03.data(), kStory04.data(), kStory05.data()},
    {kStory10.data(), kStory11.data(), kStory12.data(), kStory13.data(), kStory14.data(), kStory15.data()},
};
const uint8_t* const kAttractStoryTitles[2] = {kStoryTitle0.data(), kStoryTitle1.data()};

// A block of -1 fills a place for which the screen has nothing to write.
const AttractBlocks kAttractOpeningBlocks = {{194, 195}, {-1, -1}};
const AttractBlocks kAttractTitleABlocks = {{162, 163}, {112, 113}};
const AttractBlocks kAttractTitleBBlocks = {{164, 165}, {110, 111}};
const AttractBlocks kAttractStoryBlocks[3] = {
    {{121, 86}, {89, 90}}, {{122, 87}, {91, 92}}, {{123, 88}, {-1, -1}}};
// Layer 2 is left alone in all three stories here; only layer 3 gets new blocks.
const AttractBlocks kAttractStorySecondBlocks[3] = {
    {{-1, -1}, {120, 124}}, {{-1, -1}, {120, 125}}, {{-1, -1}, {120, 124}}};
// The third story has no blocks of its own: it takes 1, 3, 5 and 7 from the pairs of the first
// two.
const int16_t kAttractStoryPictures[3][2][2] = {{{0, 1}, {2, 3}}, {{4, 5}, {6, 7}}, {{1, 3}, {5, 7}}};
const uint16_t kAttractStorySprites[] = {96, 40, 0x0120, 0x0000, 128, 40, 0x0124, 0x0000, 160, 40, 0x0128, 0x0000,
                                         0xFFFF};

// The last two demonstrations play the same script and differ in their players and sound code.
const AttractDemo kAttractDemos[3] = {
    {{{0, 80, 120}, {1, 110, 150}, {2, 140, 180}}, kFirstDemonstrationScript, 4},
    {{{3, 60, 130}, {4, 100, 160}, {0, 150, 190}}, kDemonstrationScript, 7},
    {{{2, 70, 110}, {3, 120, 150}, {1, 170, 170}}, kDemonstrationScript, 10},
};

// The end test looks at a row's first word only. A black of full brightness is 0xF000, not 0, so a
// row could begin with it without ending the table.
const uint16_t kAttractColourCycle[kAttractColourCycleRows][5] = {
    {0xF00F, 0xF01F, 0xF02F, 0xF03F, 0xF04F},
    {0xF0F0, 0xF1F0, 0xF2F0, 0xF3F0, 0xF4F0},
    {0xFF00, 0xFF10, 0xFF20, 0xFF30, 0xFF40},
    {0xFFFF, 0xFEEE, 0xFDDD, 0xFCCC, 0xFBBB},
    {0, 0, 0, 0, 0},
};

const uint16_t* const kAttractTitleSprites[4] = {kTitleSprites0, kTitleSprites1, kTitleSprites2, kTitleSprites3};

}  // namespace tallowmere
