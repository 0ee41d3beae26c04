// Geometry: the fixed-point trigonometry, the earlier console's rotation
// matrix (transposed, 4.12), the order of products and rotations, and the
// transforms of vertices through the current matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/platform/psx/geometry.h"

namespace {

TEST(PsxGeometry, FixedPointTrigonometry) {
    const struct { const char* what; int32_t (*f)(int32_t, int32_t); int32_t y, x, want; } atan2s[] = {
        {"quarter turn", psx_fixed_atan2, 4096, 0, 6433},
        {"minus a quarter", psx_fixed_atan2, -4096, 0, -6433},
        {"half turn", psx_fixed_atan2, 0, -7, 12867},
        {"scale free", psx_fixed_atan2, 3, 3, 3216},
        {"origin", psx_fixed_atan2, 0, 0, 0},
        {"large", psx_fixed_atan2, 2147483647, 2147483647, 3216},
    };
    for (const auto& c : atan2s) EXPECT_EQ(c.f(c.y, c.x), c.want) << c.what;
    const struct { int32_t (*f)(int32_t); int32_t a, want; } trig[] = {
        {psx_fixed_cos, 0, 4096}, {psx_fixed_sin, 6434, 4095}, {psx_fixed_sin, 0, 0},
        {psx_fixed_cos, 12868, -4095}, {psx_fixed_sin, -6434, -4095},
    };
    for (const auto& c : trig) EXPECT_EQ(c.f(c.a), c.want) << c.a;
}

TEST(PsxGeometry, RotationMatrixIsTransposedFixedPoint) {
    const PsxSVector quarter_z{0, 0, 1024, 0};
    PsxMatrix m{};
    EXPECT_EQ(psx_rotation_matrix(&quarter_z, &m), &m);
    EXPECT_NEAR(m.m[0][1], -4096, 1);
    EXPECT_NEAR(m.m[1][0], 4096, 1);
    EXPECT_NEAR(m.m[0][0], 0, 1);
    EXPECT_NEAR(m.m[2][2], 4096, 0);
    // Angles wrap at a turn: 1024 + 4096 and 1024 - 4096 are the same angle.
    const PsxSVector wrapped{0, 0, static_cast<int16_t>(1024 - 4096), 0};
    PsxMatrix w{};
    psx_rotation_matrix(&wrapped, &w);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(w.m[i][k], m.m[i][k]);
}

TEST(PsxGeometry, ProductsAndRotationsApplyInRowVectorOrder) {
    PsxFMatrix rz, zyx, step, t;
    const PsxFMatrix id = [] { PsxFMatrix i; psx_matrix_identity(&i); return i; }();
    psx_matrix_rotate_z(&rz, &id, 1.5707964f);
    // A point on x turns onto y.
    PsxFVector p{1, 0, 0, 1}, out{};
    psx_vector_transform(&out, &rz, &p);
    EXPECT_NEAR(out.x, 0, 1e-6);
    EXPECT_NEAR(out.y, 1, 1e-6);
    // out = b x a: rotate first, then translate (row 3 of the translation).
    psx_matrix_identity(&t);
    t.m[3][0] = 5;
    PsxFMatrix prod;
    psx_matrix_multiply(&prod, &t, &rz);
    psx_vector_transform(&out, &prod, &p);
    EXPECT_NEAR(out.x, 5, 1e-6);
    EXPECT_NEAR(out.y, 1, 1e-6);
    // zyx is z, then y, then x, and may write over its input.
    const PsxFVector angles{0.3f, -0.7f, 1.1f, 0};
    psx_matrix_rotate_zyx(&zyx, &id, &angles);
    psx_matrix_rotate_z(&step, &id, angles.z);
    psx_matrix_rotate_y(&step, &step, angles.y);
    psx_matrix_rotate_x(&step, &step, angles.x);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(zyx.m[i][k], step.m[i][k]);
    // The y rotation turns z onto x.
    PsxFMatrix ry;
    psx_matrix_rotate_y(&ry, &id, 1.5707964f);
    const PsxFVector pz{0, 0, 1, 1};
    psx_vector_transform(&out, &ry, &pz);
    EXPECT_NEAR(out.x, 1, 1e-6);
}

TEST(PsxGeometry, VerticesGoThroughTheCurrentTransform) {
    const PsxSVector quarter_z{0, 0, 1024, 0};
    PsxMatrix m{};
    psx_rotation_matrix(&quarter_z, &m);
    m.t[0] = 10, m.t[1] = 20, m.t[2] = 30;
    psx_set_rotation_matrix(&m);
    psx_set_translation(&m);
    const PsxSVector v{100, 0, 0, 0};
    PsxVector out{};
    psx_rot_trans(&v, &out);
    EXPECT_NEAR(out.x, 10, 1);
    EXPECT_NEAR(out.y, 120, 1);
    EXPECT_EQ(out.z, 30);

    // No division by depth: vertices that differ only in z meet on screen.
    psx_geom_set_offset(240, 136);
    const PsxSVector near_v{0, 50, 1, 0}, far_v{0, 50, 30000, 0}, other{7, 0, 0, 0};
    PsxScreenPoint a{}, b{}, c{};
    EXPECT_EQ(psx_rot_trans_pers3(&near_v, &far_v, &other, &a, &b, &c), 0);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_NEAR(a.x, 240 + 10 - 50, 1);
    EXPECT_NEAR(c.y, 136 + 20 + 7, 1);
}

}  // namespace
