/*
 * Holds the fixed text lists of the name entry and the high-score display, and hands them out by
 * index. hiscore.cpp puts the returned pointer in A4 as a machine address and calls a drawing
 * routine, so the lists are constants that live as long as the program. Indexes for prompts,
 * indicators and places pass through bound(), so these lookups always return a valid list.
 */
#include "games/tallowmere/program/records/hiscore_texts.h"

namespace tallowmere {
namespace {

// The alignment puts each list at an even address, which word reads on the 68000 need.
alignas(2) constexpr uint8_t kPrompt0[] = {
    4, 20, 20, 0, 69, 0, 78, 0, 84, 0, 69, 0, 82, 0, 32, 0, 89, 0, 79, 0, 85, 0, 82, 0, 32, 0, 78,
    0, 65, 0, 77, 0, 69, 0, 64, 64};
alignas(2) constexpr uint8_t kPrompt1[] = {
    20, 20, 20, 0, 69, 0, 78, 0, 84, 0, 69, 0, 82, 0, 32, 0, 89, 0, 79, 0, 85, 0, 82, 0, 32, 0, 78,
    0, 65, 0, 77, 0, 69, 0, 64, 64};
alignas(2) constexpr uint8_t kPrompt2[] = {
    12, 26, 20, 0, 69, 0, 78, 0, 84, 0, 69, 0, 82, 0, 32, 0, 89, 0, 79, 0, 85, 0, 82, 0, 32, 0, 78,
    0, 65, 0, 77, 0, 69, 0, 64, 64};
// The two lists of a player's indicator have the same length and differ in a single byte, so
// drawing one fully replaces the other as it blinks.
alignas(2) constexpr uint8_t kIndicator00[] = {
    2, 22, 21, 0, 62, 0, 64, 64};
alignas(2) constexpr uint8_t kIndicator01[] = {
    2, 22, 21, 0, 32, 0, 64, 64};
alignas(2) constexpr uint8_t kIndicator10[] = {
    18, 22, 21, 0, 62, 0, 64, 64};
alignas(2) constexpr uint8_t kIndicator11[] = {
    18, 22, 21, 0, 32, 0, 64, 64};
alignas(2) constexpr uint8_t kIndicator20[] = {
    10, 28, 21, 0, 62, 0, 64, 64};
alignas(2) constexpr uint8_t kIndicator21[] = {
    10, 28, 21, 0, 32, 0, 64, 64};
// The seven place lists are equally long, so a changed place leaves nothing of the earlier text
// behind.
alignas(2) constexpr uint8_t kPlace0[] = {
    12, 16, 22, 0, 49, 0, 83, 0, 84, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace1[] = {
    12, 16, 22, 0, 50, 0, 78, 0, 68, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace2[] = {
    12, 16, 22, 0, 51, 0, 82, 0, 68, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace3[] = {
    12, 16, 22, 0, 52, 0, 84, 0, 72, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace4[] = {
    12, 16, 22, 0, 53, 0, 84, 0, 72, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace5[] = {
    12, 16, 22, 0, 54, 0, 84, 0, 72, 0, 64, 64};
alignas(2) constexpr uint8_t kPlace6[] = {
    12, 16, 22, 0, 55, 0, 84, 0, 72, 0, 64, 64};
alignas(2) constexpr uint8_t kTitle0[] = {
    8, 2, 23, 0, 66, 0, 69, 0, 83, 0, 84, 0, 32, 0, 65, 0, 68, 0, 86, 0, 69, 0, 78, 0, 84, 0, 85,
    0, 82, 0, 69, 0, 82, 0, 83, 0, 64, 64};
alignas(2) constexpr uint8_t kTitle1[] = {
    10, 6, 23, 0, 78, 0, 65, 0, 77, 0, 69, 0, 32, 0, 67, 0, 76, 0, 65, 0, 83, 0, 83, 0, 32, 0, 83,
    0, 67, 0, 79, 0, 82, 0, 69, 0, 64, 64};

const uint8_t* const kPrompts[3] = {kPrompt0, kPrompt1, kPrompt2};
// First index the player, second the blink half.
const uint8_t* const kIndicators[3][2] = {
    {kIndicator00, kIndicator01}, {kIndicator10, kIndicator11}, {kIndicator20, kIndicator21}};
const uint8_t* const kPlaces[7] = {kPlace0, kPlace1, kPlace2, kPlace3, kPlace4, kPlace5, kPlace6};

// Anything out of range, negative values included, gives the last index: with a count of 3, both
// -1 and 5 become 2.
int bound(int v, int count) { return v >= 0 && v < count ? v : count - 1; }

}  // namespace

const uint8_t* hiscore_prompt_text(int entry) { return kPrompts[bound(entry, 3)]; }
const uint8_t* hiscore_indicator_text(int player, int table) {
    return kIndicators[bound(player, 3)][bound(table, 2)];
}
// hiscore_place can return 7 for a score below the table; that gives the list of place 6.
const uint8_t* hiscore_place_text(int place) { return kPlaces[bound(place, 7)]; }
// Any value but 0 gives the second title.
const uint8_t* hiscore_title_text(int which) { return which == 0 ? kTitle0 : kTitle1; }

}  // namespace tallowmere
