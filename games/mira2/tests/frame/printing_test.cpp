// Printing into the text planes: digits, numbers, big and tall characters,
// text items at their per-plane positions, gauge items' attributes, the
// hidden-cell rule of 16-bit items, erasing, and typing with the click.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/task_fixture.h"
#include "games/mira2/tests/support/test_card_items.h"

namespace {

using namespace mira2;

// Picked so it can't pass for a blank (32), a digit code or a letter, which lets a test tell "left
// alone" from "erased".
constexpr uint16_t kMark = 0x7777;  // what untouched cells hold

// Glyph and attribute words alike get the mark, in both halves of each plane, so a stray write to
// either word of a cell would show.
void planes_mark() {
    for (auto& plane : text_planes)
        for (int w = 0; w < kTextPlaneWords; ++w) plane[w] = kMark;
}

// Glyph and attribute of a cell.
std::pair<int, int> at(TextCursor c) { return {text_cell_glyph(c), text_cell_attribute(c)}; }
// Steps with text_cell_next rather than adding to the word, so it follows the plane's own wrap; n
// = 0 gives c itself.
TextCursor nth(TextCursor c, int n) {
    for (int i = 0; i < n; ++i) c = text_cell_next(c);
    return c;
}

TEST(Mira2Printing, NumbersLeaveTheirLeadingZerosCellsAlone) {
    struct Case {
        uint8_t number[8];
        // Index of the first cell the number may touch. For all zeros it is 7, not 8: the last
        // digit is printed even when it is zero.
        int first_written;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 7},
        {{0, 0, 0, 1, 2, 3, 4, 5}, 3},
        {{1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{0, 0, 0, 0, 0, 0, 0, 9}, 7},
        {{0, 0, 0, 0, 0, 0, 1, 0}, 6},
    };
    mira2_test::with_frame(2, [&] {
        for (const Case& c : cases) {
            planes_mark();
            const TextCursor cell{0, 200};
            put_number8(5, cell, c.number);
            for (int i = 0; i < 8; ++i) {
                // Skipped cells keep the mark instead of turning blank, so a shorter number
                // printed over a longer one leaves the old leading digits standing. Zeros after
                // the first nonzero digit are written: 1,0,0,0,0,0,0,0 fills all eight cells. The
                // glyph code is the digit's value, not its ASCII code.
                if (i < c.first_written)
                    EXPECT_EQ(text_cell_glyph(nth(cell, i)), kMark) << i;
                else
                    EXPECT_EQ(at(nth(cell, i)), std::make_pair(int(c.number[i]), 5)) << i;
            }
            EXPECT_EQ(text_cell_glyph(nth(cell, 8)), kMark);
        }
    });
}

TEST(Mira2Printing, DigitPairsAndBigAndTallCharacters) {
    mira2_test::with_frame(2, [] {
        planes_mark();
        // A column is 64 words and a cell two, so this is column 10, row 4.
        const TextCursor cell{1, 10 * 64 + 8};
        // Packed decimal, high nibble first: 0x47 gives glyph 4, then 7, in neighbouring cells.
        put_digit_pair(0x47, 3, cell);
        EXPECT_EQ(at(cell), std::make_pair(4, 3));
        EXPECT_EQ(at(nth(cell, 1)), std::make_pair(7, 3));

        const TextCursor big{1, 20 * 64 + 8};
        // A big character covers two cells by two. From glyph g, the upper half is g and g + 1,
        // and the lower half, one column back, is g + 16 and g + 17: 546, 547, 562, 563. The
        // returned cursor stands two cells (four words) on, ready for the next character.
        const TextCursor after = put_big_char(glyph_table[kGlyphBigDigits + 9], 2, big);  // big 9: 546
        EXPECT_EQ(after.word, big.word + 4);
        const TextCursor below = text_cell_prev_column(big);
        EXPECT_EQ(at(big), std::make_pair(546, 2));
        EXPECT_EQ(at(nth(big, 1)), std::make_pair(547, 2));
        EXPECT_EQ(at(below), std::make_pair(562, 2));
        EXPECT_EQ(at(nth(below, 1)), std::make_pair(563, 2));

        // Half as wide as a big one: glyph g with g + 16 below it, 711 and 727, and the cursor
        // moves one cell. The mark in the next cell shows that nothing spills sideways.
        const TextCursor tall{1, 30 * 64 + 8};
        EXPECT_EQ(put_tall_char(glyph_table[kGlyphTallDigits + 0], 4, tall).word, tall.word + 2);  // tall 0: 711
        EXPECT_EQ(at(tall), std::make_pair(711, 4));
        EXPECT_EQ(at(text_cell_prev_column(tall)), std::make_pair(727, 4));
        EXPECT_EQ(text_cell_glyph(nth(tall, 1)), kMark);
    });
}

TEST(Mira2Printing, TheGlyphTable) {
    // Big glyphs go in steps of two, eight to a row. After 526 the next code would be 528, which
    // is the lower half of 512, so the row of lower halves is skipped and digit 8 is 544. The
    // letters carry on from digit 9 (546) at 548 and jump the same way from 558 to 576.
    EXPECT_EQ(glyph_table[kGlyphBigDigits + 0], 512);
    EXPECT_EQ(glyph_table[kGlyphBigDigits + 7], 526);
    EXPECT_EQ(glyph_table[kGlyphBigDigits + 8], 544);
    EXPECT_EQ(glyph_table[kGlyphBigLetters + 0], 548);
    EXPECT_EQ(glyph_table[kGlyphBigLetters + 5], 558);
    EXPECT_EQ(glyph_table[kGlyphBigLetters + 6], 576);
    EXPECT_EQ(glyph_table[kGlyphBigLetters + 25], 646);
    // Tall glyphs go in steps of one, sixteen to a row, so letter 6 (687) is followed by 704, as
    // 688 is the lower half of 672.
    EXPECT_EQ(glyph_table[kGlyphTallDigits + 1], 672);
    EXPECT_EQ(glyph_table[kGlyphTallDigits + 9], 680);
    EXPECT_EQ(glyph_table[kGlyphTallLetters + 0], 681);
    EXPECT_EQ(glyph_table[kGlyphTallLetters + 6], 687);
    EXPECT_EQ(glyph_table[kGlyphTallLetters + 7], 704);
    EXPECT_EQ(glyph_table[kGlyphTallLetters + 22], 719);
    EXPECT_EQ(glyph_table[kGlyphTallLetters + 25], 738);
}

TEST(Mira2Printing, ListedItemsGoToTheirPerPlanePositions) {
    mira2_test::with_frame(2, [] {
        // Three signed column and row pairs, plane 0's first.
        const int8_t* pos = text_pos_lookup(item_card_heading);
        ASSERT_NE(pos, nullptr);
        const uint8_t* end = text_print(item_card_heading);
        // Four header bytes come before the text, and the returned pointer is past the closing
        // '@': 4 + 16 = 20 bytes on.
        EXPECT_EQ(end, item_card_heading + 4 + std::strlen("MIRA2 TEST CARD@"));
        for (int plane = 0; plane < 3; ++plane) {
            const TextCursor c = text_cell_address(pos[2 * plane], pos[2 * plane + 1], plane);
            EXPECT_EQ(at(c), std::make_pair(int('M'), 1)) << plane;
            EXPECT_EQ(text_cell_glyph(nth(c, 14)), 'D') << plane;
        }
        text_erase(item_card_heading);
        for (int plane = 0; plane < 3; ++plane)
            EXPECT_EQ(at(text_cell_address(pos[2 * plane], pos[2 * plane + 1], plane)), std::make_pair(32, 0));
    });
}

TEST(Mira2Printing, OtherItemsGoToTheirOwnPositionInEveryPlane) {
    mira2_test::with_frame(2, [] {
        // With no listed positions, the item's first two bytes serve as column and row in all
        // three planes.
        EXPECT_EQ(text_pos_lookup(item_card_lines), nullptr);
        text_print(item_card_lines);
        for (int plane = 0; plane < 3; ++plane) {
            const TextCursor c = text_cell_address(item_card_lines[0], item_card_lines[1], plane);
            EXPECT_EQ(at(c), std::make_pair(int('S'), 2)) << plane;
            EXPECT_EQ(text_cell_glyph(text_cell_prev_column(c)), 'T') << "the second line, one column back";
        }
        // One plane alone; a plane number out of range means plane 0.
        text_planes_clear();
        // The planes were cleared just before, since the earlier print had already put an 'S' in
        // each of them.
        text_put_plane(item_card_lines, 9);
        const TextCursor c0 = text_cell_address(item_card_lines[0], item_card_lines[1], 0);
        EXPECT_EQ(text_cell_glyph(c0), 'S');
        EXPECT_EQ(text_cell_glyph(text_cell_address(item_card_lines[0], item_card_lines[1], 2)), 32);
    });
}

TEST(Mira2Printing, GaugeItemsTakeTheGaugeAttributes) {
    mira2_test::with_frame(2, [] {
        for (int k = 0; k < 5; ++k) {
            text16_print(gauge_items[k]);
            const int8_t* pos = text_pos_lookup(gauge_items[k]);
            ASSERT_NE(pos, nullptr) << k;
            for (int plane = 0; plane < 3; ++plane) {
                const TextCursor c = text_cell_address(pos[2 * plane], pos[2 * plane + 1], plane);
                const int attribute = plane < 2 ? 0x8019 : 0x4019;
                int bar = 0;
                for (int i = 0; i < 15; ++i) {
                    // Blank cells of the bar carry the attribute too, so all 15 cells are checked,
                    // not just the filled ones.
                    EXPECT_EQ(text_cell_attribute(nth(c, i)), attribute) << k << " " << plane;
                    bar += text_cell_glyph(nth(c, i)) != 32;
                }
                // Item k fills three more cells than the one before: k = 0 gives 3, k = 4 the full
                // 15.
                EXPECT_EQ(bar, 3 * (k + 1)) << k << " " << plane;
            }
        }
        text16_erase(gauge_items[4]);
        const int8_t* pos = text_pos_lookup(gauge_items[4]);
        // Pair 2 is plane 2's position. Cell 14 is the last of the full bar, so a blank there
        // shows the erase ran to the end.
        EXPECT_EQ(at(nth(text_cell_address(pos[4], pos[5], 2), 14)), std::make_pair(32, 0));
    });
}

TEST(Mira2Printing, AHiddenCellPrintsOneLineTighterInPlanesZeroAndOne) {
    mira2_test::with_frame(2, [] {
        const uint16_t* item = item_card_caption;
        ASSERT_EQ(text_pos_lookup(item), nullptr);
        text16_print(item);
        // The first word packs both coordinates, x in the low byte and y in the high one; the
        // casts keep their signs.
        const int x = static_cast<int8_t>(item[0] & 0xFF), y = static_cast<int8_t>(item[0] >> 8);
        const uint16_t ready = item[11];  // the first glyph after the double break
        for (int plane = 0; plane < 3; ++plane) {
            const TextCursor line = text_cell_address(x, y, plane);
            const TextCursor one = text_cell_prev_column(line), two = text_cell_prev_column(one);
            EXPECT_EQ(text_cell_glyph(line), item[2]) << plane;
            // Where the cell is hidden, the second break takes no line and the following text
            // lands one column back; in plane 2 both breaks count, and it lands two back.
            if (plane < 2) {
                EXPECT_EQ(text_cell_glyph(one), ready) << plane;
                EXPECT_EQ(text_cell_glyph(two), 32) << plane;
            } else {
                EXPECT_EQ(text_cell_glyph(one), 32) << "an empty line in plane 2";
                EXPECT_EQ(text_cell_glyph(two), ready);
            }
        }
        EXPECT_EQ(text16_is_hidden(&item[10], 0), 1);
        EXPECT_EQ(text16_is_hidden(&item[10], 1), 1);
        EXPECT_EQ(text16_is_hidden(&item[10], 2), 0);
        EXPECT_EQ(text16_is_hidden(&item[9], 0), 0);
    });
}

TEST(Mira2Printing, ADamagedItemEndsAtTheLimit) {
    mira2_test::with_frame(2, [] {
        static uint8_t endless[4 + kTextItemLimit + 16];
        // No '@' anywhere, so only the limit can end the item; the 16 spare bytes leave room
        // beyond it.
        std::memset(endless, 'Z', sizeof endless);
        endless[0] = 0, endless[1] = 0, endless[2] = 1, endless[3] = 0;
        EXPECT_EQ(text_put_plane(endless, 0), endless + 4 + kTextItemLimit);
    });
}

TEST(Mira2Printing, TypingWritesACharacterClicksAndWaits) {
    const uint8_t* item = item_card_typed;  // "MODES 0-2", 4 frames a character
    // Static because the task functions capture nothing; -1 means the typing has not finished.
    static int typed_at = -1;
    static int clicks = 0;
    clicks = 0;
    mira2_test::run_cycle(
        60,
        [] {
            text_planes_clear();
            request_rings_reset();
            task_create(8, [] {
                text_type_click(item_card_typed);
                // Taken once typing returns, so the wait after the last character is included.
                typed_at = mira2_test::g_frame;
                task_exit();
            });
            // Runs after the typing task in every frame, before the next
            // frame routine takes the requests.
            task_create(9, [] {
                for (;;) {
                    // Scans the whole ring each frame, so a click left in its slot for a second
                    // frame would be counted twice and push the total past nine.
                    for (int i = 0; i < 64; ++i) clicks += game_state.sound_pads.sound_ring[i] == 78;
                    task_sleep(1);
                }
            });
        },
        [item] {
            for (int plane = 0; plane < 3; ++plane) {
                const TextCursor c = text_cell_address(item[0], item[1], plane);
                EXPECT_EQ(at(c), std::make_pair(int('M'), 3)) << plane;
                EXPECT_EQ(text_cell_glyph(nth(c, 8)), '2') << plane;
            }
            text_planes_clear();
            request_rings_reset();
        });
    // Nine characters, each followed by a 4-frame wait.
    EXPECT_EQ(typed_at, 9 * 4);
    // The space in the text clicks as well, which makes nine rather than eight.
    EXPECT_EQ(clicks, 9) << "one click a character, each taken by the next frame";
}

}  // namespace
