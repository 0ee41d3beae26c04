/*
 * Does matrix and trigonometry work in floating point and converts to and from 4.12 fixed point at
 * the edges. One current transform and one screen offset are shared by all callers: the set
 * functions write them and the vertex functions read them. The rotation must be set before the
 * translation, because setting the rotation clears the translation row.
 */
#include "shell/platform/psx/geometry.h"

#include <cmath>
#include <cstring>

namespace {

PsxFMatrix identity() {
    PsxFMatrix m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
    return m;
}

PsxFMatrix g_current = identity();
int32_t g_offset_x = 0, g_offset_y = 0;
// Scratch rotations of the three axes.
PsxFMatrix g_rz, g_rx, g_ry;

// Truncation toward zero that stays defined for values outside the int32 range.
int32_t trunc32(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // Values out of range stop at the limits: 3e9 gives 2147483647.
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Builds a rotation in the plane of axes a and b. With a = 0, b = 1 and a quarter turn, (1, 0, 0)
// becomes (0, 1, 0).
void rotate(PsxFMatrix* out, const PsxFMatrix* in, PsxFMatrix& r, int a, int b, float angle) {
    r = identity();
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[a][a] = c;
    r.m[a][b] = s;
    r.m[b][a] = -s;
    r.m[b][b] = c;
    psx_matrix_multiply(out, &r, in);  // in x R
}

void transform(const PsxSVector* v, float p[3]) {
    for (int j = 0; j < 3; ++j)
        p[j] = v->x * g_current.m[0][j] + v->y * g_current.m[1][j] + v->z * g_current.m[2][j] +
               g_current.m[3][j];
}

}  // namespace

extern "C" {

void psx_matrix_identity(PsxFMatrix* m) { *m = identity(); }
void psx_matrix_copy(PsxFMatrix* destination, const PsxFMatrix* source) { *destination = *source; }
void psx_vector_copy(PsxFVector* destination, const PsxFVector* source) { *destination = *source; }

void psx_matrix_multiply(PsxFMatrix* out, const PsxFMatrix* a, const PsxFMatrix* b) {
    // The product is gathered in a local, because out may be one of the operands and writing it
    // directly would spoil values still to be read.
    PsxFMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += b->m[i][k] * a->m[k][j];
            r.m[i][j] = sum;
        }
    *out = r;
}

void psx_vector_transform(PsxFVector* out, const PsxFMatrix* m, const PsxFVector* v) {
    float r[3];
    for (int j = 0; j < 3; ++j) r[j] = v->x * m->m[0][j] + v->y * m->m[1][j] + v->z * m->m[2][j] + m->m[3][j];
    out->x = r[0];
    out->y = r[1];
    out->z = r[2];
}

void psx_matrix_rotate_z(PsxFMatrix* out, const PsxFMatrix* in, float angle) { rotate(out, in, g_rz, 0, 1, angle); }
void psx_matrix_rotate_x(PsxFMatrix* out, const PsxFMatrix* in, float angle) { rotate(out, in, g_rx, 1, 2, angle); }
// The y rotation puts sin at [2][0] and -sin at [0][2].
void psx_matrix_rotate_y(PsxFMatrix* out, const PsxFMatrix* in, float angle) { rotate(out, in, g_ry, 2, 0, angle); }

void psx_matrix_rotate_zyx(PsxFMatrix* out, const PsxFMatrix* in, const PsxFVector* angles) {
    const PsxFVector a = *angles;
    psx_matrix_rotate_z(out, in, a.z);
    psx_matrix_rotate_y(out, out, a.y);
    psx_matrix_rotate_x(out, out, a.x);
}

PsxMatrix* psx_rotation_matrix(const PsxSVector* angles, PsxMatrix* out) {
    const auto radians = [](int16_t units) {
        // Wraps the angle into -2048 to 2047: 3072 becomes -1024, a quarter turn backwards, about
        // -1.5708 radians.
        int a = units & 0xFFF;
        if (a >= 2048) a -= 4096;
        return static_cast<float>(a) / 2048.0f * 3.141593f;
    };
    const PsxFVector a{radians(angles->x), radians(angles->y), radians(angles->z), 0.0f};
    const PsxFMatrix start = identity();
    PsxFMatrix m;
    psx_matrix_rotate_zyx(&m, &start, &a);
    // Stored transposed, and psx_set_rotation_matrix transposes it back; 0.5 becomes 2048. The
    // translation in out is left as it was.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) out->m[i][k] = static_cast<int16_t>(trunc32(m.m[k][i] * 4096.0f));
    return out;
}

void psx_set_rotation_matrix(const PsxMatrix* matrix) {
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) g_current.m[k][i] = matrix->m[i][k] / 4096.0f;
    for (int j = 0; j < 3; ++j) g_current.m[3][j] = 0.0f;
}

void psx_set_translation(const PsxMatrix* matrix) {
    for (int j = 0; j < 3; ++j) g_current.m[3][j] = static_cast<float>(matrix->t[j]);
    g_current.m[3][3] = 1.0f;
}

void psx_geom_set_offset(int32_t x, int32_t y) {
    g_offset_x = x;
    g_offset_y = y;
}

const PsxFMatrix* psx_geom_current() { return &g_current; }

void psx_rot_trans(const PsxSVector* vertex, PsxVector* out) {
    float p[3];
    transform(vertex, p);
    out->x = trunc32(p[0]);
    out->y = trunc32(p[1]);
    out->z = trunc32(p[2]);
}

int32_t psx_rot_trans_pers3(const PsxSVector* v0, const PsxSVector* v1, const PsxSVector* v2,
                            PsxScreenPoint* s0, PsxScreenPoint* s1, PsxScreenPoint* s2) {
    const PsxSVector* v[3] = {v0, v1, v2};
    PsxScreenPoint* s[3] = {s0, s1, s2};
    for (int i = 0; i < 3; ++i) {
        float p[3];
        transform(v[i], p);
        // Added in 64 bits because a saturated coordinate plus the offset could overflow 32. The
        // cast then keeps the low 16 bits, so 40000 becomes -25536.
        s[i]->x = static_cast<int16_t>(int64_t{trunc32(p[0])} + g_offset_x);
        s[i]->y = static_cast<int16_t>(int64_t{trunc32(p[1])} + g_offset_y);
    }
    return 0;
}

int32_t psx_fixed_atan2(int32_t y, int32_t x) {
    // Without this test r would be 0 and the divisions below would give NaN.
    if (x == 0 && y == 0) return 0;
    const double r = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
    // For y = 1, x = 0 the angle is pi / 2, and 6433.98 is cut to 6433.
    return trunc32(std::atan2(y / r, x / r) * 4096.0);
}

// An angle of 4096 is one radian, whose cosine 0.5403 comes back as 2213.
int32_t psx_fixed_cos(int32_t a) { return trunc32(std::cos(a / 4096.0) * 4096.0); }
int32_t psx_fixed_sin(int32_t a) { return trunc32(std::sin(a / 4096.0) * 4096.0); }

}  // extern "C"
