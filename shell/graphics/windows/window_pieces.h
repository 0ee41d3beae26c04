// The pieces of the window image "DATA/WINDOW/WINDOW.AIM" the widgets draw,
// as source rectangles (right and bottom exclusive).
#pragma once
#include <cstdint>

#include "shell/graphics/windows/widget.h"

constexpr int32_t kWindowPieces = 24;

// Entries 0-23 of the window image's piece table.
const TexRect& window_piece(int32_t index);

enum WindowPiece : int32_t {
    kPieceTitlePlate = 3,
    kPieceItemLeft = 4,           // 4, 5, 6: item bar left, middle, right
    kPieceItemSelectedLeft = 7,   // 7, 8, 9: the selected item's bar
    kPieceFrameTopLeft = 10,
    kPieceFrameBottomRight = 11,
    kPieceFrameBottomLeft = 12,
    kPieceFrameTopRight = 13,
    kPieceGuideLeft = 14,         // 14, 15, 16: guide bar left, middle, right
    kPieceGaugeFill = 17,
    kPieceGaugeFrame = 18,
    kPieceTitlePlate3 = 20,       // the plate of title 3
    kPieceItemStyle1Left = 21,    // 21, 22, 23: item bar of style 1
};

// The popup frame's corners in the same image.
constexpr TexRect kPopupTopLeft{0, 212, 18, 226};
constexpr TexRect kPopupBottomRight{18, 212, 36, 226};
constexpr TexRect kPopupBottomLeft{0, 226, 18, 284};
constexpr TexRect kPopupTopRight{18, 226, 36, 284};

// Message slots of the menus.
constexpr int32_t kMesMenu = 0, kMesControls = 1, kMesSave = 2, kMesSaveRotated = 3;
