// CItemList: the menus' selectable text bars. Each item is a bar of three
// window pieces (its left and right caps and a stretched middle) with a
// message drawn on it; the selected item uses the selected bar.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/widget.h"

enum ItemState : int32_t { kItemUnused = 0, kItemShown = 1, kItemSelected = 2 };

struct Item {
    int32_t state = kItemUnused;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t message_slot = -1;
    int32_t message = -1;
    uint8_t spare[4] = {};
    uint8_t no_bar = 0;  // non-zero: the bar is not drawn, its text still is
};

class CItemList : public CWidget {
public:
    CItemList() = default;
    explicit CItemList(int32_t n) { Resize(n); }
    ~CItemList() override;
    CItemList(const CItemList&) = delete;
    CItemList& operator=(const CItemList&) = delete;

    void Draw() override;
    void Resize(int32_t n);
    void ResetItem(int32_t i);
    // Shown at (x, y), `width` wide and 12 high, with its bar.
    void SetItem(int32_t i, int32_t x, int32_t y, int32_t width);
    void SetText(int32_t i, int32_t slot, int32_t message);
    // Deselects the selected item, then selects item i (-1: none).
    void Select(int32_t i);
    // The message of the first selected item (-1, -1 without one); the count.
    int32_t GetSelected(int32_t* slot, int32_t* message) const;
    void GetTextArea(int32_t i, int32_t* x, int32_t* y, int32_t* width) const;
    // Alignments: 0 left / top, 1 centre, 2 right / bottom.
    void DrawText(int32_t i, uint32_t colour, int32_t horizontal, int32_t vertical);
    void Clear();

    Item* items = nullptr;
    int32_t count = 0;
    uint8_t style = 0;  // 1: the style-1 bar
};
