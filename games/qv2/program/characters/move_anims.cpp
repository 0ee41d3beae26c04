/*
 * Builds one static block of four-frame animations, with boxes from the engine, and the tables of
 * 32-bit words that lead from a set to its variants and on to their first frames. anims() makes
 * the frames; move_anims() then fills the word tables once and hands them out beside the engine's
 * box data. The lookup functions bring their arguments into range and return pointers into the
 * same block, and move_anim_frame_index turns such a pointer back into a frame number.
 */
#include "games/qv2/program/characters/move_anims.h"

#include "games/galvo/engine/characters/char0/char0.h"

namespace qv2 {

namespace {

constexpr int kCommonSets = 48;
constexpr int kCommonVariants = 9;
// Set numbers wrap here when boxes are looked up, so common set 45 takes the boxes of set 2.
constexpr int kBoxSets = 43;

using galvo::FighterFrame;

// The three frame arrays must stay together ahead of `variants` and hold whole animations, because
// move_anim_frame_index treats them as one run of frames that ends there.
struct Anims {
    FighterFrame common[kCommonSets][kCommonVariants][kMoveAnimFrames];
    FighterFrame flat[kFlatEntries][kMoveAnimFrames];
    FighterFrame throws[kChar5Throws][kMoveAnimFrames];
    uint32_t variants[kCommonSets][kCommonVariants];
    uint32_t flat_variants[kFlatEntries];
    uint32_t throw_variants[kChar5Throws];
    uint32_t sets[kChar5ThrowSet + 1];
};

template <class T>
uint32_t word(const T* p) {
    return console::Ref32<const T>(p).raw();
}

// One animation on image `image`; the boxes are those of the engine's
// standing attacks of the same variant.
void fill(FighterFrame (&frames)[kMoveAnimFrames], uint16_t image, int box_set, int box_variant) {
    static const struct {
        uint16_t duration;
        int16_t attribute;
    } kShape[kMoveAnimFrames] = {{3, 0}, {3, 1}, {3, 0}, {2, int16_t(-0x8000)}};
    for (int k = 0; k < kMoveAnimFrames; ++k) {
        frames[k] = FighterFrame{};
        frames[k].head = {kShape[k].duration, kShape[k].attribute, image, 0};
        galvo::char0_frame_boxes(box_set, box_variant, k, frames[k]);
    }
}

Anims& anims() {
    static Anims a = [] {
        Anims m{};
        for (int s = 0; s < kCommonSets; ++s)
            for (int v = 0; v < kCommonVariants; ++v)
                fill(m.common[s][v], uint16_t(16 * s + v), s % kBoxSets, v);
        // The common images end at 16 * 47 + 8 = 760, so the flat ones from 1024 up share no
        // number with them.
        for (int e = 0; e < kFlatEntries; ++e) fill(m.flat[e], uint16_t(1024 + e), 32, e % kCommonVariants);
        // The throws look as the attacks they come from (standing punch
        // variants 6 and 7, jumping punch variants 6 and 7).
        for (int t = 0; t < kChar5Throws; ++t) {
            const int set = t < 2 ? 32 : 36, variant = 6 + t % 2;
            fill(m.throws[t], uint16_t(16 * set + variant), set % kBoxSets, variant);
            m.throws[t][1].head.attribute = kThrowEvent;
        }
        return m;
    }();
    return a;
}

}  // namespace

const MoveAnims& move_anims() {
    static const MoveAnims m = [] {
        Anims& a = anims();
        for (int s = 0; s < kCommonSets; ++s) {
            // The words stand for addresses, so they are taken from the block in its final place,
            // not while it is being built.
            for (int v = 0; v < kCommonVariants; ++v) a.variants[s][v] = word(&a.common[s][v][0]);
            a.sets[s] = word(a.variants[s]);
        }
        for (int e = 0; e < kFlatEntries; ++e) a.flat_variants[e] = word(&a.flat[e][0]);
        a.sets[kFlatAnimSet] = word(a.flat_variants);
        for (int t = 0; t < kChar5Throws; ++t) a.throw_variants[t] = word(&a.throws[t][0]);
        a.sets[kChar5ThrowSet] = word(a.throw_variants);
        const galvo::Char0Data& d = galvo::char0_data();
        return MoveAnims{a.sets, d.throw_boxes, d.hold_points, d.body_boxes, d.extra};
    }();
    return m;
}

const uint8_t* move_anim_frame(uint8_t entry, int index) {
    move_anims();
    // An entry of 72 or more falls back to entry 0, while the index is clamped to the nearest end.
    const int e = entry < kFlatEntries ? entry : 0;
    const int k = index < 0 ? 0 : index >= kMoveAnimFrames ? kMoveAnimFrames - 1 : index;
    return reinterpret_cast<const uint8_t*>(&anims().flat[e][k]);
}

const uint8_t* move_anim_set_frame(uint8_t set, uint8_t variant, int index) {
    move_anims();
    const int s = set < kCommonSets ? set : 0;
    const int v = variant < kCommonVariants ? variant : 0;
    const int k = index < 0 ? 0 : index >= kMoveAnimFrames ? kMoveAnimFrames - 1 : index;
    return reinterpret_cast<const uint8_t*>(&anims().common[s][v][k]);
}

int move_anim_frame_index(const uint8_t* frame) {
    const auto* first = reinterpret_cast<const uint8_t*>(&anims().common[0][0][0]);
    const auto* end = reinterpret_cast<const uint8_t*>(&anims().variants[0][0]);
    if (frame < first || frame >= end) return 0;
    // Frame 2 of flat entry 5 lies at 48 * 9 * 4 + 5 * 4 + 2 = 1750, and 1750 % 4 gives 2 again.
    return int((frame - first) / sizeof(FighterFrame)) % kMoveAnimFrames;
}

}  // namespace qv2
