/*
 * Queues drawing records by layer and turns them into engine state and draw calls. Callers write
 * records at the buffer's cursor and hand them over as a run with SetPrimBuffer. A link word in
 * front of each run points at a tag holding its record count and the byte distance to the layer's
 * next run. sprite_flush draws the layers in ascending order, then empties the queue; sprites and
 * packets are kept outside that queue and survive it.
 */
#include "shell/graphics/sprites/sprite_manager.h"

#include <cstring>
#include <memory>

#include "console/graphics/gu.h"
#include "shell/graphics/sprites/palette_helpers.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/aligned_block.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"

namespace gu = console::gu;

namespace {

constexpr size_t kLinkBytes = sizeof(SprLinkWord);
constexpr size_t kRecordAlign = alignof(SprPrimHeader);

// Comparison table: record index -> engine test.
int compare_func(uint8_t index) {
    static constexpr int kTable[6] = {gu::kAlways, gu::kLess, gu::kLequal, gu::kEqual, gu::kGreater, gu::kGequal};
    // An index outside the table makes the test pass for every pixel.
    return index < 6 ? kTable[index] : gu::kAlways;
}

int filter_of(uint8_t f) { return f == kSprFilterNearest ? gu::kNearest : gu::kLinear; }

// The static holder: one reference on each manager from start-up to exit.
struct SpriteUnitHolder {
    // While these references are held, the Release calls in DrawPrim and sprite_flush never drop
    // the last one, so the managers keep their contents between draws.
    CSharedRef<CSpriteMng> sprites;
    CSharedRef<CTextureMng> textures;
    SpriteUnitHolder() {
        textures.get();
        sprites.get();
    }
} g_sprite_unit_holder;

}  // namespace

void rotate_point_90(float* x, float* y) {
    // x is overwritten before y is set, so its old value is saved: (100, 50) becomes (430, 100).
    const float ox = *x;
    *x = 480.0f - *y;
    *y = ox;
}

void rotate_point_90(int32_t* x, int32_t* y) {
    const int32_t ox = *x;
    *x = 480 - *y;
    *y = ox;
}

CSpriteMng::CSpriteMng() {
    std::memset(buffer_, 0, sizeof buffer_);
    std::memset(tags_, 0, sizeof tags_);
    ResetTags();
}

CSpriteMng::~CSpriteMng() { ReleasePacket(kSprPackets); }

// The first link word's space is reserved in front of the cursor. Old bytes stay in the buffer but
// nothing refers to them, and the next runs overwrite them.
void CSpriteMng::ResetTags() {
    for (SprLinkWord*& h : heads_) h = nullptr;
    cursor_ = buffer_ + kLinkBytes;
    tag_count_ = 0;
}

size_t CSpriteMng::PrimRoom() const {
    // The cursor may stand at the very end of the buffer; the test then yields 0 instead of
    // letting the unsigned subtraction wrap.
    const uint8_t* end = buffer_ + sizeof buffer_;
    // The run needs room for the link word reserved behind it.
    return cursor_ + kLinkBytes <= end ? static_cast<size_t>(end - cursor_ - kLinkBytes) : 0;
}

SprTag* CSpriteMng::GetTag(int32_t count) {
    if (tag_count_ >= kSprTags) {
        debug_printf("CSpriteMng::get_tag: out of tags\n");
        return nullptr;
    }
    SprTag* t = &tags_[tag_count_++];
    t->count = count;
    // -1 marks the last run of a chain, until SetPrimBuffer appends another.
    t->link = -1;
    return t;
}

