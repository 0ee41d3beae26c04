// CLinear's equal steps onto the target, the refused movement over 0 frames,
// and the animated quad's transform and record.
#include "shell/graphics/linear.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "shell/graphics/linear_quad.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/util/object_list.h"
#include "shell/platform/util/singleton.h"

namespace {

// The values after each of `updates` updates of a movement from `start`.
template <typename T>
std::vector<T> steps(T start, int32_t frames, T target, int updates) {
    // Works for each type CLinear is tried with. The construction value is where the movement
    // begins, and Set only arms it, so the first entry in the result is already one step along.
    CLinear<T> l(start);
    l.Set(frames, target);
    std::vector<T> out;
    // The count may exceed the frames, which lets callers check that the value holds after it has
    // landed.
    for (int i = 0; i < updates; ++i) {
        l.Update();
        out.push_back(l.value);
    }
    return out;
}

TEST(Linear, EqualStepsLandExactlyOnTheTarget) {
    // 10 / 4 gives 2.5 a step. The fourth update lands on 10, and the two after it leave the value
    // there.
    EXPECT_EQ(steps(0.0f, 4, 10.0f, 6), (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(steps(3.0f, 1, 7.0f, 2), (std::vector<float>{7.0f, 7.0f}));
    // Rounding never carries past the end.
    EXPECT_EQ(steps(0.0f, 3, 1.0f, 3).back(), 1.0f);
    EXPECT_EQ(steps(0.0, 3, 1.0, 4).back(), 1.0);

    // Byte steps are cut toward zero and the last frame takes the target itself. From 255 to 0
    // over 10 the step is -25, so nine updates reach 30 and the tenth goes straight to 0 instead
    // of 5. From 10 to 13 over 4 the step is 0, so the value waits at 10 until the last frame.
    const struct {
        uint8_t from;
        int32_t frames;
        uint8_t to;
        std::vector<uint8_t> values;
    } bytes[] = {
        {255, 10, 0, {230, 205, 180, 155, 130, 105, 80, 55, 30, 0, 0}},
        {0, 2, 255, {127, 255}},
        {0, 1, 255, {255}},  // a step that no signed byte holds is never used
        {10, 4, 13, {10, 10, 10, 13}},
    };
    for (const auto& c : bytes) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to) << " over " << c.frames);
        EXPECT_EQ(steps(c.from, c.frames, c.to, static_cast<int>(c.values.size())), c.values);
    }

    // 10 / 3 is cut to 3, and -10 / 3 to -3 rather than -4, so both directions take mirrored
    // steps.
    EXPECT_EQ(steps<int32_t>(0, 3, 10, 4), (std::vector<int32_t>{3, 6, 10, 10}));
    EXPECT_EQ(steps<int32_t>(0, 3, -10, 3), (std::vector<int32_t>{-3, -6, -10}));
    // The distance here is 2^32 - 1, more than an int32_t holds, so it has to be formed in a wider
    // type. Half of it, cut, is 2147483647, and INT_MIN plus that is -1.
    EXPECT_EQ(steps<int32_t>(INT_MIN, 2, INT_MAX, 2), (std::vector<int32_t>{-1, INT_MAX}));
    EXPECT_EQ(steps<int64_t>(1, 2, 1000000000001, 2), (std::vector<int64_t>{500000000001, 1000000000001}));
    // The same at 64 bits: the distance is -(2^64 - 1), its cut half is -(2^63 - 1), and INT64_MAX
    // plus that is 0.
    EXPECT_EQ(steps<int64_t>(INT64_MAX, 2, INT64_MIN, 2), (std::vector<int64_t>{0, INT64_MIN}));
}

TEST(Linear, PositionTargetsZeroDepthAndASecondSetStartsFromTheValue) {
    CLinear<Vec3> p(Vec3{0, 0, 6});
    // The two-coordinate Set aims z at 0, so the starting depth of 6 falls by 3 a frame.
    p.Set(2, 10.0f, -4.0f);
    EXPECT_EQ(p.target, (Vec3{10, -4, 0}));
    p.Update();
    EXPECT_EQ(p.value, (Vec3{5, -2, 3}));
    // The steps are worked out anew from the value reached: 0 for x, 2 / 2 = 1 for y and -3 / 2 =
    // -1.5 for z.
    p.Set(2, 5.0f, 0.0f);  // from (5, -2, 3)
    p.Update();
    EXPECT_EQ(p.value, (Vec3{5, -1, 1.5f}));
    p.Update();
    EXPECT_EQ(p.value, (Vec3{5, 0, 0}));
    EXPECT_FALSE(p.Moving());
}

