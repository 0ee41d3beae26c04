// CGuideWindow: the button-guide bar along the bottom of the screen (the left
// edge on the rotated display): a bar of three window pieces, button icons
// and up to four captions, laid out by one of 19 guide types.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/cell_list.h"
#include "shell/graphics/windows/widget.h"

constexpr int32_t kGuideTypes = 19;
constexpr int32_t kGuideCaptions = 4;

struct GuideCaption {
    int32_t used = 0;
    int32_t x = 0, y = 0;
    int32_t message_slot = -1;
    int32_t message = -1;
};

class CGuideWindow : public CWidget {
public:
    CGuideWindow();
    ~CGuideWindow() override;
    CGuideWindow(const CGuideWindow&) = delete;
    CGuideWindow& operator=(const CGuideWindow&) = delete;

    void Draw() override;
    // Lays the icons and captions out for type 1-19 (the rotated forms on the
    // rotated display); 0 removes every icon; a type above 19 keeps the icons
    // of the previous layout without captions.
    void SetGuide(int32_t type);
    // Caption i (0-3) of message `message` of slot `slot` at (x, y).
    void SetButton(int32_t i, int32_t slot, int32_t message, int32_t x, int32_t y);

    int32_t guide_type = 0;
    CCellList cells;
    int32_t group = -1;
    int32_t bar_layer = 1;
    int32_t text_layer = 2;
    GuideCaption captions[kGuideCaptions];
};