// A refused run leaves the cursor where it was, so the next records overwrite it and it is never
// drawn.
void CSpriteMng::SetPrimBuffer(const int32_t* layer, const void* end, int32_t count) {
    if (layer == nullptr || *layer < 0 || *layer >= kSprLayers) return;
    const uint8_t* e = static_cast<const uint8_t*>(end);
    // The run must lie in the buffer with room for the next link word behind it.
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(e) + kRecordAlign - 1) & ~(kRecordAlign - 1);
    const uint8_t* next = reinterpret_cast<const uint8_t*>(aligned);
    if (e < cursor_ || next + kLinkBytes > buffer_ + sizeof buffer_ || count < 0) {
        debug_printf("CSpriteMng::SetPrimBuffer: buffer too small\n");
        return;
    }
    // Checked before the chain is touched: otherwise GetTag's null would be stored in a linked
    // word, and DrawLayer would read through it.
    if (tag_count_ >= kSprTags) {
        debug_printf("CSpriteMng::get_tag: out of tags\n");
        return;
    }
    auto* link = reinterpret_cast<SprLinkWord*>(cursor_ - kLinkBytes);
    SprLinkWord*& head = heads_[*layer];
    if (head == nullptr) {
        head = link;
    } else {
        // Appending at the tail keeps a layer's runs in the order they were handed over. Runs of
        // other layers may lie between, so links are distances: with link words at bytes 0 and
        // 160, the first tag's link becomes 160.
        SprLinkWord* w = head;
        while ((*w)->link != -1) w = reinterpret_cast<SprLinkWord*>(reinterpret_cast<uint8_t*>(w) + (*w)->link);
        (*w)->link = static_cast<int32_t>(reinterpret_cast<uint8_t*>(link) - reinterpret_cast<uint8_t*>(w));
    }
    *link = GetTag(count);
    cursor_ = const_cast<uint8_t*>(next) + kLinkBytes;
}

void CSpriteMng::DrawAll() {
    for (int32_t l = 0; l < kSprLayers; ++l) DrawLayer(l);
}

// Within a layer, sprites come first, then packets, then queued runs, and each hold flag skips its
// own kind. Held runs are not postponed, since sprite_flush still discards them.
void CSpriteMng::DrawLayer(int32_t layer) {
    if (layer < 0 || layer >= kSprLayers) return;
    if (!hold_sprites)
        for (CSprSprite& s : sprites_)
            if (s.layer != -1 && !s.hidden && s.layer == layer) DrawPrim(reinterpret_cast<uint8_t*>(&s.prim));
    if (!hold_packets)
        for (CSprPacket& p : packets_)
            if (p.block != nullptr && !p.hidden && p.layer == layer) DrawPrim(static_cast<uint8_t*>(p.block));
    if (hold_tags) return;
    const uint8_t* end = buffer_ + sizeof buffer_;
    for (SprLinkWord* w = heads_[layer]; w != nullptr;) {
        const SprTag* tag = *w;
        uint8_t* rec = reinterpret_cast<uint8_t*>(w) + kLinkBytes;
        // A bad record stops only its own run; the next one is found through the tag, not by
        // walking the records.
        for (int32_t i = 0; i < tag->count && rec != nullptr; ++i) {
            // A record must lie whole in the buffer; an unknown type ends the run.
            if (rec + sizeof(SprPrimHeader) > end) break;
            const int32_t size = spr_prim_size(rec[0]);
            if (size == 0 || rec + size > end) break;
            rec = const_cast<uint8_t*>(DrawPrim(rec));
        }
        if (tag->link == -1) break;
        w = reinterpret_cast<SprLinkWord*>(reinterpret_cast<uint8_t*>(w) + tag->link);
    }
}

