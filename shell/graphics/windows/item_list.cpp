/*
 * Keeps an array of menu items and draws it in two separate passes: Draw queues the bars of the
 * shown and selected items, while DrawText places the message of one item per call. Resize has to
 * run before the setters, because they ignore an index outside 0 to count - 1. The selection is
 * held in the items' own state and not as an index, so Select and GetSelected search the array for
 * it.
 */
#include "shell/graphics/windows/item_list.h"

#include <algorithm>

#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_pieces.h"

CItemList::~CItemList() { Clear(); }

void CItemList::Resize(int32_t n) {
    Clear();
    if (n <= 0) return;
    items = new Item[static_cast<size_t>(n)];
    count = n;
    for (int32_t i = 0; i < n; ++i) ResetItem(i);
}

void CItemList::ResetItem(int32_t i) {
    if (i < 0 || i >= count) return;
    Item& it = items[i];
    it.state = kItemUnused;
    it.x = it.y = it.width = it.height = 0;
    it.message_slot = it.message = -1;
}

void CItemList::SetItem(int32_t i, int32_t x, int32_t y, int32_t width) {
    if (i < 0 || i >= count) return;
    Item& it = items[i];
    // This also takes the selection away from an item that had it, so Select has to come after
    // SetItem.
    it.state = kItemShown;
    it.x = x, it.y = y, it.width = width, it.height = 12;
    // ResetItem leaves this flag alone and SetItem clears it, so a caller that wants text without
    // a bar sets no_bar after SetItem.
    it.no_bar = 0;
}

void CItemList::SetText(int32_t i, int32_t slot, int32_t message) {
    if (i < 0 || i >= count) return;
    items[i].message_slot = slot;
    items[i].message = message;
}

void CItemList::Select(int32_t i) {
    for (int32_t k = 0; k < count; ++k)
        if (items[k].state == kItemSelected) {
            items[k].state = kItemShown;
            break;
        }
    // An index out of range leaves nothing selected. An unused item becomes drawable by being
    // selected, since Draw looks only at the state.
    if (i >= 0 && i < count) items[i].state = kItemSelected;
}

int32_t CItemList::GetSelected(int32_t* slot, int32_t* message) const {
    int32_t s = -1, m = -1;
    for (int32_t k = 0; k < count; ++k)
        if (items[k].state == kItemSelected) {
            s = items[k].message_slot, m = items[k].message;
            break;
        }
    if (slot != nullptr) *slot = s;
    if (message != nullptr) *message = m;
    return count;
}

void CItemList::GetTextArea(int32_t i, int32_t* x, int32_t* y, int32_t* width) const {
    if (i < 0 || i >= count) return;
    const Item& it = items[i];
    if (x != nullptr) *x = it.x + 12;
    if (y != nullptr) *y = it.y;
    if (width != nullptr) *width = std::max(it.width - 24, 0);
}

void CItemList::Clear() {
    delete[] items;
    items = nullptr;
    count = 0;
}

void CItemList::Draw() {
    if (resources == nullptr) return;
    const bool rot = resources->rotated != 0;
    const int32_t t = resources->window_texture, g = resources->group;
    CRecordRun run;
    for (int32_t i = 0; i < count; ++i) {
        const Item& it = items[i];
        if ((it.state != kItemShown && it.state != kItemSelected) || it.no_bar != 0) continue;
        // Only the left piece is chosen here; the middle and right ones are taken as the next two
        // indices, so the three pieces of a bar must stay consecutive.
        const int32_t first = it.state == kItemSelected ? kPieceItemSelectedLeft
                              : style == 1              ? kPieceItemStyle1Left
                                                        : kPieceItemLeft;
        const TexRect& left = window_piece(first);
        const TexRect& middle = window_piece(first + 1);
        const TexRect& right = window_piece(first + 2);
        // The middle gets the width less 12 pixels a side: 100 leaves 76. Below 24 it is clamped
        // to 0, and the caps still keep their full size.
        const int32_t mid = std::max(it.width - 24, 0);
        run.Tex(t, g, it.x, it.y, left.width(), left.height(), left, rot);
        run.Tex(t, g, it.x + left.width(), it.y, mid, middle.height(), middle, rot);
        run.Tex(t, g, it.x + left.width() + mid, it.y, right.width(), right.height(), right, rot);
    }
    run.Finish(1);
}

void CItemList::DrawText(int32_t i, uint32_t colour, int32_t horizontal, int32_t vertical) {
    if (i < 0 || i >= count || resources == nullptr) return;
    const Item& it = items[i];
    if (it.message_slot < 0 || it.message < 0) return;
    CSharedRef<CMessageManager> mm;
    int32_t tw = 0, th = 0;
    mm->Measure(it.message_slot, it.message, &tw, &th, -1);
    // For an item at x 20, 200 wide, with text 60 wide, left gives 32, centre 20 + 100 - 30 = 90
    // and right 20 + 200 - 60 - 12 = 148.
    const int32_t x = horizontal == 0   ? it.x + 12
                      : horizontal == 1 ? it.x + it.width / 2 - tw / 2
                      : horizontal == 2 ? it.x + it.width - tw - 12
                                        : 0;
    const int32_t y = vertical == 0   ? it.y - 1
                      : vertical == 1 ? it.y + it.height / 2 - th / 2 - 1
                      : vertical == 2 ? it.y + it.height - th
                                      : 0;
    mm->display_mode = resources->rotated != 0 ? kMesDisplayRotated : kMesDisplayNormal;
    mm->DrawAligned(it.message_slot, it.message, x, y, 2, colour, resources->group, 0);
}
