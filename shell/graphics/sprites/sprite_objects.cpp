// The sprite manager's persistent records: sprites from picture files,
// packets of records and offset groups.
#include <cstring>
#include <vector>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/aligned_block.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"

namespace {

// Everything behind these bytes is handed to the texture manager, so a picture of 8 bytes or fewer
// holds no image at all.
constexpr size_t kPictureHeader = 8;

// The fields are read byte by byte, low byte first, so the picture may lie at any address. Bytes
// 0x10 0x01 give 0x0110 = 272.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Layer -1 is the one mark of a free slot. A hidden sprite still holds its slot.
int32_t free_sprite(CSpriteMng& m) {
    for (int32_t i = 0; i < kSprSprites; ++i)
        if (m.Sprite(i)->layer == -1) return i;
    return -1;
}

void init_sprite(CSprSprite& s, int32_t slot, const uint8_t* picture, int32_t mode) {
    const int32_t x = le16(picture), y = le16(picture + 2), w = le16(picture + 4), h = le16(picture + 6);
    SprRectTex& p = s.prim;
    // The fresh header clears the uv flags of the slot's previous user, so the turn flag below has
    // to be set after it.
    p.head = spr_header(kSprRectTex, slot);
    p.color = 0xFFFFFFFF;
    p.uv[0] = {0, 0};
    p.uv[1] = {static_cast<uint16_t>(w), 0};
    p.uv[2] = {0, static_cast<uint16_t>(h)};
    p.uv[3] = {static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
    s.x = x;
    s.y = y;
    if (mode == 0) {
        p.x = x, p.y = y, p.w = w, p.h = h;
    } else if (mode == 1) {
        // After a quarter turn the picture's bottom-left corner becomes the rectangle's top-left,
        // so that corner (x, y + h) is the one rotated, and width and height change places.
        int32_t px = x, py = y + h;
        rotate_point_90(&px, &py);
        p.x = px, p.y = py, p.w = h, p.h = w;
        p.head.uv_flags |= kUvTurnRight;
    }
    s.rotation_mode = mode;
    // Giving the sprite a layer is what takes the slot.
    s.layer = 2;
    s.hidden = 0;
}

}  // namespace

// `size` 0 means the picture's size is not known.
int32_t CSpriteMng::InitSpriteFromPicture(const uint8_t* picture, size_t size, int32_t mode) {
    // The slot is found before the texture is loaded but taken only by init_sprite after the load
    // has succeeded, so neither a full table nor a failed load leaves anything to undo.
    const int32_t index = free_sprite(*this);
    if (index < 0 || picture == nullptr) return -1;
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    int32_t slot = -1;
    if (size == 0) {
        slot = tm->LoadFromMemory(picture + kPictureHeader);
    } else if (size > kPictureHeader) {
        slot = tm->LoadFromMemory(picture + kPictureHeader, size - kPictureHeader);
    }
    // The texture slot outlives this reference. Its number stays in the record's header until
    // ReleaseSprite gives it back.
    CSharedInstance<CTextureMng>::Release();
    if (slot < 0) return -1;
    init_sprite(sprites_[index], slot, picture, mode);
    return index;
}

int32_t CSpriteMng::CreateSprite(const char* path, int32_t rotation_mode) {
    if (free_sprite(*this) < 0) return -1;
    pack_forget_current();
    // The first call has no destination and only yields the size; the second fills a block of
    // exactly that size.
    const int32_t size = pack_load(path, nullptr, 0);
    // The cast keeps the comparison signed. Against a size_t, a negative result would turn into a
    // huge number and pass.
    if (size <= static_cast<int32_t>(kPictureHeader)) return -1;
    std::vector<uint8_t> block(static_cast<size_t>(size));
    pack_forget_current();
    if (pack_load(path, block.data(), size) != size) return -1;
    pack_forget_current();
    return InitSpriteFromPicture(block.data(), block.size(), rotation_mode);
}

int32_t CSpriteMng::CreateSpriteFromMemory(const void* picture, int32_t rotation_mode) {
    return InitSpriteFromPicture(static_cast<const uint8_t*>(picture), 0, rotation_mode);
}

int32_t CSpriteMng::CreateSpriteFromMemory(const void* picture, size_t size, int32_t rotation_mode) {
    // Size 0 has to be refused here, because InitSpriteFromPicture would take it as "size not
    // known" and load without a bound.
    if (size <= kPictureHeader) return -1;
    return InitSpriteFromPicture(static_cast<const uint8_t*>(picture), size, rotation_mode);
}

void CSpriteMng::ReleaseSprite(int32_t index) {
    if (index == kSprSprites) {
        for (int32_t i = 0; i < kSprSprites; ++i)
            if (sprites_[i].layer != -1) ReleaseSprite(i);
        return;
    }
    CSprSprite* s = Sprite(index);
    // Releasing a free slot does nothing, so the texture number left in its record is not given
    // back twice.
    if (s == nullptr || s->layer == -1) return;
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    tm->Release(s->prim.head.texture);
    CSharedInstance<CTextureMng>::Release();
    s->layer = -1;
    s->rotation_mode = 2;
}

int32_t CSpriteMng::CreatePacket(int32_t layer, void** block, int32_t size) {
    if (size <= 0) return -1;
    for (int32_t i = 0; i < kSprPackets; ++i) {
        CSprPacket& p = packets_[i];
        // A packet is free when it owns no block; its layer is not looked at.
        if (p.block != nullptr) continue;
        p.block = aligned_block_alloc(static_cast<size_t>(size));
        // Zeroed records have type 0, for which DrawPrim returns null, until the caller fills them
        // in.
        std::memset(p.block, 0, static_cast<size_t>(size));
        p.layer = layer;
        p.hidden = 0;
        if (block != nullptr) *block = p.block;
        return i;
    }
    return -1;
}

void CSpriteMng::ReleasePacket(int32_t index) {
    if (index == kSprPackets) {
        for (int32_t i = 0; i < kSprPackets; ++i) ReleasePacket(i);
        return;
    }
    CSprPacket* p = Packet(index);
    if (p == nullptr) return;
    // The packet owns the block, so the pointer CreatePacket handed out is dead from here on.
    free_and_clear(&p->block);
    p->layer = -1;
}

int32_t CSpriteMng::CreateGroup() {
    for (int32_t i = 0; i < kSprGroups; ++i) {
        CSprGroup& g = groups_[i];
        if (g.in_use) continue;
        g.in_use = 1;
        // ReleaseGroup clears only in_use, so the last user's offsets are still there and must be
        // zeroed.
        g.x = g.y = g.z = 0;
        return i;
    }
    return -1;
}

void CSpriteMng::ReleaseGroup(int32_t index) {
    if (index == kSprGroups) {
        for (CSprGroup& g : groups_) g.in_use = 0;
        return;
    }
    if (CSprGroup* g = Group(index)) g->in_use = 0;
}

void CSpriteMng::ReleaseAllObjects() {
    ReleaseSprite(kSprSprites);
    ReleasePacket(kSprPackets);
    ReleaseGroup(kSprGroups);
}

void sprite_manager_reset() {
    // Existing is used so that a reset does not bring a manager into being.
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Existing();
    if (m == nullptr) return;
    m->ReleaseAllObjects();
    // Runs already linked may name groups released just above, so they are dropped too.
    m->ResetTags();
    m->hold_sprites = m->hold_packets = m->hold_tags = 0;
}
