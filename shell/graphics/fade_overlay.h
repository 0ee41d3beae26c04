// The screen overlay: one flat rectangle over everything else (sprite-manager
// layer 10) whose alpha moves linearly to a target over a number of frames,
// after a delay, to fade the screen to and from a colour. While the alpha
// moves, the effect volume and the music gain follow it, so the sound fades
// with the picture.
//
// The overlay and its alpha are two entries of one object list: the overlay
// (update and draw passes) first, the alpha (update pass, alive only while it
// is to move) second, so the alpha steps in the same pass that releases it.
// The frame presentation updates and draws the list every frame; the overlay
// exists from the graphics start-up to the graphics shutdown. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/platform/util/object_list.h"

constexpr int32_t kOverlayLayer = 10;

class CFadeOverlay : public CListObject {
public:
    CFadeOverlay() = default;
    ~CFadeOverlay() override;
    CFadeOverlay(const CFadeOverlay&) = delete;
    CFadeOverlay& operator=(const CFadeOverlay&) = delete;

    // Joins the list (the alpha behind the overlay, not alive), at rest at
    // alpha 0 with colour 0xFF000000, no delay and an empty rectangle.
    void Attach(CObjectList* list);
    // Leaves the list (the overlay and its alpha).
    void Detach();
    // The alpha moves to the colour's top byte over `frames` updates once
    // `delay` passes have gone; the colour's low 24 bits are the fade colour.
    // A delay below 1 counts as 1 (the movement starts in the next pass).
    // Frames below 1 are refused by the alpha: nothing moves.
    void StartFade(int32_t delay, uint32_t argb, int32_t frames);

    void Update() override;
    void Draw() override;

    int32_t x = 0, y = 0, width = 0, height = 0;
    CObjectList* list = nullptr;
    CLinear<int32_t> alpha;
    uint32_t colour = 0;  // RGB of the fade colour (red lowest)
    int32_t delay = 0;
};

// The overlay's list and object (created by overlay_init; the list outlives
// overlay_shutdown). Null before overlay_init and after overlay_shutdown.
CFadeOverlay* overlay_object();

// What the frame presentation calls: the graphics start-up creates the list
// and the overlay, the shutdown deletes the overlay, every frame updates and
// draws the list, and the overlay covers the layout rectangle of the frame.
void overlay_init();
void overlay_shutdown();
void overlay_update();
void overlay_draw();
void overlay_set_rect(int32_t x, int32_t y, int32_t w, int32_t h);
void overlay_start_fade(int32_t delay, uint32_t argb, int32_t frames);
// The colour and its alpha hold from the next update pass.
void overlay_set_colour(uint32_t argb);
// Non-zero while the alpha has frames left (0 without an overlay).
int32_t overlay_is_fading();
