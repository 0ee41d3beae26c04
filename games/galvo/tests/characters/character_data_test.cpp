// The characters' own data walked whole, one row a character: every frame
// of every animation set names boxes its tables hold (body boxes 1-3, push
// boxes 1-2, attack entries of its attack table), jumps back inside its own
// run, and names a hold point of its lists; every attack box keeps to the
// ranges the hit resolution reads safely; the computer block checks out.
// Telling entries of the tables the characters' moves give are pinned.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/own_data.h"
#include "games/galvo/engine/cpu/characters/char10_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char11_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char8_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char1_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char2_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char3_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char4_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char5_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char6_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char7_cpu_data.h"
#include "games/galvo/engine/cpu/characters/char9_cpu_data.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/hits/box_tests.h"

namespace galvo {
namespace {

// Reads a 32-bit table word as an address and hands back a pointer to const T. T sets the stride
// of any index put on the result: `uint32_t` steps through a table of further words,
// `FighterFrame` through frames, `uint8_t` and `int8_t` through the bytes of box entries. Nothing
// checks that T fits the data, so the caller must know what the word names.
template <class T>
const T* at(uint32_t word) {
    return console::Ref32<const T>::from_raw(word).get();
}

// One character's tables with the sizes the tests expect of them. The tables are bare pointers
// without a length, so these counts alone bound the walk: a count set too high reads past the end
// of a table, one set too low leaves entries unwalked.
struct Row {
    uint8_t character;
    const void* anim_sets;
    const void* body_boxes;
    const void* hold_points;
    // `attacks` is the highest entry number, not a count from zero: frames name entries 1 to
    // `attacks`, and 0 means the frame has no attack box. `hold_points_per_list` is an exclusive
    // bound, so 4 allows hold points 0 to 3.
    int sets, variants, attacks, hold_points_per_list;
    // Fills the computer's words of a side table; the second test runs it on a zeroed table.
    void (*cpu_enter)(FighterTable&);
    int counter_bits;  // the counter chances at level 0
    int script_bits;   // the sub-script chances at level 0: 3 for characters 0 to 7, 4 for 8 to 11
};

// The values follow the field order of `Row`: sets, variants, attacks, hold points, the enter
// function, counter bits, script bits. Character 1 thus has 42 sets of 8 variants, 336 runs of
// frames to walk. Character numbers must not repeat in this list, since the instantiation builds
// the test names from them.
std::vector<Row> rows() {
    return {
        {1, char1_data().anim_sets, char1_data().body_boxes, char1_data().hold_points, 42, 8, 40, 4,
         char1_cpu_data_enter, 5, 3},
        {2, char2_data().anim_sets, char2_data().body_boxes, char2_data().hold_points, 44, 8, 43, 2,
         char2_cpu_data_enter, 6, 3},
        {3, char3_data().anim_sets, char3_data().body_boxes, char3_data().hold_points, 45, 8, 34, 4,
         char3_cpu_data_enter, 5, 3},
        {4, char4_data().anim_sets, char4_data().body_boxes, char4_data().hold_points, 44, 9, 35, 4,
         char4_cpu_data_enter, 5, 3},
        {7, char7_data().anim_sets, char7_data().body_boxes, char7_data().hold_points, 43, 12, 44, 4,
         char7_cpu_data_enter, 7, 3},
        {5, char5_data().anim_sets, char5_data().body_boxes, char5_data().hold_points, 51, 9, 41, 4,
         char5_cpu_data_enter, 5, 3},
        {6, char6_data().anim_sets, char6_data().body_boxes, char6_data().hold_points, 41, 10, 34, 4,
         char6_cpu_data_enter, 6, 3},
        {9, char9_data().anim_sets, char9_data().body_boxes, char9_data().hold_points, 41, 9, 21, 4,
         char9_cpu_data_enter, 6, 4},
        {10, char10_data().anim_sets, char10_data().body_boxes, char10_data().hold_points, 40, 9, 25, 2,
         char10_cpu_data_enter, 5, 4},
    };
}

// Holds no state of its own. Both TEST_P bodies run once for each row of every instantiation
// below, so a new row gets both checks with no further code.
class CharacterDataTest : public testing::TestWithParam<Row> {};

// Follows each set to its variants and each variant to its run of frames, checks the frames one by
// one, and notes the highest attack entry on the way. The sizes of the boxes and the hold-point
// lists are checked after the walk, as they belong to the tables and not to a frame.
TEST_P(CharacterDataTest, EveryFrameNamesBoxesOfItsTablesWithinTheReadRanges) {
    const Row& r = GetParam();
    const uint32_t* sets = static_cast<const uint32_t*>(r.anim_sets);
    const uint32_t* boxes = static_cast<const uint32_t*>(r.body_boxes);
    int top_attack = 0;
    for (int set = 0; set < r.sets; ++set) {
        for (int v = 0; v < r.variants; ++v) {
            SCOPED_TRACE(testing::Message() << "set " << set << " variant " << v);
            // Two steps of indirection: the set's word leads to a table of variant words, and the
            // variant's word to the first frame. The assertion ends the test for this row on null,
            // because the loop below would read through the pointer.
            const FighterFrame* frames = at<FighterFrame>(at<uint32_t>(sets[set])[v]);
            ASSERT_NE(frames, nullptr);
            int k = 0;
            // The limit of 16 frames keeps the walk finite if a run has no end mark. A run that
            // ends leaves the loop by `break` with k at 15 or less; one that does not leaves k at
            // 16, which the check after the loop reports.
            for (; k < 16; ++k) {
                const FighterFrame& fr = frames[k];
                // The box numbers are read by byte offset from the start of the frame, so the
                // frame is also viewed as plain bytes.
                const uint8_t* b = reinterpret_cast<const uint8_t*>(&fr);
                // Only the upper bound is checked, so 0 passes as well as boxes 1 to 3.
                for (int t = 0; t < 3; ++t) EXPECT_LE(b[kBodyBoxByte + t], 3);
                EXPECT_EQ(b[kBodyBoxByte + 3], 0) << "no weak spot";
                // The offset from `kBodyBoxByte` is also the index of the matching table in
                // `boxes`: 0 to 2 for the body boxes, 5 for the push box.
                EXPECT_LE(b[kBodyBoxByte + 5], 2) << "push box";
                EXPECT_LE(fr.b17, 2) << "block class";
                EXPECT_LT(fr.hold_point, r.hold_points_per_list);
                EXPECT_GT(fr.head.duration, 0);
                if (const uint8_t a = b[kAttackBoxByte]) {
                    EXPECT_LE(a, r.attacks);
                    top_attack = std::max<int>(top_attack, a);
                    // Entries are found by number times size in bytes, so the table has a slot 0
                    // that no frame can name.
                    const uint8_t* box = at<uint8_t>(boxes[4]) + kAttackBoxSize * a;
                    // The class is the low six bits; the top two are masked off and do not affect
                    // the check. A byte of 0x60 gives 96 & 63 = 32 and passes, while 0x14 gives 20
                    // and fails.
                    const uint8_t cls = box[4] & 63;
                    EXPECT_TRUE(cls <= 16 || (cls >= 32 && cls <= 35)) << "class of entry " << int(a);
                    EXPECT_GT(box[2], 0) << "entry " << int(a);
                    EXPECT_LE(box[7], 4);
                    EXPECT_LE(box[8], 2);
                    EXPECT_LT(box[9], 20);
                    EXPECT_LT(box[10], 20);
                }
                // A negative attribute marks the last frame of a run. Its jump counts frames from
                // that frame: at k = 5, a jump of -3 goes back to frame 2, 0 stays on frame 5, and
                // -6 would land on -1, before the run, and fail.
                if (fr.head.attribute < 0) {
                    EXPECT_LE(fr.head.jump, 0) << "a run ends on itself or jumps back";
                    EXPECT_GE(k + fr.head.jump, 0) << "inside its own run";
                    break;
                }
            }
            EXPECT_LT(k, 16) << "every run ends";
        }
    }
    // Together with the bound on each entry this pins `attacks` from both sides: a larger number
    // in a frame fails above, and a count higher than any frame uses fails here.
    EXPECT_EQ(top_attack, r.attacks) << "every attack entry is used";
    // Every body and push box a frame can name has a size.
    for (int t : {0, 1, 2}) {
        // A box takes four bytes, so box i starts at byte 4 * i and its size is tested at the
        // third byte: byte 14 for box 3. The bytes are read as signed, so a value of 128 or more
        // counts as negative and fails.
        for (int i = 1; i <= 3; ++i) EXPECT_GT(at<int8_t>(boxes[t])[4 * i + 2], 0) << "table " << t << " box " << i;
    }
    for (int i = 1; i <= 2; ++i) EXPECT_GT(at<int8_t>(boxes[5])[4 * i + 2], 0) << "push box " << i;
    // A hold-point list for every held character.
    const uint32_t* holds = static_cast<const uint32_t*>(r.hold_points);
    // The list is indexed by the held character and must have a word for all `kCharacters`, the
    // holder's own number included.
    for (int c = 0; c < kCharacters; ++c) EXPECT_NE(holds[c], 0u) << "character " << c;
}

// The table starts zeroed, so a word that is not zero afterwards was written by the enter
// function.
TEST_P(CharacterDataTest, TheComputerBlockChecksOutWithItsTellingRows) {
    const Row& r = GetParam();
    FighterTable t{};
    r.cpu_enter(t);
    for (int word = 21; word <= 32; ++word) EXPECT_NE(t.words[word], 0u) << word;
    EXPECT_EQ(cpu_script_data_check(t, r.character), AiDataError::none);
    const uint32_t* script = at<uint32_t>(t.words[kCpuChanceScriptWord]);
    // The chance tables are indexed by level. The bits go from the row's own number at entry 0 up
    // to 32, the full width of a word, at entry 31.
    EXPECT_EQ(ai_chance_bits(script[0]), r.script_bits);
    EXPECT_EQ(ai_chance_bits(script[31]), 32);
    const uint32_t* counter = at<uint32_t>(t.words[kCpuChanceCounterWord]);
    EXPECT_EQ(ai_chance_bits(counter[0]), r.counter_bits);
    EXPECT_EQ(ai_chance_bits(counter[31]), 32);
}

// The name comes from the row's character, as in "Character7"; googletest needs these names to be
// unique within an instantiation.
INSTANTIATE_TEST_SUITE_P(Characters, CharacterDataTest, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& i) { return "Character" + std::to_string(i.param.character); });

// Character 8 has 45 sets of 13 variants, so its walk covers 585 runs.
std::vector<Row> rows8() {
    return {{8, char8_data().anim_sets, char8_data().body_boxes, char8_data().hold_points, 45, 13, 30, 2,
             char8_cpu_data_enter, 5, 4}};
}
// The name is a constant, which works only while `rows8` returns a single row; a second one would
// repeat the test name.
INSTANTIATE_TEST_SUITE_P(Character8, CharacterDataTest, testing::ValuesIn(rows8()),
                         [](const testing::TestParamInfo<Row>&) { return std::string("Character8"); });

// Character 11 has 43 sets of 14 variants, 602 runs, with attack entries up to 19.
std::vector<Row> rows11() {
    return {{11, char11_data().anim_sets, char11_data().body_boxes, char11_data().hold_points, 43, 14, 19, 2,
             char11_cpu_data_enter, 5, 4}};
}
INSTANTIATE_TEST_SUITE_P(Character11, CharacterDataTest, testing::ValuesIn(rows11()),
                         [](const testing::TestParamInfo<Row>&) { return std::string("Character11"); });

// Character 11's tables from the game: the windows, the leap's points and their
// draws (points 0 to 7 three times in 32, 8 to 11 twice; the computer's
// above and beside lists), the chain row.
TEST(CharacterTables, Character11sTablesHoldTheirValues) {
    EXPECT_EQ(char11_charge_windows[0][19], 15);
    EXPECT_EQ(char11_charge_windows[1][31], 10);
    // Three columns of four heights: points 0 to 3 at -80, 4 to 7 at 80, 8 to 11 at 0, each going
    // down from 112 to 40 in steps of 24.
    const int8_t points[12][2] = {{-80, 112}, {-80, 88}, {-80, 64}, {-80, 40}, {80, 112}, {80, 88},
                                  {80, 64},   {80, 40},  {0, 112},  {0, 88},   {0, 64},   {0, 40}};
    // Counts how often each point is drawn. A draw is used directly as an index, so the list may
    // hold only 0 to 11. The expected counts add up to 8 * 3 + 4 * 2 = 32 draws.
    int drawn[12] = {};
    for (uint8_t d : char11_climb_draws) ++drawn[d];
    for (int p = 0; p < 12; ++p) {
        EXPECT_EQ(char11_leap_points[p][0], points[p][0]);
        EXPECT_EQ(char11_leap_points[p][1], points[p][1]);
        // Only the second value of the computer's points is compared here; the first is not
        // pinned.
        EXPECT_EQ(char11_cpu_leap_points[p][1], points[p][1]);
        EXPECT_EQ(drawn[p], p < 8 ? 3 : 2) << "point " << p;
    }
    for (int i = 0; i < 16; ++i) {
        // Points from 8 on have 0 as their first value, those below 8 have -80 or 80, so the bound
        // 8 tells the two lists apart.
        EXPECT_GE(char11_cpu_leap_draws[0][i], 8) << "above the opponent";
        EXPECT_LT(char11_cpu_leap_draws[1][i], 8) << "beside it";
    }
    const int16_t chain[8] = {0, 35, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char11_chain_table[0][i], chain[i]);
}

// Character 8's tables from the game: the charge windows (three equal), the
// rush rows, the lunge and slide rows, the leap's heights, the computer's
// attack row.
TEST(CharacterTables, Character8sTablesHoldTheirValues) {
    // Every even entry is 8; the odd ones vary from 9 to 15.
    const int8_t windows[32] = {8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13,
                                8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10};
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 32; ++i) EXPECT_EQ(char8_charge_windows[t][i], windows[i]) << t << " " << i;
    const int16_t speeds[3] = {1280, 1792, 2304}, hover[3] = {32, 36, 100}, lunge[3] = {1536, 1792, 2048};
    const uint8_t sets[3] = {40, 41, 42};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(char8_rush_speeds[s], speeds[s]);
        EXPECT_EQ(char8_rush_hover[s], hover[s]);
        EXPECT_EQ(char8_rush_sets[s], sets[s]);
        EXPECT_EQ(char8_lunge_speeds[s], lunge[s]);
        // The first value grows by 512 a step, 2560, 3072, 3584, while the second stays 128.
        EXPECT_EQ(char8_slide[s][0], 2560 + 512 * s);
        EXPECT_EQ(char8_slide[s][1], 128);
    }
    const uint8_t heights[3][12] = {{81, 76, 71, 82, 81, 74, 97, 85, 78, 105, 94, 97},
                                    {60, 54, 48, 53, 60, 57, 58, 56, 48, 53, 62, 10},
                                    {53, 64, 65, 66, 53, 73, 87, 70, 91, 109, 69, 104}};
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(char8_leap_heights[t][c], heights[t][c]);
            // The computer's heights are held to the same numbers as the table above, so a change
            // to one table alone fails.
            EXPECT_EQ(char8_cpu_leap_heights[t][c], heights[t][c]);
        }
    const int8_t row[8] = {0, 36, 0, 0, 2, 2, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char8_cpu_attack_table[0][i], row[i]);
    EXPECT_EQ(char8_cpu_leap_variants[2], 6);
}

