// CTitlePlate: a window's title, a plate of the window image with a caption
// strip of "DATA/WINDOW/USA/KYARAMOJI.AIM" on it, centred in the plate width.
// Its users write the fields directly.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/widget.h"

class CTitlePlate : public CWidget {
public:
    void Draw() override;

    int32_t width = 0;
    int32_t title = -1;  // caption number, -1 none (3 has a plate of its own)
    int32_t layer = 1;
    uint8_t visible = 1;
};
