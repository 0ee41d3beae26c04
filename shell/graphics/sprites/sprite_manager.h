// The sprite manager: the shell's own 2D renderer. Everything the shell shows
// over the game picture is described as primitive records (sprite_records.h),
// in one 256 KB primitive buffer of tagged runs or in a few persistent
// records (48 sprites, 32 packets), sorted into 11 layers and drawn straight
// on the graphics engine by DrawAll once per frame; ResetTags then empties the
// buffer. 255 offset groups move whole sets of records.
//
// Writers of the buffer: take a reference, GetPrimCursor, write records back
// to back (at most PrimRoom bytes), SetPrimBuffer(layer, end, count).
//
// A reference-counted singleton: users hold a CSharedRef<CSpriteMng>.
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/graphics/sprites/sprite_records.h"

constexpr int32_t kSprLayers = 11;
constexpr int32_t kSprSprites = 48;
constexpr int32_t kSprPackets = 32;
constexpr int32_t kSprGroups = 255;
constexpr int32_t kSprTags = 256;
constexpr size_t kSprPrimBufferSize = 0x40000;

struct SprTag {
    int32_t count;  // records in the run
    int32_t link;   // byte distance from this run's link word to the next one's, -1 last
};

// A run's link word: the address of the run's tag.
using SprLinkWord = SprTag*;

class CSprSprite {
public:
    virtual ~CSprSprite() = default;
    int32_t x = 0, y = 0;        // position from the picture file
    int32_t rotation_mode = 2;   // 0 normal, 1 rotated display, 2 free
    int32_t layer = -1;          // 0-10; -1 free
    int32_t spare = 0;
    uint8_t hidden = 0;
    SprRectTex prim{};
};

class CSprPacket {
public:
    virtual ~CSprPacket() = default;
    int32_t layer = -1;
    void* block = nullptr;  // records owned by the packet
    uint8_t hidden = 0;
};

class CSprGroup {
public:
    virtual ~CSprGroup() = default;
    uint8_t in_use = 0;
    float x = 0, y = 0, z = 0;
};

class CSpriteMng {
public:
    CSpriteMng();
    virtual ~CSpriteMng();
    CSpriteMng(const CSpriteMng&) = delete;
    CSpriteMng& operator=(const CSpriteMng&) = delete;

    // Where the next run is to be written, and how many bytes it may take.
    void* GetPrimCursor() { return cursor_; }
    size_t PrimRoom() const;
    // Links the run from the cursor to `end` (`count` records) into the layer
    // and moves the cursor past a new link word behind it. A run that leaves
    // the buffer, a layer outside 0-10 or a frame out of tags is refused: it
    // is not linked and the cursor stays.
    void SetPrimBuffer(const int32_t* layer, const void* end, int32_t count);

    void DrawAll();
    void DrawLayer(int32_t layer);
    void ResetTags();
    // Draws one record; the address just past it (null for a type outside
    // 1-5, where the walk must stop).
    const uint8_t* DrawPrim(uint8_t* record);

    // Sprites from a picture file (uint16 x, y, w, h, then an AIM image at
    // byte 8): the sprite index 0-47, or -1.
    int32_t CreateSprite(const char* path, int32_t rotation_mode);
    int32_t CreateSpriteFromMemory(const void* picture, int32_t rotation_mode);
    // Bounded form: refuses a picture whose image would run past `size`.
    int32_t CreateSpriteFromMemory(const void* picture, size_t size, int32_t rotation_mode);
    void ReleaseSprite(int32_t index);  // 48 = all
    int32_t CreatePacket(int32_t layer, void** block, int32_t size);
    void ReleasePacket(int32_t index);  // 32 = all
    int32_t CreateGroup();
    void ReleaseGroup(int32_t index);   // 255 = all
    void ReleaseAllObjects();

    CSprSprite* Sprite(int32_t i) { return (i >= 0 && i < kSprSprites) ? &sprites_[i] : nullptr; }
    CSprPacket* Packet(int32_t i) { return (i >= 0 && i < kSprPackets) ? &packets_[i] : nullptr; }
    CSprGroup* Group(int32_t i) { return (i >= 0 && i < kSprGroups) ? &groups_[i] : nullptr; }
    int32_t TagCount() const { return tag_count_; }
    uint8_t* Buffer() { return buffer_; }

    // Hold flags: a held kind is not drawn.
    uint8_t hold_sprites = 0, hold_packets = 0, hold_tags = 0;

private:
    SprTag* GetTag(int32_t count);
    int32_t InitSpriteFromPicture(const uint8_t* picture, size_t size, int32_t rotation_mode);

    alignas(16) uint8_t buffer_[kSprPrimBufferSize];
    SprTag tags_[kSprTags];
    uint8_t* cursor_ = nullptr;
    int32_t tag_count_ = 0;
    SprLinkWord* heads_[kSprLayers] = {};
    CSprSprite sprites_[kSprSprites];
    CSprPacket packets_[kSprPackets];
    CSprGroup groups_[kSprGroups];
};

// With a reference held: DrawAll, ResetTags, texturing on, depth test off.
void sprite_flush();

// Turns a point for the rotated display: (x, y) becomes (480 - y, x).
void rotate_point_90(float* x, float* y);
void rotate_point_90(int32_t* x, int32_t* y);

// Emitters: four vertices (16-bit uv, 8888 colour, 16-bit x, y, z) drawn as
// a strip top-left, top-right, bottom-left, bottom-right. Float coordinates are
// cut towards zero.
void ge_draw_rect_flat(int32_t x, int32_t y, int32_t w, int32_t h, int32_t z, uint32_t color);
void ge_draw_rect_tex(int32_t x, int32_t y, int32_t w, int32_t h, int32_t z, const SprUv uv[4], uint32_t color);
void ge_draw_quad_flat(const SprVec3 v[4], int32_t z, uint32_t color);
void ge_draw_quad_tex(const SprVec3 v[4], int32_t z, const SprUv uv[4], uint32_t color);
void ge_draw_quad_gouraud(const SprVec3 v[4], int32_t z, const uint32_t colors[4]);
