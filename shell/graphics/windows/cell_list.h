// CCellList: a row of button icons from the button image
// "DATA/WINDOW/B_PSPBUTTON.AIM", each drawn opaque or dimmed.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/widget.h"

struct Cell {
    uint8_t visible = 0;
    int32_t cell = 0;    // icon number in the button image
    int32_t x = 0, y = 0;
    uint8_t bright = 1;  // 1 opaque, 0 drawn at alpha 0x40
};

class CCellList : public CWidget {
public:
    CCellList() = default;
    ~CCellList() override;
    CCellList(const CCellList&) = delete;
    CCellList& operator=(const CCellList&) = delete;

    void Draw() override;
    // n cells, all invisible (the old ones freed).
    void Resize(int32_t n);
    void SetCell(int32_t i, int32_t cell);
    void SetPosition(int32_t i, int32_t x, int32_t y);
    void SetGroup(int32_t g) { group = g; }
    // The resources' group, once registered.
    void UseWindowGroup();
    void SetScale(float s) { scale = s; }
    void Clear();

    // The source columns of an icon in the button image (rows 0-15).
    static TexRect IconRect(int32_t cell);

    Cell* cells = nullptr;
    int32_t count = 0;
    float scale = 1.0f;
    int32_t group = -1;
    int32_t layer = 2;
};
