// Every reaction type 0 to 20 has its family, animation and knock-out action.
#include <gtest/gtest.h>

#include "games/galvo/engine/reactions/reaction_tables.h"

namespace galvo {
namespace {

using F = ReactionFamily;

// The kind is nonzero for the knock-down family alone and is one of the values knockdown_setup
// takes: 1, 2, 4 or 8. Type 9 is the one knock-down whose knock-out action is 0.
TEST(ReactionTablesTest, EveryTypeHasItsRows) {
    const struct {
        int type;
        F family;
        uint8_t kind, anim, knock_out;
    } rows[] = {
        {0, F::knock_back, 0, 13, 0},  {1, F::knock_back, 0, 14, 0},  {2, F::knock_back, 0, 14, 0},
        {3, F::knock_back, 0, 15, 0},  {4, F::knock_back, 0, 16, 0},  {5, F::knock_back, 0, 17, 0},
        {6, F::knock_back, 0, 14, 0},  {7, F::trip, 0, 14, 0},        {8, F::air_hit, 0, 14, 0},
        {9, F::knockdown, 1, 14, 0},   {10, F::knock_back, 0, 13, 0}, {11, F::knock_back, 0, 14, 0},
        {12, F::knockdown, 1, 13, 2},  {13, F::knockdown, 2, 13, 3},  {14, F::knockdown, 4, 13, 4},
        {15, F::knockdown, 8, 13, 5},  {16, F::knock_back, 0, 13, 0}, {17, F::knockdown, 1, 13, 6},
        {18, F::knock_back, 0, 13, 0}, {19, F::knock_back, 0, 14, 0}, {20, F::knock_back_start, 0, 14, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(kReactionFamily[r.type], r.family) << r.type;
        EXPECT_EQ(kKnockdownKind[r.type], r.kind) << r.type;
        EXPECT_EQ(kReactionAnim[r.type], r.anim) << r.type;
        EXPECT_EQ(kKnockOutAction[r.type], r.knock_out) << r.type;
    }
    // Type 11 alternates entries 11 and 13.
    EXPECT_EQ(kReactionAnim[11 + 2 * 0], 14);
    // Entry 13 is also type 13's own row, so changing that animation changes the second half of
    // type 11's alternation too.
    EXPECT_EQ(kReactionAnim[11 + 2 * 1], 13);
    // Types outside the tables take row 0.
    for (int type : {-1, 21, 200}) EXPECT_EQ(reaction_row(type), 0) << type;
    // Together with type 21 giving row 0 above, this holds kReactionTypes to at most 21.
    for (int type = 0; type < kReactionTypes; ++type) EXPECT_EQ(reaction_row(type), type);
}

TEST(ReactionTablesTest, ListsEndWithTheirMarks) {
    // The lengths leave out the end mark. They are also the knock-back's push frames: strength 0
    // pushes for 11 frames, and the frame after that ends the reaction.
    const int lengths[3] = {11, 16, 20};
    for (int s = 0; s < 3; ++s) {
        // Counting stops at the first mark, so a list without one would be read past its end.
        int n = 0;
        while (kPushLists[s][n] != kPushEnd) ++n;
        EXPECT_EQ(n, lengths[s]) << s;
    }
    int n = 0;
    while (kShakeList[n] != kShakeEnd) ++n;
    EXPECT_EQ(n, 14);
}

}  // namespace
}  // namespace galvo
