// Character 0's own data walked whole: every frame of every animation names
// boxes its tables hold, and every attack box keeps to the ranges the hit
// resolution reads safely (damage classes 0-16 and 32-35, spread rows 0-19,
// attack levels 0-4, block classes 0-2); the moves that strike carry an
// attack box, the guards their block class, the crouching poses their flag.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/hits/box_tests.h"

namespace galvo {
namespace {

constexpr int kSets = 43, kVariants = 9;

template <class T>
const T* at(uint32_t word) {
    return console::Ref32<const T>::from_raw(word).get();
}

const FighterFrame* frames_of(int set, int variant) {
    const uint32_t* sets = static_cast<const uint32_t*>(char0_data().anim_sets);
    return at<FighterFrame>(at<uint32_t>(sets[set])[variant]);
}

TEST(Char0Data, EveryFrameNamesBoxesOfItsTablesWithinTheReadRanges) {
    const uint32_t* boxes = char0_body_box_set();
    ASSERT_EQ(static_cast<const void*>(boxes), char0_data().body_boxes);
    EXPECT_EQ(char0_data().reaction_boxes, char0_data().body_boxes) << "one set for character 0";
    // Entries past the highest index a frame names are not in the tables.
    int top[6] = {};
    for (int set = 0; set < kSets; ++set) {
        for (int v = 0; v < kVariants; ++v) {
            const FighterFrame* fr = frames_of(set, v);
            for (int k = 0; k < 4; ++k) {
                const uint8_t* b = reinterpret_cast<const uint8_t*>(&fr[k]);
                for (int t = 0; t < 6; ++t) top[t] = std::max<int>(top[t], b[kBodyBoxByte + t]);
                EXPECT_LE(fr[k].b17, 2) << "block class, set " << set;
                EXPECT_LT(fr[k].hold_point, 4) << "hold point, set " << set;
                if (const uint8_t a = b[kAttackBoxByte]) {
                    const uint8_t* box = at<uint8_t>(boxes[4]) + kAttackBoxSize * a;
                    const uint8_t cls = box[4] & 63;
                    EXPECT_TRUE(cls <= 16 || (cls >= 32 && cls <= 35)) << "class of entry " << int(a);
                    EXPECT_LE(box[7], 4) << "attack level of entry " << int(a);
                    EXPECT_LE(box[8], 2) << "strength of entry " << int(a);
                    EXPECT_LT(box[9], 20) << "spread row of entry " << int(a);
                    EXPECT_LT(box[10], 20) << "spread row of entry " << int(a);
                }
            }
        }
    }
    // Body boxes 1-3, no weak spot, 35 attack boxes, push boxes 1-2; every
    // plain box named has a size.
    EXPECT_EQ(top[0], 3);
    EXPECT_EQ(top[1], 3);
    EXPECT_EQ(top[2], 3);
    EXPECT_EQ(top[3], 0);
    EXPECT_EQ(top[4], 35);
    EXPECT_EQ(top[5], 2);
    for (int t : {0, 1, 2, 5})
        for (int i = 1; i <= top[t]; ++i) {
            const int8_t* box = at<int8_t>(boxes[t]) + 4 * i;
            EXPECT_GT(box[2], 0) << "table " << t << " entry " << i;
            EXPECT_GT(box[3], 0) << "table " << t << " entry " << i;
        }
}

TEST(Char0Data, StrikingMovesGuardsAndCrouchesCarryTheirBytes) {
    // The active frame (frame 1) of each normal attack, rising punch and
    // spin, by set and its variants.
    const struct {
        int set, first, last;
    } striking[] = {{32, 0, 5}, {33, 0, 5}, {34, 0, 2}, {35, 0, 2}, {36, 0, 5}, {37, 0, 5}, {39, 0, 2}, {40, 2, 7}};
    for (const auto& s : striking)
        for (int v = s.first; v <= s.last; ++v) {
            EXPECT_NE(frames_of(s.set, v)[1].b12[0], 0) << "set " << s.set << " variant " << v;
            EXPECT_EQ(frames_of(s.set, v)[0].b12[0], 0) << "the wind-up strikes nothing";
        }
    // A frame without an attack box between two turns of the spin would
    // let one turn strike twice with one id: the two hits carry two ids.
    const uint8_t* boxes = at<uint8_t>(char0_body_box_set()[4]);
    EXPECT_NE(boxes[kAttackBoxSize * frames_of(40, 2)[1].b12[0] + 5], boxes[kAttackBoxSize * frames_of(40, 2)[2].b12[0] + 5]);
    const struct {
        int set;
        uint8_t block_class, crouching;
    } poses[] = {{0, 0, 0}, {9, 1, 0}, {10, 1, 0}, {11, 2, 1}, {12, 2, 1}, {2, 0, 1}, {34, 0, 1}, {35, 0, 1}, {32, 0, 0}};
    for (const auto& p : poses)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(frames_of(p.set, 0)[k].b17, p.block_class) << "set " << p.set;
            EXPECT_EQ(frames_of(p.set, 0)[k].crouching, p.crouching) << "set " << p.set;
        }
    // Every frame can be thrown (bytes 8 to 11 not all 0) and pushed.
    for (int set = 0; set < kSets; ++set)
        for (int k = 0; k < 4; ++k) {
            EXPECT_NE(frames_of(set, 0)[k].b8[0], 0) << "set " << set;
            EXPECT_NE(frames_of(set, 0)[k].b12[1], 0) << "set " << set;
        }
    // The close throw's frames walk its hold points; its held fighter's
    // entries are there for every character.
    const uint32_t* holds = char0_hold_points();
    ASSERT_NE(holds, nullptr);
    EXPECT_EQ(static_cast<const void*>(holds), char0_data().hold_points);
    for (int c = 0; c < kCharacters; ++c) EXPECT_NE(holds[c], 0u) << "character " << c;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(frames_of(42, 0)[k].hold_point, k);
}

}  // namespace
}  // namespace galvo
