#include "shell/graphics/sprites/texture_manager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"

namespace gu = console::gu;

int32_t texture_pow2(int32_t n) {
    for (int32_t p = 1; p <= 512; p <<= 1)
        if (p >= n) return p;
    return 0;
}

int32_t texel_bytes(int32_t format) {
    switch (format) {
        case 3: case 7: return 4;
        case 4: case 5: return 1;
        case 0: case 1: case 2: case 6: return 2;
        default: return 0;
    }
}

int64_t texture_footprint_bytes(int32_t format, int32_t w, int32_t h, int32_t stride) {
    const int64_t bits = aim_bits_per_pixel(format);
    if (bits == 0 || w < 1 || h < 1 || stride < 1) return 0;
    // The engine's addressing: rows of stride x bits / 8 bytes, a texel at
    // x x bits / 8 in its row, at least one byte read.
    const int64_t row_bytes = stride * bits / 8;
    return (h - 1) * row_bytes + (w - 1) * bits / 8 + (bits >= 8 ? bits / 8 : 1);
}

// Uploads share one area: the last `size` bytes of video memory. A large one
// reaches down over the platform layer's texture cache; the cache slots it
// overwrites are freed, so those pages are loaded again before they are drawn
// from the cache.
uint8_t* texture_upload_area_end() { return console::edram() + console::edram_size(); }

// ---- CTextureBase / CTextureSlot ----

void CTextureBase::Reset() {
    texels = nullptr;
    palette = nullptr;
    format = -1;
    width = 0;
    height = 0;
    spare = 0;
}

CTextureSlot::~CTextureSlot() { delete aim; }

void CTextureSlot::Reset() {
    CTextureBase::Reset();
    delete aim;
    aim = nullptr;
}

// Takes over the loaded image: texels, palette, format and the power-of-two
// sizes. An image the engine cannot take (a size beyond 512) is refused. The
// engine reads the power-of-two size in rows of the buffer width, more than
// the buffer's rows hold: the image's block grows to all it can read.
int CTextureSlot::TakeImage() {
    const AimHeader& h = aim->Header();
    const int32_t w = texture_pow2(h.buffer_width()), ht = texture_pow2(h.buffer_height());
    if (w == 0 || ht == 0 || h.pixel_format() > 7) {
        Reset();
        return 0;
    }
    aim->ReserveData(static_cast<size_t>(texture_footprint_bytes(h.pixel_format(), w, ht, h.buffer_width())));
    texels = aim->Data();
    palette = aim->Palette();
    format = h.pixel_format();
    width = w;
    height = ht;
    return 1;
}

int CTextureSlot::LoadFile(const char* path) {
    Reset();
    aim = new CAimImage();
    if (!aim->LoadFromPack(path)) {
        Reset();
        return 0;
    }
    return TakeImage();
}

int CTextureSlot::LoadMemory(const void* image) {
    Reset();
    aim = new CAimImage();
    if (!aim->LoadFromMemory(image)) {
        Reset();
        return 0;
    }
    return TakeImage();
}

int CTextureSlot::LoadMemory(const void* image, size_t size) {
    Reset();
    aim = new CAimImage();
    if (!aim->LoadFromMemory(image, size)) {
        Reset();
        return 0;
    }
    return TakeImage();
}

int CTextureSlot::InitEmpty(int32_t pixel_format, int32_t w, int32_t h) {
    Reset();
    width = texture_pow2(w);
    height = texture_pow2(h);
    format = pixel_format;
    if (width == 0 || height == 0 || texel_bytes(format) == 0 || !Upload()) {
        Reset();
        return 0;
    }
    return 1;
}

int CTextureSlot::Upload() {
    const int64_t size = int64_t{texel_bytes(format)} * width * height;
    if (size >= kTextureUploadLimit || size <= 0) return 0;
    uint8_t* dst = texture_upload_area_end() - size;
    psx_texture_cache_invalidate_range(dst, texture_upload_area_end());
    // Copy what the source holds and clear the rest: the power-of-two size can
    // exceed the image's own rows, and an empty slot has no source at all.
    int64_t have = 0;
    if (texels != nullptr) {
        have = size;
        if (aim != nullptr && texels == aim->Data()) have = std::min<int64_t>(size, aim->DataCapacity());
        if (texels >= static_cast<void*>(dst) && texels < static_cast<void*>(texture_upload_area_end()))
            have = std::min<int64_t>(size, texture_upload_area_end() - static_cast<uint8_t*>(texels));
        std::memmove(dst, texels, static_cast<size_t>(have));
    }
    std::memset(dst + have, 0, static_cast<size_t>(size - have));
    console::DcacheWritebackRange(dst, static_cast<uint32_t>(size));
    texels = dst;
    return 1;
}

void CTextureSlot::Restore() {
    if (aim == nullptr) {
        texels = nullptr;
        return;
    }
    texels = aim->Data();
    palette = aim->Palette();
}