// Telling entries of the tables as the moves give them.
TEST(CharacterTables, TheGivenTablesHoldTheirValues) {
    EXPECT_EQ(char1_charge_windows[0][7], 12);
    EXPECT_EQ(char1_charge_windows[1][31], 15);
    EXPECT_EQ(char1_dive_speeds[2], 2560);
    EXPECT_EQ(char1_rising_kick[0][2].ay, -96);
    EXPECT_EQ(char1_rising_kick[1][0].vx, 5120);
    EXPECT_EQ(char2_charge_windows[0][19], 15) << "the down charge's";
    EXPECT_EQ(char2_charge_windows[1][23], 14) << "the back charge's";
    EXPECT_EQ(char2_dive_frames[2], 60);
    EXPECT_EQ(char2_rising_attack[2].vy, 2688);
    const int8_t row1[8] = {40, 32, 1, 4, 0, -1, 1, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char2_cpu_attack_table[1][i], row1[i]);
    EXPECT_EQ(char7_far_thresholds[3][0], 0);
    EXPECT_EQ(char7_far_thresholds[1][2], 66);
    EXPECT_EQ(char7_dive_motion[1].dy, -621);
    EXPECT_EQ(char7_dive_motion[3].dx, -1181);
    EXPECT_EQ(char7_slide_speeds[2], 0xe0000);
    EXPECT_EQ(char7_teleport_offsets[0], -192);
    EXPECT_EQ(char7_teleport_offsets[3], 176);
    EXPECT_EQ(char7_half_circle[1], 0x6000);
    EXPECT_EQ(char7_quarter_circle[3], 0x0094);
    EXPECT_EQ(char7_command_windows[28], 14);
    const int16_t row0[8] = {48, 32, 2, 2, 0, -1, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char7_cpu_attack_table[0][i], row0[i]);
    // The bob: a sine of amplitude 224, a quarter period 8 frames.
    EXPECT_EQ(char7_bob[0], 224);
    // The samples at 0, 8 and 16 fix the phase: the bob starts at its peak, crosses zero a quarter
    // period later and reaches its lowest value at half a period.
    EXPECT_EQ(char7_bob[8], 0);
    EXPECT_EQ(char7_bob[16], -224);
    int sum = 0;
    // The sum of the steps is the net shift over the whole table. Anything but zero would add up
    // each time the table is played through.
    for (int16_t v : char7_bob) sum += v;
    EXPECT_EQ(sum, 0) << "it comes back to its height";
    // Character 3: the release windows, the leap's speeds, the throw boxes,
    // the chain rows.
    EXPECT_EQ(char3_release_windows[19], 15);
    EXPECT_EQ(char3_release_windows[13], 12);
    EXPECT_EQ(char3_leap_vy[2], 2560);
    EXPECT_EQ(char3_leap_ay[0], 96);
    EXPECT_EQ(char3_throw_boxes[2][1], 72);
    EXPECT_EQ(char3_throw_boxes[3][0], -32);
    EXPECT_EQ(kChar3DownCharge, 65);
    const int8_t chain3[8] = {61, 32, 4, 5, 0, -1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char3_chain_table[0][i], chain3[i]);
    // Character 4: the windows, the rising punch's speeds, the chain rows.
    EXPECT_EQ(char4_command_windows[17], 15);
    EXPECT_EQ(char4_command_windows[28], 14);
    EXPECT_EQ(char4_rising_speeds[1], 0x80000);
    EXPECT_EQ(char4_rising_speeds[2], 0xB0000);
    EXPECT_EQ(char4_command_patterns[1].dir[1], 0x6000);
    EXPECT_EQ(char4_command_patterns[2].buttons, 0x94);
    const int16_t chain4[8] = {0, 35, 2, 2, 0, 0, 2, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char4_chain_table[4][i], chain4[i]);
    EXPECT_EQ(kChar4HopVx, 0x48000);
    // Character 9: the windows, lateness limits, the leap's rows of both
    // modules, the rising speeds, the chain rows.
    EXPECT_EQ(char9_command_windows[17], 15);
    EXPECT_EQ(char9_command_windows[28], 14);
    EXPECT_EQ(char9_lateness[2], 4);
    EXPECT_EQ(char9_leap_rows[0][0][2], 2816);
    EXPECT_EQ(char9_leap_rows[0][0][3], 416);
    EXPECT_EQ(char9_leap_rows[1][0][2], 2560);
    EXPECT_EQ(char9_leap_rows[1][2][0], 1792);
    EXPECT_EQ(char9_rise_speeds[2][1], 0x90000);
    EXPECT_EQ(kChar9CpuRiseAx, -0x80000);
    EXPECT_EQ(char9_command_patterns[3].element[2], 0x9000);
    const int8_t chain9[8] = {0, 33, 0, 0, 2, 2, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char9_chain_table[1][i], chain9[i]);
    // Character 10: the charge windows, rush distances, burst rows of both
    // modules, the standing attacks' rows, the chain rows, the hold levels.
    EXPECT_EQ(char10_charge_windows[1][19], 15);
    EXPECT_EQ(char10_rush_distances[2], 192);
    EXPECT_EQ(char10_burst_rows[7][0], 3840);
    EXPECT_EQ(char10_cpu_burst_rows[3][0], 2816);
    EXPECT_EQ(char10_burst_rows[0][1], 96);
    EXPECT_EQ(char10_pad_stand[0][1].swing, 2) << "the pad's medium punch swings 2";
    EXPECT_EQ(char10_cpu_stand[0][1].swing, 1) << "the computer's 1";
    EXPECT_EQ(char10_pad_stand[1][2].far_variant, 4);
    const int16_t chain10[8] = {0, 35, 0, 0, 2, 2, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(char10_chain_table[1][i], chain10[i]);
    // The upper bound of a level belongs to that level: 120 still gives 0 and 121 gives 1, and
    // likewise 2400 gives 6 and 2401 gives 7. Both sides of each bound are tested to catch a shift
    // by one.
    EXPECT_EQ(char10_hold_level(120), 0);
    EXPECT_EQ(char10_hold_level(121), 1);
    EXPECT_EQ(char10_hold_level(2400), 6);
    EXPECT_EQ(char10_hold_level(2401), 7);
    // The three tables share their first box. Each decays to a pointer to rows of four values,
    // which lets one loop take them whatever their number of rows.
    for (const int8_t (*boxes)[4] : {char1_throw_boxes, char7_throw_boxes, char2_throw_boxes}) {
        EXPECT_EQ(boxes[0][0], -32);
        EXPECT_EQ(boxes[0][1], 53);
        EXPECT_EQ(boxes[0][2], 32);
        EXPECT_EQ(boxes[0][3], 16);
    }
}

}  // namespace
}  // namespace galvo