// A movement over 0 (or fewer) frames is refused: no division, the value
// stays where it is and the object is at rest, also when it was moving.
template <typename T>
void expect_refused(T start, T to, int32_t frames) {
    // One update of a four-frame movement leaves the value strictly between start and target, for
    // example 2 on the way from 0 to 8, so both a jump to the target and a fall back to the start
    // would show.
    CLinear<T> l(start);
    l.Set(4, to);
    l.Update();
    const T at = l.value;
    l.Set(frames, to);
    EXPECT_FALSE(l.Moving());
    // The first movement had three frames left. Had the refused Set let it go on, these three
    // updates would carry the value to the target.
    for (int i = 0; i < 3; ++i) l.Update();
    EXPECT_EQ(l.value, at);
}

TEST(Linear, ZeroFramesIsRefusedForEveryInstance) {
    for (int32_t frames : {0, -1, INT_MIN}) {
        SCOPED_TRACE(frames);
        expect_refused<float>(0, 8, frames);
        expect_refused<double>(0, 8, frames);
        expect_refused<Vec3>({0, 0, 0}, {8, 8, 0}, frames);
        expect_refused<uint8_t>(0, 200, frames);
        expect_refused<int32_t>(0, 8, frames);
        expect_refused<int64_t>(0, 8, frames);
    }
}

// Corners run top left, top right, bottom left, bottom right, with y growing downwards. The
// expected corner lists and texture coordinates below depend on this order.
AnimQuad square(float cx, float cy, float half) {
    AnimQuad q{};
    q.vertices[0] = {cx - half, cy - half, 0};
    q.vertices[1] = {cx + half, cy - half, 0};
    q.vertices[2] = {cx - half, cy + half, 0};
    q.vertices[3] = {cx + half, cy + half, 0};
    q.centre = {cx, cy, 0};
    q.texture = 12;
    q.u = 16;
    q.v = 32;
    q.width = 64;
    q.height = 48;
    q.uvFlags = kUvMirrorX;
    q.layer = 3;
    return q;
}

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << ", " << p.y << ")"; }

// The casts drop the fraction toward zero, giving whole pixels like those the emitted record
// holds.
std::vector<Point> cut(const AnimQuad& q) {
    std::vector<Point> out;
    for (const Vec3& v : q.vertices) out.push_back({static_cast<int>(v.x), static_cast<int>(v.y)});
    return out;
}