// Sets the engine state from the record's header, draws it, and returns the address just behind
// it, or null for an unknown type. A record without a group is drawn with no offset.
const uint8_t* CSpriteMng::DrawPrim(uint8_t* record) {
    auto* h = reinterpret_cast<SprPrimHeader*>(record);
    float gx = 0, gy = 0;
    if (const CSprGroup* g = Group(h->group)) gx = g->x, gy = g->y;

    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    if (h->texture != -1) tm->Bind(h->texture);
    else tm->Unbind();
    if (h->palette != nullptr) {
        if (h->texture == -1) debug_printf("Palette Set Error!!\n");
        palette_load_clut(*h->palette);
        tm->Unbind();
    }
    CSharedInstance<CTextureMng>::Release();

    gu::Enable(gu::kDepthTest);
    gu::DepthFunc(compare_func(h->depth_func));
    if (h->alpha_test == kSprAlphaTestOff) {
        gu::Disable(gu::kAlphaTest);
    } else {
        gu::AlphaFunc(compare_func(h->alpha_test), h->alpha_ref, h->alpha_mask);
        gu::Enable(gu::kAlphaTest);
    }
    gu::TexFilter(filter_of(h->min_filter), filter_of(h->mag_filter));
    gu::TexFunc(h->tex_func == kSprTexReplace ? gu::kTfxReplace : gu::kTfxModulate, gu::kTccRgba);
    // Alpha blending mixes by source alpha: 200 at half alpha over 100 gives about 150. Additive
    // blending keeps the whole destination, giving about 200.
    if (h->blend == kSprBlendAlpha) {
        gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
        gu::Enable(gu::kBlend);
    } else if (h->blend == kSprBlendAdd) {
        gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kFix, 0, 0xFFFFFF);
        gu::Enable(gu::kBlend);
    } else {
        gu::Disable(gu::kBlend);
    }
    // A non-zero even value matches neither branch and leaves the previous mask in force.
    if (h->depth_mask == 0) gu::DepthMask(0);
    else if (h->depth_mask & 1) gu::DepthMask(1);

    switch (h->type) {
        case kSprRectFlat: {
            auto* r = reinterpret_cast<SprRectFlat*>(record);
            // The group offset is added before the cut to an integer: x 10 in a group at 2.75
            // lands on 12.
            ge_draw_rect_flat(static_cast<int32_t>(r->x + gx), static_cast<int32_t>(r->y + gy), r->w, r->h, h->z,
                              r->color);
            break;
        }
        case kSprRectTex: {
            auto* r = reinterpret_cast<SprRectTex*>(record);
            // The flags work on a copy, so a record drawn again starts from its original
            // coordinates.
            SprUv uv[4] = {r->uv[0], r->uv[1], r->uv[2], r->uv[3]};
            spr_apply_uv_flags(h->uv_flags, uv);
            ge_draw_rect_tex(static_cast<int32_t>(r->x + gx), static_cast<int32_t>(r->y + gy), r->w, r->h, h->z, uv,
                             r->color);
            break;
        }
        case kSprQuadFlat:
        case kSprQuadTex:
        case kSprQuadGouraud: {
            // Every quad type starts its body with the four vertices.
            auto* v = reinterpret_cast<SprVec3*>(record + sizeof(SprPrimHeader));
            for (int i = 0; i < 4; ++i) v[i].x += gx, v[i].y += gy;
            if (h->type == kSprQuadFlat) {
                ge_draw_quad_flat(v, h->z, reinterpret_cast<SprQuadFlat*>(record)->color);
            } else if (h->type == kSprQuadTex) {
                auto* q = reinterpret_cast<SprQuadTex*>(record);
                SprUv uv[4] = {q->uv[0], q->uv[1], q->uv[2], q->uv[3]};
                spr_apply_uv_flags(h->uv_flags, uv);
                ge_draw_quad_tex(v, h->z, uv, q->color);
            } else {
                ge_draw_quad_gouraud(v, h->z, reinterpret_cast<SprQuadGouraud*>(record)->colors);
            }
            break;
        }
        default:
            return nullptr;
    }
    return record + spr_prim_size(h->type);
}

void sprite_flush() {
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    m->DrawAll();
    // Must follow DrawAll, because it drops the chains that DrawAll walks.
    m->ResetTags();
    // Records leave the depth test on and flat ones leave texturing off, so both are set to fixed
    // values for whatever draws next.
    gu::Enable(gu::kTexture2D);
    gu::Disable(gu::kDepthTest);
    CSharedInstance<CSpriteMng>::Release();
}
