/*
 * Holds character 0's command patterns, computer attack table and generated animations, and joins
 * them into one data record. The animations are built on the first request as static tables linked
 * by 32-bit address words, from sets to variants to frames. Later requests return the same record.
 */
#include <array>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/throws/char0_throw_boxes.h"

namespace galvo {

// A value such as 0xC000 is 0x8000 and 0x4000 held together, a diagonal between the two.
const Char0Pattern char0_command_patterns[3] = {
    {{0x4000, 0xC000, 0x8000}, 0x94},
    {{0x4000, 0x6000, 0x2000}, 0x68},
    {{0x8000, 0x4000, 0xC000}, 0x94},
};

#define CHAR0_WINDOWS 10, 8, 8, 11, 8, 8, 9, 8, 9, 8, 8, 10, 8, 8, 11, 13, 8, 15, 9, 8, 10, 12, 8, 8, 11, 8, 9, 8, 14, 12, 8, 10
const int8_t char0_command_windows[3][32] = {{CHAR0_WINDOWS}, {CHAR0_WINDOWS}, {CHAR0_WINDOWS}};
#undef CHAR0_WINDOWS

// The computer module masks its row number with 7, so the table must keep eight rows. A follow-up
// of -1 means none.
const int16_t char0_cpu_attack_table[8][8] = {
    {41, 32, 4, 5, 2, -1, 2, 0}, {25, 32, 0, 1, 2, 2, 0, 0}, {25, 32, 4, 5, 0, -1, 2, 1},
    {25, 32, 2, 2, 0, -1, 1, 1}, {0, 35, 2, 2, 0, 0, 2, 1},  {0, 35, 2, 2, 0, 0, 1, 1},
    {0, 35, 2, 2, 1, 1, 1, 0},   {0, 35, 0, 1, 1, 1, 0, 0},
};

namespace {

// Set numbers run to 42, the close throw, so the count must stay above the highest set that is
// used.
constexpr int kSets = 43;
constexpr int kVariants = 9;
constexpr int kFrames = 4;

// Our own animation of every set and variant: a wind-up, an active frame
// (low byte of the flags set), a recovery and a held last frame, all on
// image 16 × set + variant, with the boxes of the pose and move
// (char0_boxes.cpp).
struct Sets {
    FighterFrame frames[kSets][kVariants][kFrames];
    uint32_t variants[kSets][kVariants];
    uint32_t sets[kSets];
};

FighterFrame frame(uint16_t duration, int16_t attribute, uint16_t image) {
    FighterFrame f{};
    f.head = {duration, attribute, image, 0};
    return f;
}

// The projectile: one looping two-frame animation per strength.
struct ProjectileAnims {
    AnimFrame8 frames[3][2];
    uint32_t list[6];
    uint32_t arrays[2];
    uint32_t cell[1];
};

template <class T>
uint32_t word(const T* p) {
    return console::Ref32<const T>(p).raw();
}

}  // namespace

// Frames are filled first and addresses linked afterwards, once `s` and `p` are in their final
// static place; the words must point at storage that outlives the call.
const Char0Data& char0_data() {
    static Sets s = [] {
        Sets m{};
        for (int a = 0; a < kSets; ++a) {
            for (int v = 0; v < kVariants; ++v) {
                // Nine variants fit in the 16 images of a set, so no two share one: set 42,
                // variant 8 gives 680, below the projectile's 900.
                const uint16_t image = uint16_t(16 * a + v);
                m.frames[a][v][0] = frame(3, 0, image);
                m.frames[a][v][1] = frame(3, 1, image);
                m.frames[a][v][2] = frame(3, 0, image);
                // The negative attribute sets the sign bit that marks the last frame.
                m.frames[a][v][3] = frame(2, int16_t(-0x8000), image);
                // Runs after `frame`, which replaces the whole record and would wipe the boxes.
                for (int k = 0; k < kFrames; ++k) char0_frame_boxes(a, v, k, m.frames[a][v][k]);
            }
        }
        return m;
    }();
    static ProjectileAnims p = [] {
        ProjectileAnims m{};
        for (int i = 0; i < 3; ++i) {
            m.frames[i][0] = {4, 0, uint16_t(900 + 2 * i), 0};
            m.frames[i][1] = {4, int16_t(-0x8000), uint16_t(901 + 2 * i), -1};
        }
        return m;
    }();
    static const Char0Data d = [] {
        for (int a = 0; a < kSets; ++a) {
            for (int v = 0; v < kVariants; ++v) s.variants[a][v] = word(&s.frames[a][v][0]);
            s.sets[a] = word(s.variants[a]);
        }
        // Six list entries cover three strengths twice: entry 4 points at strength 1.
        for (int i = 0; i < 6; ++i) p.list[i] = word(&p.frames[i % 3][0]);
        p.arrays[0] = p.arrays[1] = word(p.list);
        p.cell[0] = word(p.arrays);
        const uint32_t* boxes = char0_body_box_set();
        return Char0Data{char0_throw_boxes, char0_hold_points(), s.sets, boxes, boxes, p.cell};
    }();
    return d;
}

}  // namespace galvo
