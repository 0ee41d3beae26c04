// The first edition's message block of the staff roll (the "$" command of
// the credits' fights): 16 cells drawn as 8x8 glyphs from (128, 248), an
// empty cell skipped, a new line on 254, page (640, 256), attribute 44; the
// roll then reads on 30 bytes further.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/qv2/program/ending/roll_message.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2RollMessage : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(staff_roll), kept_.keep(text_roll_done);
        for (int i = 0; i < kTextEntries; ++i) kept_.keep(text_entries[i]);
        ending_text_reset();
        staff_roll.script = nullptr;
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    Kept kept_;
};

TEST_F(Qv2RollMessage, TheMessageDrawsItsSixteenCellsFromColumn128Row248) {
    // The "$" command padded to its 30 bytes, then a line "1" and the end.
    const std::string script = "$" + std::string(kRollCommandBytes - 1, ' ') + "1/@";
    staff_roll_step();
    staff_roll_script_set(reinterpret_cast<const uint8_t*>(script.data()), script.size());
    for (int i = 0; i < 3 * 8; ++i) staff_roll_step();  // the first command, 8 lines of 3 frames
    EXPECT_EQ(staff_roll.at, kRollCommandBytes) << "the roll reads on 30 bytes further";

    // "STAFF" on row 248, "ROLL" on 256, "QZ3" on 264 one cell in; the
    // entries rose one line with the command's line.
    struct Cell {
        int16_t x, y;
        char letter;
    };
    const Cell cells[] = {{128, 248, 'S'}, {136, 248, 'T'}, {144, 248, 'A'}, {152, 248, 'F'}, {160, 248, 'F'},
                          {128, 256, 'R'}, {136, 256, 'O'}, {144, 256, 'L'}, {152, 256, 'L'},
                          {136, 264, 'Q'}, {144, 264, 'Z'}, {152, 264, '3'}};
    const int8_t page = int8_t(tpage_id(0, 0, 640, 256) & 0xFF);
    int drawn = 0;
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) {
        if (!staff_roll.used[i]) continue;
        ++drawn;
        const TextEntry& e = text_entries[i];
        bool found = false;
        for (const Cell& c : cells) {
            if (c.x != e.x || c.y - 1 != e.y) continue;
            found = true;
            EXPECT_EQ(e.code, uint16_t(c.letter - 48)) << c.x << "," << c.y;
        }
        EXPECT_TRUE(found) << "a glyph at " << e.x << "," << e.y;
        EXPECT_EQ(e.attribute, 44);
        EXPECT_EQ(e.page, page);
    }
    EXPECT_EQ(drawn, int(sizeof cells / sizeof cells[0])) << "12 glyphs of the 16 cells, none of GALVO's 37";
    EXPECT_EQ(staff_roll_message().cells, 16u);
    EXPECT_EQ(staff_roll_message().codes, qv2_roll_message);
}

}  // namespace
}  // namespace qv2
