/*
 * Turns widget rectangles into sprite records. A CRecordRun holds a reference to the sprite
 * manager for its whole life and writes straight into the manager's buffer, from the cursor it
 * found there. The manager learns of the records only in Finish, so one run has to be finished
 * before the next is begun, or both write over the same bytes.
 */
#include "shell/graphics/windows/widget.h"

#include "shell/platform/util/singleton.h"

namespace {

// Corner, size and turn of a record on the display.
void place(SprPrimHeader* head, int32_t* rx, int32_t* ry, int32_t* rw, int32_t* rh, int32_t x, int32_t y, int32_t w,
           int32_t h, bool rotated) {
    w = w < 0 ? 0 : w;  // a piece cut to nothing has no size, never a negative one
    h = h < 0 ? 0 : h;
    if (!rotated) {
        *rx = x, *ry = y, *rw = w, *rh = h;
        return;
    }
    int32_t px = x, py = y + h;
    rotate_point_90(&px, &py);
    *rx = px, *ry = py, *rw = h, *rh = w;
    // The turn is added to flags already in the header, so the header must be filled in before
    // place is called; assigning it afterwards would wipe the turn.
    head->uv_flags |= kUvTurnRight;
}

}  // namespace

CRecordRun::CRecordRun() : sprites_(CSharedInstance<CSpriteMng>::Acquire()) {
    start_ = cursor_ = static_cast<uint8_t*>(sprites_->GetPrimCursor());
    room_ = sprites_->PrimRoom();
}

CRecordRun::~CRecordRun() { CSharedInstance<CSpriteMng>::Release(); }

void* CRecordRun::Next(size_t size) {
    // A refused record leaves cursor, room and count as they were, so a smaller one may still fit
    // afterwards.
    if (finished_ || size > room_) return nullptr;
    void* at = cursor_;
    cursor_ += size;
    room_ -= size;
    ++count_;
    return at;
}

SprRectTex* CRecordRun::Tex(int32_t texture, int32_t group, int32_t x, int32_t y, int32_t w, int32_t h,
                            const TexRect& src, bool rotated) {
    auto* r = static_cast<SprRectTex*>(Next(sizeof(SprRectTex)));
    if (r == nullptr) return nullptr;
    *r = SprRectTex{};
    r->head = spr_header(kSprRectTex, texture);
    r->head.group = group;
    place(&r->head, &r->x, &r->y, &r->w, &r->h, x, y, w, h, rotated);
    r->color = 0xFFFFFFFF;
    // place holds only the drawn size at zero or above. A negative texture coordinate wraps here,
    // -28 becoming 65508, so callers clamp the source rectangle themselves.
    const auto u0 = static_cast<uint16_t>(src.u0), v0 = static_cast<uint16_t>(src.v0);
    const auto u1 = static_cast<uint16_t>(src.u1), v1 = static_cast<uint16_t>(src.v1);
    r->uv[0] = {u0, v0}, r->uv[1] = {u1, v0}, r->uv[2] = {u0, v1}, r->uv[3] = {u1, v1};
    return r;
}

SprRectFlat* CRecordRun::Flat(int32_t group, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour,
                              bool rotated) {
    auto* r = static_cast<SprRectFlat*>(Next(sizeof(SprRectFlat)));
    if (r == nullptr) return nullptr;
    *r = SprRectFlat{};
    r->head = spr_header(kSprRectFlat, -1);
    r->head.group = group;
    place(&r->head, &r->x, &r->y, &r->w, &r->h, x, y, w, h, rotated);
    r->color = colour;
    return r;
}

void CRecordRun::Finish(int32_t layer) {
    if (finished_) return;
    // Set even for an empty run, which links nothing. From here on Next returns null, so no record
    // is written behind the linked ones.
    finished_ = true;
    if (count_ > 0) sprites_->SetPrimBuffer(&layer, cursor_, count_);
}

void widget_group_move(int32_t group, float x, float y) {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    if (CSprGroup* g = sm->Group(group)) g->x = x, g->y = y;
    CSharedInstance<CSpriteMng>::Release();
}
