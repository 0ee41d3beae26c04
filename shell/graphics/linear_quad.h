// CAnimQuad: a textured quad that turns, moves, scales and recolours with its
// CLinear members, and is drawn as one textured-quad record of the sprite
// manager. Users write the quad's vertices, centre, texture and picture
// rectangle directly and start movements with the members' Set calls.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/platform/util/object_list.h"

// The quad's geometry and picture. Vertices: top-left, top-right, bottom-left,
// bottom-right; the centre is the point it turns and scales about.
struct AnimQuad {
    Vec3 vertices[4];
    Vec3 centre;
    int32_t texture;
    int32_t u, v, width, height;  // the picture in the texture
    int32_t uvFlags;
    uint32_t color;
    int32_t layer;
};

// The four colour channels of a quad, stepped together.
struct CLinearColor {
    CLinear<uint8_t> alpha{255}, red{255}, green{255}, blue{255};
    void Set(uint8_t a, uint8_t r, uint8_t g, uint8_t b, int32_t frames);
    void Update();
    // alpha << 24 | blue << 16 | green << 8 | red.
    uint32_t Value() const;
};

class CAnimQuad : public CListObject {
public:
    CAnimQuad();

    // One update of every member: angle, position, scale, then the colour.
    void Step();
    // The transformed copy of the quad, written as one record on its layer.
    void Emit();
    // What Emit writes: the quad turned by the angle, scaled, moved by the
    // position offset, with the channels' colour.
    AnimQuad Transformed() const;
    // True when no member has a movement left.
    bool Idle() const;

    void Update() override { Step(); }
    void Draw() override { Emit(); }

    AnimQuad quad{};
    CLinear<float> angle{0.0f};            // degrees
    CLinear<Vec3> position{Vec3{0, 0, 0}};  // offset
    CLinear<float> scale{1.0f};
    CLinearColor color;
};

// Turns the four vertices about the centre (degrees; positive turns a point
// right of the centre upwards on the screen).
void quad_rotate(AnimQuad& quad, float degrees);
// Scales the four vertices about the centre in all three axes.
void quad_scale(AnimQuad& quad, float factor);
// Moves the four vertices and the centre.
void quad_translate(AnimQuad& quad, float dx, float dy);
// Writes the quad as one textured-quad record, vertices cut to integers, on
// the quad's layer. False when the sprite manager refused it (no room, a
// layer outside 0-10).
bool quad_emit(const AnimQuad& quad);