TEST(AnimQuad, TurnsScalesAndMovesAboutItsCentre) {
    const struct {
        const char* name;
        float angle, scale, dx, dy;
        std::vector<Point> corners;
    } cases[] = {
        {"at rest", 0, 1, 0, 0, {{90, 50}, {110, 50}, {90, 70}, {110, 70}}},
        // (cx + 10, cy - 10) -> (cx - 10, cy - 10): a point right of the centre goes up.
        {"a quarter turn", 90, 1, 0, 0, {{90, 70}, {90, 50}, {110, 70}, {110, 50}}},
        {"a half turn", 180, 1, 0, 0, {{110, 70}, {90, 70}, {110, 50}, {90, 50}}},
        {"twice the size", 0, 2, 0, 0, {{80, 40}, {120, 40}, {80, 80}, {120, 80}}},
        {"moved after turning and scaling", 90, 0.5f, -100, 3, {{-5, 68}, {-5, 58}, {5, 68}, {5, 58}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAnimQuad a;
        a.quad = square(100, 60, 10);
        // One frame each, so the single Step below puts angle, scale and position exactly on the
        // case's values.
        a.angle.Set(1, c.angle);
        a.scale.Set(1, c.scale);
        a.position.Set(1, c.dx, c.dy);
        a.Step();
        // In the last case the top left corner lies at (-10, -10) from the centre. The turn makes
        // that (-10, 10), the scale (-5, 5), and adding the centre (100, 60) and the move (-100,
        // 3) gives (-5, 68).
        EXPECT_EQ(cut(a.Transformed()), c.corners);
        EXPECT_EQ(cut(a.quad), cut(square(100, 60, 10)));  // the quad itself never drifts
    }
    AnimQuad q = square(100, 60, 10);
    q.vertices[0] = {110, 60, 0};
    // Called directly, quad_rotate changes the quad it is given. The corner 10 to the right of the
    // centre ends 10 above it, at (100, 50).
    quad_rotate(q, 90);
    EXPECT_EQ(static_cast<int>(q.vertices[0].x), 100);
    EXPECT_EQ(static_cast<int>(q.vertices[0].y), 50);
}

TEST(AnimQuad, MembersStepTogetherAndTheColourPacksRedLowest) {
    CAnimQuad a;
    EXPECT_TRUE(a.Idle());
    EXPECT_EQ(a.color.Value(), 0xFFFFFFFFu);
    EXPECT_EQ(a.scale.value, 1.0f);
    for (const CListObject* m : {static_cast<const CListObject*>(&a.angle), static_cast<const CListObject*>(&a.color.blue)})
        EXPECT_EQ(m->flags, kListUpdatePass);
    // Alpha comes first and the frame count last, unlike the other Set calls, which take the
    // frames first.
    a.color.Set(0x80, 0x10, 0x20, 0x30, 2);
    a.angle.Set(2, 30.0f);
    EXPECT_FALSE(a.Idle());
    CObjectList list;
    list.AppendAlive(&a);
    // 30 degrees over 2 frames is 15 a pass. Reading exactly 15 shows that one pass steps the
    // angle once, not twice.
    list.UpdateAll();
    EXPECT_EQ(a.angle.value, 15.0f);
    list.UpdateAll();
    EXPECT_TRUE(a.Idle());
    EXPECT_EQ(a.color.Value(), 0x80302010u);
    EXPECT_EQ(a.Transformed().color, 0x80302010u);
    // The quad is a local that the list only links to, so it is taken out while both still exist.
    list.Remove(&a);
}

TEST(AnimQuad, EmitWritesOneTexturedQuadRecordOnItsLayer) {
    CSharedRef<CSpriteMng> sprites;
    CAnimQuad a;
    // The fractional centre puts the corners at 90.7, 110.7, 50.7 and 70.7, so the record shows
    // whether they are cut or rounded.
    a.quad = square(100.7f, 60.7f, 10);
    a.color.Set(0x40, 1, 2, 3, 1);
    a.Step();
    // Taken before Emit, because the record is written at the cursor's present position.
    const auto* at = static_cast<const uint8_t*>(sprites->GetPrimCursor());
    const int32_t tags = sprites->TagCount();
    a.Emit();
    // Stops the test if no record was linked, since the bytes read next would then mean nothing.
    ASSERT_EQ(sprites->TagCount(), tags + 1);
    SprQuadTex r;
    std::memcpy(&r, at, sizeof r);
    const SprPrimHeader h = r.head;
    EXPECT_EQ(h.type, kSprQuadTex);
    EXPECT_EQ(h.group, -1);
    EXPECT_EQ(h.texture, 12);
    EXPECT_EQ(h.palette, nullptr);
    EXPECT_EQ(h.z, 0);
    EXPECT_EQ(h.uv_flags, kUvMirrorX);
    EXPECT_EQ(h.min_filter, kSprFilterLinear);
    EXPECT_EQ(h.mag_filter, kSprFilterLinear);
    EXPECT_EQ(h.blend, kSprBlendAlpha);
    EXPECT_EQ(h.tex_func, kSprTexModulate);
    EXPECT_EQ(h.depth_mask, 0);
    EXPECT_EQ(h.depth_func, kSprAlways);
    EXPECT_EQ(h.alpha_test, kSprAlways);
    EXPECT_EQ(h.alpha_ref, 0);
    EXPECT_EQ(h.alpha_mask, 255);
    const float want[4][2] = {{90, 50}, {110, 50}, {90, 70}, {110, 70}};  // cut to integers
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.v[i].x, want[i][0]);
        EXPECT_EQ(r.v[i].y, want[i][1]);
        EXPECT_EQ(r.v[i].z, 0.0f);
    }
    EXPECT_EQ(r.color, 0x40030201u);
    // u runs from 16 to 16 + 64 and v from 32 to 32 + 48. The mirroring travels only as the
    // header's flag and does not swap these coordinates.
    const uint16_t uv[4][2] = {{16, 32}, {80, 32}, {16, 80}, {80, 80}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.uv[i].u, uv[i][0]);
        EXPECT_EQ(r.uv[i].v, uv[i][1]);
    }
    // A layer the sprite manager does not have is refused, not linked.
    a.quad.layer = 11;
    EXPECT_FALSE(quad_emit(a.Transformed()));
    EXPECT_EQ(sprites->TagCount(), tags + 1);
}

}  // namespace
