// The texture manager: every image the shell draws lives in one of 128
// texture slots. Slots 0-9 are fixed (named start-up images, loaded with
// FixLoad and kept for the whole run), slots 10-127 are taken on demand and
// given back by their users. Images come in the AIM format from the asset pack
// or from memory and stay in main memory; the graphics engine reads them from
// there. One slot at a time is bound to the engine, and the manager remembers
// which, so repeated draws with the same slot emit nothing.
//
// A reference-counted singleton: users hold a CSharedRef<CTextureMng>.
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/platform/util/aim_image.h"

constexpr int32_t kTextureSlotCount = 128;
constexpr int32_t kTextureFixedSlots = 10;   // slots 0-9
constexpr int32_t kTextureAllOnDemand = 128; // Release(128): every taken slot of 10-127
constexpr int32_t kTextureUploadLimit = 0x28000;

// Fixed slots.
constexpr int32_t kTexFont0 = 0, kTexFont1 = 1, kTexWindow = 2, kTexPspButton = 3, kTexKyaramoji = 4,
                  kTexComMoji = 5, kTexWhite = 6, kTexPauseTile = 7, kTexTitleTile = 8, kTexLoading = 9;

// The smallest of 1, 2, 4, ... 512 that is at least n; 0 when n exceeds 512.
int32_t texture_pow2(int32_t n);
// Bytes per texel of a pixel format for the size of an upload: 4 for 3 and 7,
// 1 for 4 and 5, 2 for 0, 1, 2 and 6, 0 for anything else.
int32_t texel_bytes(int32_t format);
// Bytes from the first texel that the engine can read of a texture of
// w x h texels (the power-of-two sizes) in rows of `stride` texels: it
// wraps or clamps coordinates to w x h, and a filtered sample reads the
// neighbours of an edge texel, so every texel of the last row up to w is read.
// 0 for a format outside 0-7 or a size or stride below 1.
int64_t texture_footprint_bytes(int32_t format, int32_t w, int32_t h, int32_t stride);

class CTextureBase {
public:
    CTextureBase() = default;
    virtual ~CTextureBase() = default;
    CTextureBase(const CTextureBase&) = delete;
    CTextureBase& operator=(const CTextureBase&) = delete;
    // No image: texels and palette none, format -1, sizes 0.
    virtual void Reset();

    void* texels = nullptr;       // what the engine reads
    uint32_t* palette = nullptr;  // 32-bit colours, or none
    int32_t format = -1;          // pixel format 0-7; -1 = slot free
    int32_t width = 0;            // power-of-two texture size
    int32_t height = 0;
    int32_t spare = -1;
};

class CTextureSlot : public CTextureBase {
public:
    ~CTextureSlot() override;
    void Reset() override;

    // Load an AIM image into the slot. 1 on success; 0 when the image is
    // missing, does not hold together, or is larger than the engine's 512 x
    // 512 (the slot is then left free).
    int LoadFile(const char* path);
    int LoadMemory(const void* image);
    int LoadMemory(const void* image, size_t size);  // refuses an image running past size
    // A slot of the given format and power-of-two sizes without an image,
    // then uploaded; the upload's result (on failure the slot is left free).
    int InitEmpty(int32_t pixel_format, int32_t w, int32_t h);
    // Copies the texels into the upload area of video memory and points the
    // slot there; 1, or 0 when the texture does not fit (nothing changes).
    int Upload();
    // Points texels and palette at the owned image's blocks again.
    void Restore();
    // Sets texture mode, image and colour table on the engine.
    void Bind();

    CAimImage* aim = nullptr;

private:
    int TakeImage();
};

class CTextureMng {
public:
    CTextureMng();
    virtual ~CTextureMng();
    CTextureMng(const CTextureMng&) = delete;
    CTextureMng& operator=(const CTextureMng&) = delete;

    // Loads the image into fixed slot n (0-9), emptying it first if taken. A
    // number outside 0-9 does nothing.
    void FixLoad(int32_t n, const char* path);
    // First free slot of 10-127 with the image; the slot, or -1 when none is
    // free or the image does not load.
    int32_t Load(const char* path);
    int32_t LoadFromMemory(const void* image);
    int32_t LoadFromMemory(const void* image, size_t size);
    int32_t CreateEmpty(int32_t pixel_format, int32_t w, int32_t h);
    // i in 0-127: empty slot i (bound -1 if it was bound); 128: every taken
    // slot of 10-127 (bound unchanged); anything else: nothing.
    void Release(int32_t i);
    void ReleaseAll();
    void Bind(int32_t i);
    void Unbind() { bound_ = -1; }
    int Upload(int32_t i);
    void Restore(int32_t i);
    // The image size from the slot's AIM header (0, 0 without an image).
    void GetImageSize(int32_t i, int32_t* w, int32_t* h) const;
    // The power-of-two texture size (0, 0 for a slot number out of range).
    void GetTextureSize(int32_t i, int32_t* w, int32_t* h) const;

    int32_t Bound() const { return bound_; }
    CTextureSlot* Slot(int32_t i);
    const CTextureSlot* Slot(int32_t i) const;

private:
    int32_t FirstFree() const;

    CTextureSlot slots_[kTextureSlotCount];
    int32_t bound_ = -1;
};

// Where uploads go: an upload of n bytes takes the last n bytes of video
// memory, below this end.
uint8_t* texture_upload_area_end();
