#include "games/galvo/engine/effects/effect_anims.h"

namespace galvo {

namespace {

struct FrameDesc {
    uint16_t duration;
    int16_t attribute;
    uint16_t image;
};

// Image numbers of the effects in the battle's sprite bank.
constexpr uint16_t kSparkImages = 0x600;       // + 16 x sub-type + frame
constexpr uint16_t kSignImages = 0x680;
constexpr uint16_t kPuffImages = 0x690;        // + 8 x animation + frame
constexpr uint16_t kStarImages = 0x6C0;
constexpr uint16_t kOneShotImages = 0x6D0;     // + 8 x (sub-type - 3) + frame
constexpr uint16_t kPathImages = 0x6E0;        // + code
constexpr uint16_t kStage1PathImages = 0x6F0;  // + code

// Links `n` frames; the last points back to the first when `loop`, else to
// itself (a closing frame stays put).
void link(AnimFrameLinked* frames, const FrameDesc* desc, int n, bool loop) {
    for (int i = 0; i < n; ++i) {
        frames[i].duration = desc[i].duration;
        frames[i].attribute = desc[i].attribute;
        frames[i].image = desc[i].image;
        frames[i].next = i + 1 < n ? &frames[i + 1] : loop ? &frames[0] : &frames[i];
    }
}

struct Anims {
    AnimFrameLinked spark[kSparkKinds][8];
    AnimFrameLinked sign[2];
    AnimFrameLinked puff[4][4];
    AnimFrameLinked star[2][2];
    AnimFrameLinked oneshot[2][4];
    AnimFrameLinked path[2][6];

    Anims() {
        // Sub-types 0-2: five frames of 4, 4, 2, 4 and 5 frames, the third in
        // plain colours, then the closing frame.
        for (int s = 0; s < 3; ++s) {
            const auto img = [s](int f) { return uint16_t(kSparkImages + 16 * s + f); };
            const FrameDesc f[] = {{4, 1, img(0)}, {4, 1, img(1)}, {2, 0, img(2)},
                                   {4, 1, img(3)}, {5, 1, img(4)}, {1, kFrameEnd, img(4)}};
            link(spark[s], f, 6, false);
        }
        // Sub-types 3, 4 and 5: plain animations of 6, 5 and 4 frames.
        for (int s = 3; s < kSparkKinds; ++s) {
            const int frames = 9 - s;
            FrameDesc f[8];
            for (int i = 0; i < frames; ++i) f[i] = {3, 0, uint16_t(kSparkImages + 16 * s + i)};
            f[frames] = {1, kFrameEnd, uint16_t(kSparkImages + 16 * s + frames - 1)};
            link(spark[s], f, frames + 1, false);
        }
        const FrameDesc sign_frames[] = {{4, 0, kSignImages}, {7, 0, uint16_t(kSignImages + 1)}};
        link(sign, sign_frames, 2, true);
        // Three frames, then a one-frame closing frame with flag byte 1.
        for (int a = 0; a < 4; ++a) {
            const auto img = [a](int f) { return uint16_t(kPuffImages + 8 * a + f); };
            const FrameDesc f[] = {{3, 0, img(0)}, {3, 0, img(1)}, {4, 0, img(2)}, {1, 1, img(3)}};
            link(puff[a], f, 4, false);
        }
        for (int b = 0; b < 2; ++b) {
            const FrameDesc f[] = {{2, 0, uint16_t(kStarImages + 2 * b)}, {2, 0, uint16_t(kStarImages + 2 * b + 1)}};
            link(star[b], f, 2, true);
        }
        for (int s = 0; s < 2; ++s) {
            const auto img = [s](int f) { return uint16_t(kOneShotImages + 8 * s + f); };
            const FrameDesc f[] = {{3, 0, img(0)}, {3, 0, img(1)}, {3, 0, img(2)}, {1, 1, img(3)}};
            link(oneshot[s], f, 4, false);
        }
        for (int set = 0; set < 2; ++set)
            for (int c = 0; c < 6; ++c) {
                const FrameDesc f[] = {{1, 0, uint16_t((set ? kStage1PathImages : kPathImages) + c)}};
                link(&path[set][c], f, 1, true);
            }
    }
};

const Anims& anims() {
    static const Anims a;
    return a;
}

}  // namespace

const AnimFrameLinked* spark_anim(uint8_t subtype) { return anims().spark[subtype < kSparkKinds ? subtype : 0]; }
const AnimFrameLinked* vitality_sign_anim() { return anims().sign; }
const AnimFrameLinked* attached_puff_anim(uint8_t subtype, int8_t variant) {
    return anims().puff[(subtype & 1) * 2 + (variant != 0 ? 1 : 0)];
}
const AnimFrameLinked* star_anim(bool back) { return anims().star[back ? 0 : 1]; }
const AnimFrameLinked* oneshot_puff_anim(uint8_t subtype) { return anims().oneshot[subtype == 4 ? 1 : 0]; }
const AnimFrameLinked* puff_image_anim(uint8_t code, bool stage1) {
    return &anims().path[stage1 ? 1 : 0][code < 6 ? code : 0];
}

}  // namespace galvo
