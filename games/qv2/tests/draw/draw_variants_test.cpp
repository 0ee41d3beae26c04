// The first edition's drawing rules: stage 9's type-20 sub-type-2 object
// between slots 10 and 11 by the screen pause, and the fighter image codes
// by bank and palette.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/drawers/fighter_draw.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

// Saves `paused_side` on top of the state the base fixture looks after, because the slot test
// below writes it for each row.
class DrawVariants : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(paused_side);
    }
};

TEST_F(DrawVariants, StageNinesObjectMovesBetweenSlotsTenAndElevenByThePause) {
    // Stage, type and sub-type must all match before the pause matters: with 9, 20 and 2, a pause
    // by either side gives 10 and no pause gives 11. The other rows each break a condition and get
    // back the slot passed in.
    const struct {
        uint16_t stage;
        uint8_t type, sub_type;
        uint8_t pause;  // the side whose pause is up: 1 or 2, 0 none
        uint8_t slot;   // given the layer's slot 7
    } rows[] = {
        {9, 20, 2, 1, 10}, {9, 20, 2, 2, 10}, {9, 20, 2, 0, 11}, {9, 20, 1, 1, 7},
        {9, 21, 2, 1, 7},  {8, 20, 2, 1, 7},  {13, 20, 2, 0, 7},
    };
    for (const auto& row : rows) {
        // The `int` casts make the `uint8_t` fields print as numbers; streamed as they are, they
        // would print as characters.
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << " type " << int(row.type) << "/"
                                        << int(row.sub_type) << " pause " << int(row.pause));
        run_state.stage = row.stage;
        paused_side = row.pause;
        EffectObject obj{};
        obj.type = row.type;
        obj.sub_type = row.sub_type;
        // The 7 passed in is neither 10 nor 11, so a slot handed back unchanged can't be mistaken
        // for a chosen one.
        EXPECT_EQ(layer_object_slot(&obj, 7), row.slot);
    }
}

TEST_F(DrawVariants, FighterImageCodesPickBankAndPalette) {
    // The cell is the code's low byte, so 0x0523 gives 0x23. High byte 0x08 picks the common bank
    // for both sides, while the others listed pick the side's own body bank. Codes 0x8059 and
    // 0x805A take palette 9 but 0x805B takes -1, which pins the edge between them.
    const struct {
        uint16_t code;
        int side;
        int bank;
        uint32_t cell;
        int32_t palette;
    } rows[] = {
        {0x0123, 0, kBodyBankSide0, 0x23, -1},     {0x0523, 1, kBodyBankSide0 + 1, 0x23, 15},
        {0x8059, 0, kBodyBankSide0, 0x59, 9},      {0x805A, 1, kBodyBankSide0 + 1, 0x5A, 9},
        {0x805B, 0, kBodyBankSide0, 0x5B, -1},     {0x0803, 0, kCommonFighterBank, 3, 9},
        {0x0805, 1, kCommonFighterBank, 5, 24},    {0x0809, 0, kCommonFighterBank, 9, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.code);
        const FighterImage img = fighter_image(row.code, row.side);
        EXPECT_EQ(img.bank, row.bank);
        EXPECT_EQ(img.cell, row.cell);
        EXPECT_EQ(img.palette, row.palette);
    }
}

}  // namespace
}  // namespace qv2
