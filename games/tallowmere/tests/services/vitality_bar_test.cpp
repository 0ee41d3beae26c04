// The enemy's gauge: a step of an eighth of the full vitality (at least 1),
// one two-column cell for each step left (rounded up, at most 8) behind the
// label "ENEMY", the line cleared and left empty at 0.
#include <gtest/gtest.h>

#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

class VitalityBar : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        step_ = g_vitality_bar_step;
        cells_ = g_vitality_bar_cells;
        // Text plane 1 (A5+0x22000) full of a mark.
        for (uint32_t cell = 0; cell < 2048; ++cell) cell_set(cell * 4, 0x7777, 0x7777);
    }
    void TearDown() override {
        g_vitality_bar_step = step_;
        g_vitality_bar_cells = cells_;
        MachineTest::TearDown();
    }
    static uint32_t at(int column, int row) { return kA5Bias + 0x22000 + 128u * column + 4u * row; }
    static void cell_set(uint32_t offset, uint16_t code, uint16_t attribute) {
        std::memcpy(image_ptr(kA5Bias + 0x22000 + offset), &code, 2);
        std::memcpy(image_ptr(kA5Bias + 0x22000 + offset + 2), &attribute, 2);
    }
    static uint16_t code(int column, int row) {
        uint16_t v;
        std::memcpy(&v, image_ptr(at(column, row)), 2);
        return v;
    }
    static uint16_t attribute(int column, int row) {
        uint16_t v;
        std::memcpy(&v, image_ptr(at(column, row) + 2), 2);
        return v;
    }
    // The cells the line shows: the label, then the gauge cells.
    static int gauge_cells() {
        int n = 0;
        while (n < 8 && code(31 + 2 * n, 5) == 0xCE70 + 2 * n) ++n;
        return n;
    }

private:
    uint16_t step_ = 0, cells_ = 0;
};

TEST_F(VitalityBar, CellsForWhatIsLeft) {
    struct Case {
        uint16_t full, now;
        uint16_t step;
        int cells;
    } cases[] = {
        {800, 800, 100, 8}, {800, 701, 100, 8}, {800, 700, 100, 7}, {800, 101, 100, 2}, {800, 100, 100, 1},
        {800, 1, 100, 1},   {800, 2000, 100, 8}, {5, 5, 1, 5},       {7, 3, 1, 3},      {16, 15, 2, 8},
        {0x7FF8, 0x7FF8, 0x0FFF, 8},
    };
    for (const Case& c : cases) {
        M68kRegs.D0 = c.full;
        vitality_bar_set();
        EXPECT_EQ(g_vitality_bar_step, c.step) << c.full;
        // A full gauge first: 8 cells, fewer only below 8 vitality, where the
        // step is 1.
        EXPECT_EQ(gauge_cells(), c.full < 8 ? c.full : 8) << c.full;
        M68kRegs.D0 = c.now;
        vitality_bar_draw();
        const std::string what = std::to_string(c.full) + " " + std::to_string(c.now);
        EXPECT_EQ(gauge_cells(), c.cells) << what;
        EXPECT_EQ(g_vitality_bar_cells, c.cells) << what;
        const char* label = "ENEMY";
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(code(26 + i, 5), 0xC000 + label[i]) << what;
            EXPECT_EQ(attribute(26 + i, 5), 5) << what;
        }
        for (int i = 0; i < c.cells; ++i) {
            EXPECT_EQ(code(32 + 2 * i, 5), 0xCE71 + 2 * i) << what;
            EXPECT_EQ(attribute(31 + 2 * i, 5), 5) << what;
            EXPECT_EQ(attribute(32 + 2 * i, 5), 5) << what;
        }
        for (int column = 31 + 2 * c.cells; column < 47; ++column) {
            EXPECT_EQ(code(column, 5), 0xC020) << what << " column " << column;
            EXPECT_EQ(attribute(column, 5), 0) << what;
        }
        EXPECT_EQ(code(47, 5), 0x7777) << what;  // the line ends at column 46
        EXPECT_EQ(code(30, 4), 0x7777) << what;
        EXPECT_EQ(code(30, 6), 0x7777) << what;
    }
}

TEST_F(VitalityBar, NothingLeftClearsTheLine) {
    M68kRegs.D0 = 800;
    vitality_bar_set();
    M68kRegs.D0 = 0;
    vitality_bar_draw();
    for (int column = 26; column < 47; ++column) EXPECT_EQ(code(column, 5), 0xC020) << column;
    EXPECT_EQ(code(25, 5), 0x7777);
    EXPECT_EQ(g_vitality_bar_cells, 0);
}

}  // namespace
}  // namespace tallowmere
