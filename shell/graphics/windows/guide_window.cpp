/*
 * Draws a button-guide bar: three window-image pieces, a row of button icons and their captions.
 * SetGuide looks a type up in a table, adapts the entry for a rotated display and stores the
 * result as cells and captions. Draw then emits them all through one sprite group, so a single
 * group move places the whole bar. The resources and bar_layer need to be set before SetGuide,
 * which reads both.
 */
#include "shell/graphics/windows/guide_window.h"

#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {

struct GuideIcon {
    int32_t icon, x;
};
struct GuideText {
    int32_t slot, message, x;
};
// The two counts say how many of the four entries are in use; the rest are zero-filled.
struct GuideLayout {
    int32_t icons;
    GuideIcon icon[4];
    int32_t texts;
    GuideText text[4];
};

// Layouts of types 1-19 on the normal display.
constexpr GuideLayout kNormal[kGuideTypes] = {
    {1, {{2, 210}}, 1, {{0, 14, 234}}},
    {1, {{1, 210}}, 1, {{0, 15, 234}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 14, 154}, {0, 15, 314}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 81, 154}, {0, 15, 314}}},
    {3, {{2, 20}, {3, 130}, {0, 280}}, 3, {{0, 14, 40}, {0, 16, 160}, {0, 15, 300}}},
    {4, {{2, 20}, {1, 130}, {3, 230}, {5, 334}}, 4, {{0, 14, 40}, {0, 118, 150}, {0, 53, 250}, {0, 54, 360}}},
    {3, {{2, 20}, {1, 130}, {3, 230}}, 3, {{0, 14, 40}, {0, 118, 150}, {0, 53, 250}}},
    {1, {{1, 210}}, 1, {{0, 118, 234}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 14, 154}, {0, 118, 314}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 119, 154}, {0, 118, 314}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 120, 154}, {0, 118, 314}}},
    {4, {{2, 20}, {3, 130}, {0, 230}, {1, 334}}, 4, {{0, 120, 40}, {0, 121, 150}, {0, 123, 250}, {0, 118, 360}}},
    {4, {{2, 20}, {3, 130}, {0, 230}, {1, 334}}, 4, {{0, 120, 40}, {0, 122, 150}, {0, 123, 250}, {0, 118, 360}}},
    {2, {{2, 130}, {1, 290}}, 2, {{0, 14, 154}, {0, 118, 314}}},
    {1, {{2, 210}}, 1, {{1, 30, 234}}},
    {1, {{2, 210}}, 1, {{0, 13, 234}}},
    {1, {{2, 120}}, 1, {{0, 33, 144}}},
    {1, {{2, 60}}, 1, {{0, 34, 84}}},
    {1, {{2, 120}}, 1, {{0, 35, 144}}},
};

// The rotated display's form: the normal layout with one- and two-button bars
// moved to the shorter bar (types that keep their layout are unchanged).
GuideLayout rotated_layout(int32_t type, bool stick) {
    // Works on a copy because the table is constant; type must be 1 to kGuideTypes, which SetGuide
    // checks before calling.
    GuideLayout l = kNormal[type - 1];
    switch (type) {
        case 1:
        case 2:
        case 8:
        case 15:
        case 16:
            l.icon[0].x = 106;
            l.text[0].x = 130;
            // Icon 9 is 20 pixels wide, so from 86 it ends at 106, where the button icon begins.
            if (type == 1 && stick) l.icons = 2, l.icon[1] = {9, 86};
            break;
        case 3:
            if (stick) {
                l.icons = 4;
                // Each added icon ends where its button begins: 18 + 20 = 38 and 148 + 20 = 168.
                // The captions stay at two.
                l.icon[0] = {2, 38}, l.icon[1] = {1, 168}, l.icon[2] = {9, 18}, l.icon[3] = {8, 148};
                l.text[0].x = 62, l.text[1].x = 192;
                break;
            }
            [[fallthrough]];
        case 4:
        case 9:
        case 10:
        case 11:
        case 14:
            l.icon[0].x = 60, l.icon[1].x = 150;
            l.text[0].x = 84, l.text[1].x = 174;
            break;
        default:
            break;
    }
    return l;
}

