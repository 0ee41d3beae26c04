// The geometry helpers: one current transform kept as a 4 x 4 float matrix
// (row-major; a vector v is transformed as the row vector v x M, translation in
// row 3) and fixed-point trigonometry computed in floating point. Angles of the
// earlier console's matrices are in 4096 units per turn; the fixed-point
// trigonometry takes and gives radians in 4.12 fixed point.
#pragma once
#include <cstdint>

struct PsxFMatrix {
    float m[4][4];
};
struct PsxFVector {
    float x, y, z, w;
};

// The earlier console's records: a 3 x 3 matrix of 4.12 values with an int32
// translation (bytes 20, 24, 28), a vector of int16, one of int32, a screen point.
struct PsxMatrix {
    int16_t m[3][3];
    int16_t spare;
    int32_t t[3];
};
static_assert(sizeof(PsxMatrix) == 32);
struct PsxSVector {
    int16_t x, y, z, spare;
};
struct PsxVector {
    int32_t x, y, z, spare;
};
struct PsxScreenPoint {
    int16_t x, y;
};

extern "C" {

void psx_matrix_identity(PsxFMatrix* m);
void psx_matrix_copy(PsxFMatrix* destination, const PsxFMatrix* source);
void psx_vector_copy(PsxFVector* destination, const PsxFVector* source);
// out = b x a; out may be a or b.
void psx_matrix_multiply(PsxFMatrix* out, const PsxFMatrix* a, const PsxFMatrix* b);
// out = (v.x, v.y, v.z, 1) x m, first three components.
void psx_vector_transform(PsxFVector* out, const PsxFMatrix* m, const PsxFVector* v);
// out = in x R (radians); out may be in.
void psx_matrix_rotate_z(PsxFMatrix* out, const PsxFMatrix* in, float angle);
void psx_matrix_rotate_x(PsxFMatrix* out, const PsxFMatrix* in, float angle);
void psx_matrix_rotate_y(PsxFMatrix* out, const PsxFMatrix* in, float angle);
// out = in x Rz x Ry x Rx, with the angles of the vector's x, y and z.
void psx_matrix_rotate_zyx(PsxFMatrix* out, const PsxFMatrix* in, const PsxFVector* angles);

// The earlier console's rotation matrix of three angles (4096 units a turn).
PsxMatrix* psx_rotation_matrix(const PsxSVector* angles, PsxMatrix* out);
void psx_set_rotation_matrix(const PsxMatrix* matrix);
void psx_set_translation(const PsxMatrix* matrix);
void psx_geom_set_offset(int32_t x, int32_t y);
// The current transform (for the code that reads it back).
const PsxFMatrix* psx_geom_current();

void psx_rot_trans(const PsxSVector* vertex, PsxVector* out);
// No division by depth: the screen point is the transformed x, y plus the offset.
int32_t psx_rot_trans_pers3(const PsxSVector* v0, const PsxSVector* v1, const PsxSVector* v2,
                            PsxScreenPoint* s0, PsxScreenPoint* s1, PsxScreenPoint* s2);

// atan2(0, 0) gives 0.
int32_t psx_fixed_atan2(int32_t y, int32_t x);
int32_t psx_fixed_cos(int32_t a);
int32_t psx_fixed_sin(int32_t a);

}  // extern "C"
