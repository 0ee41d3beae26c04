// The base of the menus' drawable objects: the window resources a widget
// draws with, the widget itself, and the record writer every widget uses.
//
// Widgets place their records in unrotated screen coordinates (pixels of the
// 480 x 272 screen). On the rotated display (the resources' rotated flag 1)
// a record's corner is its unrotated top-left plus its height turned by
// rotate_point_90, its width and height swap and its uv flags get the quarter
// turn; texture coordinates stay those of the unrotated image.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/graphics/sprites/sprite_manager.h"

struct WindowResources {
    int32_t window_texture = -1;   // slot of WINDOW.AIM (2), -1 when not loaded
    int32_t button_texture = -1;   // slot of B_PSPBUTTON.AIM (3)
    int32_t caption_texture = -1;  // slot of KYARAMOJI.AIM (4)
    int32_t group = -1;            // sprite offset group lent to the widgets
    int32_t rotated = 0;           // 1 on the rotated display
};

class CWidget {
public:
    virtual void Draw() {}
    virtual ~CWidget() = default;

    // Set when the widget is registered; without resources it draws nothing.
    WindowResources* resources = nullptr;
};

// A source rectangle of an image: u0, v0 (top-left) to u1, v1 (exclusive).
struct TexRect {
    int32_t u0, v0, u1, v1;
    int32_t width() const { return u1 - u0; }
    int32_t height() const { return v1 - v0; }
};

// One run of records in the sprite manager's buffer: records are appended
// while there is room and linked into a layer by Finish (a run never
// finished is dropped).
class CRecordRun {
public:
    CRecordRun();
    ~CRecordRun();
    CRecordRun(const CRecordRun&) = delete;
    CRecordRun& operator=(const CRecordRun&) = delete;

    // A textured rectangle with the widgets' defaults (no palette, z 0,
    // alpha blend, modulate, linear filters, alpha test always, white).
    // Null when the buffer is full.
    SprRectTex* Tex(int32_t texture, int32_t group, int32_t x, int32_t y, int32_t w, int32_t h, const TexRect& src,
                    bool rotated);
    // A flat rectangle with the same defaults.
    SprRectFlat* Flat(int32_t group, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, bool rotated);
    // Links the records written so far as one run on the layer.
    void Finish(int32_t layer);
    int32_t Count() const { return count_; }
    CSpriteMng* Sprites() { return sprites_; }

private:
    void* Next(size_t size);

    CSpriteMng* sprites_;
    uint8_t* start_;
    uint8_t* cursor_;
    size_t room_;
    int32_t count_ = 0;
    bool finished_ = false;
};

// Moves an offset group of the sprite manager (nothing for an invalid group).
void widget_group_move(int32_t group, float x, float y);
