// CGuidePlate: a button-guide bar that a screen owns and draws itself,
// outside the window manager: a guide window with resources of its own.
#pragma once
#include <cstdint>

#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/object_list.h"

enum GuidePlateState : int32_t { kGuidePlateNone = 0, kGuidePlateOpen = 1, kGuidePlateClosed = 2 };

class CGuidePlate : public CListObject {
public:
    CGuidePlate() = default;
    ~CGuidePlate() override;
    CGuidePlate(const CGuidePlate&) = delete;
    CGuidePlate& operator=(const CGuidePlate&) = delete;

    // Creates the guide window on the plate's own resources, laid out with
    // the plate's guide type; 1.
    int Create(int32_t bar_layer, int32_t text_layer);
    void Destroy();
    void Open();
    void Close();
    void Update() override {}
    // The guide window, while open.
    void Draw() override;

    int32_t state = kGuidePlateNone;
    CGuideWindow* window = nullptr;
    WindowResources resources;
    int32_t guide_type = 0;
};
