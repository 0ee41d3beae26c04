/*
 * Expands a character's compact data into the forms the side table takes. The animation fill asks
 * the source for a set's pose and for the frames of its variants, builds the 24-byte frames, then
 * enters their addresses in the variant list and that list's address in the set list. Addresses
 * are stored, not copies, so the tables behind them must stay in place while in use.
 */
#include "games/galvo/engine/characters/character_data.h"

namespace galvo {

namespace {

// A frame's 24 bytes from its spec and its set's pose.
FighterFrame frame_of(const FrameSpec& s, SetPose pose, uint16_t image) {
    FighterFrame f{};
    f.head = {s.duration, s.attribute, image, s.jump};
    f.b8[0] = f.b8[1] = f.b8[2] = pose.pose;
    f.b12[0] = s.attack;
    f.b12[1] = pose.pose == kPoseCrouching ? 2 : 1;
    f.b17 = pose.block_class;
    f.crouching = pose.pose == kPoseCrouching ? 1 : 0;
    f.hold_point = s.hold_point;
    return f;
}

}  // namespace

BoxCopies box_copies(const BoxTables& t) {
    BoxCopies b{};
    for (int m = 0; m < 2; ++m) {
        const uint32_t set[6] = {data_address(t.heads),      data_address(t.chests),  data_address(t.legs),
                                 data_address(t.weak_spots), data_address(t.attacks), data_address(t.pushes)};
        for (int i = 0; i < 6; ++i) b.sets[m][i] = set[i];
        for (uint32_t& h : b.holds[m]) h = data_address(t.holds);
    }
    return b;
}

void anim_table_fill(FighterFrame* frames, uint32_t* variants, uint32_t* sets, int set_count, int variant_count,
                     const AnimSource& source) {
    for (int a = 0; a < set_count; ++a) {
        const SetPose pose = source.pose(a);
        for (int v = 0; v < variant_count; ++v) {
            FighterFrame* out = frames + (a * variant_count + v) * kMaxAnimFrames;
            AnimSpec spec = source.anim(a, v);
            // An animation ends on a last frame; one that names more frames
            // than a variant holds keeps the first ones and ends there.
            if (spec.count < 1) spec = plain_anim();
            // The cut comes before the mark below, so count - 1 stays within the eight slots.
            if (spec.count > kMaxAnimFrames) spec.count = kMaxAnimFrames;
            // The top bit makes the attribute negative and keeps the event code: 1 becomes 0x8001.
            spec.frames[spec.count - 1].attribute = int16_t(spec.frames[spec.count - 1].attribute | kLastFrame);
            const uint16_t image = uint16_t(16 * a + v);
            // Slots past the count repeat the marked last frame: with 4 frames, slots 4 to 7 copy
            // frame 3.
            for (int k = 0; k < kMaxAnimFrames; ++k)
                out[k] = frame_of(spec.frames[k < spec.count ? k : spec.count - 1], pose, image);
            variants[a * variant_count + v] = data_address(out);
        }
        sets[a] = data_address(variants + a * variant_count);
    }
}

}  // namespace galvo