// The stick-direction option of the local player, which adds direction icons.
bool stick_option() {
    CSharedRef<CSystemData> sd;
    return settings_stick_option(sd->localPlayer) == 1;
}

}  // namespace

CGuideWindow::CGuideWindow() {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    // This group is the window's own, separate from resources->group, and the destructor releases
    // it.
    group = sm->CreateGroup();
    CSharedInstance<CSpriteMng>::Release();
}

CGuideWindow::~CGuideWindow() {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    if (group >= 0) sm->ReleaseGroup(group);
    CSharedInstance<CSpriteMng>::Release();
}

void CGuideWindow::SetButton(int32_t i, int32_t slot, int32_t message, int32_t x, int32_t y) {
    if (i < 0 || i >= kGuideCaptions) return;
    // SetGuide clears the used flags, so a caption set by hand must come after it.
    captions[i] = GuideCaption{1, x, y, slot, message};
}

void CGuideWindow::SetGuide(int32_t type) {
    // A new type may have fewer captions: going from type 6 to type 1 would otherwise leave three
    // old ones showing.
    for (GuideCaption& c : captions) c.used = 0;
    guide_type = type;
    cells.layer = bar_layer;
    if (type == 0) {
        cells.Clear();
    } else if (type >= 1 && type <= kGuideTypes) {
        // The rotation is sampled here for the layout but again in Draw for the bar, so a change
        // of rotation needs another SetGuide. Without resources the normal layout is used.
        const bool rotated = resources != nullptr && resources->rotated != 0;
        const GuideLayout l = rotated ? rotated_layout(type, stick_option()) : kNormal[type - 1];
        cells.Resize(l.icons);
        for (int32_t i = 0; i < l.icons; ++i) {
            cells.SetCell(i, l.icon[i].icon);
            cells.SetPosition(i, l.icon[i].x, 5);
        }
        for (int32_t i = 0; i < l.texts; ++i) SetButton(i, l.text[i].slot, l.text[i].message, l.text[i].x, 5);
    }
    cells.SetGroup(group);
}

void CGuideWindow::Draw() {
    if (resources == nullptr) return;
    cells.resources = resources;
    const bool rot = resources->rotated != 0;
    // The bar is 24 thick, so 248 + 24 = 272 puts it on the bottom edge; rotated, 456 + 24 = 480
    // spans the long side.
    widget_group_move(group, rot ? -456.0f : 0.0f, rot ? 0.0f : 248.0f);
    {
        const int32_t t = resources->window_texture;
        const TexRect& left = window_piece(kPieceGuideLeft);
        const TexRect& middle = window_piece(kPieceGuideLeft + 1);
        const TexRect& right = window_piece(kPieceGuideLeft + 2);
        // With two 24-pixel ends the bar spans the display: 432 + 48 = 480, or 224 + 48 = 272 when
        // rotated.
        const int32_t mid = rot ? 224 : 432;
        CRecordRun run;
        run.Tex(t, group, 0, 0, 24, 24, left, rot);
        run.Tex(t, group, 24, 0, mid, 24, middle, rot);
        run.Tex(t, group, 24 + mid, 0, 24, 24, right, rot);
        run.Finish(bar_layer);
    }
    cells.Draw();
    CSharedRef<CMessageManager> mm;
    // The message manager is shared, so its display and scale modes are set here rather than
    // relied on from earlier users.
    mm->display_mode = rot ? kMesDisplayRotated : kMesDisplayNormal;
    mm->SetScaleMode(0);
    for (const GuideCaption& c : captions)
        if (c.used) mm->DrawAligned(c.message_slot, c.message, c.x, c.y, text_layer, 0xFF000000, group, 0);
}
