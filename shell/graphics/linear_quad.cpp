// The animated quad: its members' step, its transformed copy and its record.
#include "shell/graphics/linear_quad.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/sprite_records.h"
#include "shell/platform/util/singleton.h"

namespace {
CSharedRef<CSpriteMng> g_sprites;
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

// The channels move independently from their current values in whole steps. From 255 to 0 over 10
// frames the step is -25: nine updates reach 30 and the last lands on 0.
void CLinearColor::Set(uint8_t a, uint8_t r, uint8_t g, uint8_t b, int32_t frames) {
    alpha.Set(frames, a);
    red.Set(frames, r);
    green.Set(frames, g);
    blue.Set(frames, b);
}

void CLinearColor::Update() {
    alpha.Update();
    red.Update();
    green.Update();
    blue.Update();
}

// Alpha 255, red 16, green 32 and blue 48 give 0xFF302010.
uint32_t CLinearColor::Value() const {
    return static_cast<uint32_t>(alpha.value) << 24 | static_cast<uint32_t>(blue.value) << 16 |
           static_cast<uint32_t>(green.value) << 8 | red.value;
}

// The members join no list here: Step calls their Update directly, so they move without the alive
// flag.
CAnimQuad::CAnimQuad() {
    for (CListObject* m : {static_cast<CListObject*>(&angle), static_cast<CListObject*>(&position),
                           static_cast<CListObject*>(&scale), static_cast<CListObject*>(&color.alpha),
                           static_cast<CListObject*>(&color.red), static_cast<CListObject*>(&color.green),
                           static_cast<CListObject*>(&color.blue)})
        m->flags = kListUpdatePass;
}

void CAnimQuad::Step() {
    angle.Update();
    position.Update();
    scale.Update();
    color.Update();
}

bool CAnimQuad::Idle() const {
    return !angle.Moving() && !position.Moving() && !scale.Moving() && !color.alpha.Moving() &&
           !color.red.Moving() && !color.green.Moving() && !color.blue.Moving();
}

// Works on a copy, so the transforms start from the untouched quad each time and rounding errors
// don't add up. quad.color is replaced by the channels' colour and has no effect on what Emit
// draws.
AnimQuad CAnimQuad::Transformed() const {
    AnimQuad q = quad;
    quad_rotate(q, angle.value);
    quad_scale(q, scale.value);
    quad_translate(q, position.value.x, position.value.y);
    q.color = color.Value();
    return q;
}

void CAnimQuad::Emit() { quad_emit(Transformed()); }

void quad_rotate(AnimQuad& q, float degrees) {
    const float a = degrees * kDegreesToRadians;
    const float c = std::cos(a), s = std::sin(a);
    const Vec3 o = q.centre;
    for (Vec3& p : q.vertices) {
        const float dx = p.x - o.x, dy = p.y - o.y;
        // With y growing downwards, 90 degrees takes a point 10 right of the centre to 10 above
        // it: dx = 10, dy = 0 becomes (0, -10). The depth stays as it was.
        p = {o.x + (dx * c + dy * s), o.y + (-dx * s + dy * c), o.z + (p.z - o.z)};
    }
}

// Factor 1 changes nothing and 0 draws the vertices together on the centre. With the centre at x
// 100, factor 2 moves a vertex from 110 to 120.
void quad_scale(AnimQuad& q, float f) {
    const Vec3 o = q.centre;
    for (Vec3& p : q.vertices) p = {o.x + (p.x - o.x) * f, o.y + (p.y - o.y) * f, o.z + (p.z - o.z) * f};
}

void quad_translate(AnimQuad& q, float dx, float dy) {
    for (Vec3& p : q.vertices) {
        p.x += dx;
        p.y += dy;
    }
    q.centre.x += dx;
    q.centre.y += dy;
}

bool quad_emit(const AnimQuad& q) {
    CSpriteMng* m = g_sprites.get();
    const int32_t size = spr_prim_size(kSprQuadTex);
    if (m->PrimRoom() < static_cast<size_t>(size)) return false;
    SprQuadTex r{};
    r.head = spr_header(kSprQuadTex, q.texture);
    r.head.uv_flags = static_cast<uint8_t>(r.head.uv_flags | q.uvFlags);
    // trunc cuts towards zero, so 10.9 becomes 10 and -3.7 becomes -3; the depth is dropped.
    for (int i = 0; i < 4; ++i) r.v[i] = {std::trunc(q.vertices[i].x), std::trunc(q.vertices[i].y), 0.0f};
    r.color = q.color;
    // The far edge is start plus size: u = 16 with width 32 spans 16 to 48. The four pairs below
    // follow the vertex order, top row first.
    const auto u0 = static_cast<uint16_t>(q.u), v0 = static_cast<uint16_t>(q.v);
    const auto u1 = static_cast<uint16_t>(q.u + q.width), v1 = static_cast<uint16_t>(q.v + q.height);
    r.uv[0] = {u0, v0};
    r.uv[1] = {u1, v0};
    r.uv[2] = {u0, v1};
    r.uv[3] = {u1, v1};
    auto* at = static_cast<uint8_t*>(m->GetPrimCursor());
    std::memcpy(at, &r, sizeof r);
    // A tag count grown by exactly one is the sign that the manager took the record; the result
    // compares the count before and after the call.
    const int32_t tags = m->TagCount();
    m->SetPrimBuffer(&q.layer, at + size, 1);
    return m->TagCount() == tags + 1;
}