void CTextureSlot::Bind() {
    int32_t stride = width;
    if (aim != nullptr) {
        if (palette != nullptr) {
            console::DcacheWritebackAll();
            gu::ClutMode(gu::kPsm8888, 0, 0xFF, 0);
            gu::ClutLoad(aim->Header().palette_count() / 8, palette);
        }
        if (texels == nullptr) return;
        stride = aim->Header().buffer_width();
    } else if (texels == nullptr) {
        return;
    }
    gu::Enable(gu::kTexture2D);
    gu::TexMode(format, 0, 0, 0);
    gu::TexImage(0, width, height, stride, texels);
    gu::TexFlush();
}

// ---- CTextureMng ----

CTextureMng::CTextureMng() = default;

CTextureMng::~CTextureMng() { ReleaseAll(); }

CTextureSlot* CTextureMng::Slot(int32_t i) {
    return (i >= 0 && i < kTextureSlotCount) ? &slots_[i] : nullptr;
}
const CTextureSlot* CTextureMng::Slot(int32_t i) const {
    return (i >= 0 && i < kTextureSlotCount) ? &slots_[i] : nullptr;
}

int32_t CTextureMng::FirstFree() const {
    for (int32_t i = kTextureFixedSlots; i < kTextureSlotCount; ++i)
        if (slots_[i].format == -1) return i;
    return -1;
}

void CTextureMng::FixLoad(int32_t n, const char* path) {
    if (n < 0 || n >= kTextureFixedSlots) {
        debug_printf("%s FixLoad Error\n", path);
        return;
    }
    if (n == bound_) bound_ = -1;
    if (slots_[n].format != -1) slots_[n].Reset();
    slots_[n].LoadFile(path);
}

int32_t CTextureMng::Load(const char* path) {
    const int32_t i = FirstFree();
    if (i < 0) return -1;
    if (i == bound_) bound_ = -1;
    return slots_[i].LoadFile(path) ? i : -1;
}

int32_t CTextureMng::LoadFromMemory(const void* image) {
    const int32_t i = FirstFree();
    if (i < 0 || image == nullptr) return -1;
    if (i == bound_) bound_ = -1;
    return slots_[i].LoadMemory(image) ? i : -1;
}

int32_t CTextureMng::LoadFromMemory(const void* image, size_t size) {
    const int32_t i = FirstFree();
    if (i < 0 || image == nullptr) return -1;
    if (i == bound_) bound_ = -1;
    return slots_[i].LoadMemory(image, size) ? i : -1;
}

int32_t CTextureMng::CreateEmpty(int32_t pixel_format, int32_t w, int32_t h) {
    const int32_t i = FirstFree();
    if (i < 0) return -1;
    if (i == bound_) bound_ = -1;
    return slots_[i].InitEmpty(pixel_format, w, h) ? i : -1;
}

void CTextureMng::Release(int32_t i) {
    if (i == kTextureAllOnDemand) {
        for (int32_t k = kTextureFixedSlots; k < kTextureSlotCount; ++k)
            if (slots_[k].format != -1) slots_[k].Reset();
        return;
    }
    if (i < 0 || i >= kTextureSlotCount) return;
    slots_[i].Reset();
    if (i == bound_) bound_ = -1;
}

void CTextureMng::ReleaseAll() {
    for (int32_t k = 0; k < kTextureSlotCount; ++k)
        if (slots_[k].format != -1) Release(k);
}

void CTextureMng::Bind(int32_t i) {
    if (i == bound_ || i < 0 || i >= kTextureSlotCount) return;
    slots_[i].Bind();
    bound_ = i;
}

int CTextureMng::Upload(int32_t i) {
    CTextureSlot* s = Slot(i);
    if (s == nullptr || s->format == -1) return 0;
    if (i == bound_) bound_ = -1;  // the engine must read the new texels on the next bind
    return s->Upload();
}

void CTextureMng::Restore(int32_t i) {
    CTextureSlot* s = Slot(i);
    if (s == nullptr) return;
    if (i == bound_) bound_ = -1;
    s->Restore();
}

void CTextureMng::GetImageSize(int32_t i, int32_t* w, int32_t* h) const {
    const CTextureSlot* s = Slot(i);
    const bool has = s != nullptr && s->aim != nullptr;
    if (!has) debug_printf("_aim is NULL\n");
    if (w != nullptr) *w = has ? s->aim->Header().image_width() : 0;
    if (h != nullptr) *h = has ? s->aim->Header().image_height() : 0;
}

void CTextureMng::GetTextureSize(int32_t i, int32_t* w, int32_t* h) const {
    const CTextureSlot* s = Slot(i);
    if (w != nullptr) *w = s != nullptr ? s->width : 0;
    if (h != nullptr) *h = s != nullptr ? s->height : 0;
}

// The unit's own reference, taken at start-up and given back at exit: the
// manager, and with it every fixed slot, lives for the whole run.
namespace {
struct TextureUnitHolder {
    CSharedRef<CTextureMng> ref;
    TextureUnitHolder() { ref.get(); }
} g_texture_unit_holder;
}  // namespace

void texture_manager_reset() {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Existing();
    if (tm == nullptr) return;
    tm->ReleaseAll();
    tm->Unbind();
}
