/*
 * Draws the small parts of the lobby's windows and fits text into them. Captions, bars and name
 * plates each turn their position into texture rectangles, collect these in a CRecordRun and hand
 * the run to a layer with Finish. Captions share one static texture slot and name plates another,
 * each reset when the last live object goes. They must be set up before they are drawn, since Draw
 * shows nothing while the slot is -1. The nickname cutter returns a shared buffer that its next
 * call overwrites.
 */
#include "shell/wireless/lobby_widgets.h"

#include <cstring>

#include "console/text/charconv.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/system_font.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"

// Indexed by caption kind. Set also uses the kind as the row in the texture, so the order here
// must match the picture.
const int32_t lobby_caption_widths[kLobbyCaptionKinds] = {100, 70, 62, 46, 77, 68, 43, 76, 62, 44,
                                                          18,  24, 36, 40, 24, 20, 24, 20, 128};

// Each variant lists its left end, middle and right end, in the order Draw uses them.
const LobbyBarPiece lobby_bar_pieces[kLobbyBarVariants][3] = {
    {{12, 12, 164, 104}, {12, 12, 176, 104}, {12, 12, 188, 104}},
    {{12, 12, 200, 104}, {12, 12, 212, 104}, {12, 12, 224, 104}},
    {{12, 12, 164, 116}, {12, 12, 176, 116}, {12, 12, 188, 116}},
    {{12, 12, 200, 116}, {12, 12, 212, 116}, {12, 12, 224, 116}},
    {{14, 14, 164, 128}, {14, 14, 176, 128}, {14, 14, 188, 128}},
};

// ---- Caption items ---------------------------------------------------------

int32_t CLobbyListItem::live_count = 0;
// Stays -1 until the first Set, which keeps Draw from using a texture too early.
int32_t CLobbyListItem::caption_slot = -1;

CLobbyListItem::CLobbyListItem() { ++live_count; }

CLobbyListItem::~CLobbyListItem() {
    // The fixed caption texture stays loaded; only the slot variable goes.
    if (--live_count == 0) caption_slot = -1;
}

// Centres the caption on cx. Kind 3, for example, is 46 wide and starts at row 30 of the texture;
// with cx 240, x becomes 240 - 23 = 217. An unknown kind gets width 0.
void CLobbyListItem::Set(int32_t kind, int32_t layer_, int32_t cx, int32_t y_) {
    caption_slot = kTexComMoji;
    width = kind >= 0 && kind < kLobbyCaptionKinds ? lobby_caption_widths[kind] : 0;
    height = 10;
    u = 0;
    v = kind * 10;
    visible = 1;
    x = cx - width / 2;
    y = y_;
    layer = layer_;
}

void CLobbyListItem::Draw() const {
    if (!visible || caption_slot < 0) return;
    CRecordRun run;
    run.Tex(caption_slot, -1, x, y, width, height, TexRect{u, v, u + width, v + height}, false);
    run.Finish(layer);
}

// ---- Row bars ----------------------------------------------------------------

CLobbyBar::CLobbyBar(int32_t layer_, int32_t x_, int32_t y_, int32_t width_, int32_t variant_)
    : x(x_), y(y_), width(width_), layer(layer_), variant(variant_) {
    // The two ends take 24 of the width, so only a larger value leaves room for a middle. The
    // message is all that happens; the bar is still built.
    if (width <= 24) debug_printf("error");
}

// Variant -1 follows the selection: look 1 when selected, otherwise 0. The ends keep their size
// and the middle is stretched: at x 10 and width 100 the parts start at 10, 22 and 98, and the
// middle is 76 wide.
void CLobbyBar::Draw() {
    int32_t look = variant;
    if (look == -1) look = selected ? 1 : 0;
    if (look < 0 || look >= kLobbyBarVariants) return;
    const LobbyBarPiece* p = lobby_bar_pieces[look];
    auto src = [](const LobbyBarPiece& q) { return TexRect{q.u, q.v, q.u + q.w, q.v + q.h}; };
    CRecordRun run;
    run.Tex(kTexWindow, -1, x, y, 12, 12, src(p[0]), false);
    run.Tex(kTexWindow, -1, x + 12, y, width - 24, 12, src(p[1]), false);
    run.Tex(kTexWindow, -1, x + width - 12, y, 12, 12, src(p[2]), false);
    run.Finish(layer);
}

// ---- Name plate ----------------------------------------------------------------

int32_t CLobbyNamePlate::live_count = 0;
int32_t CLobbyNamePlate::texture_slot = -1;

CLobbyNamePlate::CLobbyNamePlate() { ++live_count; }

CLobbyNamePlate::~CLobbyNamePlate() {
    if (--live_count == 0) ReleaseTexture();
}

void CLobbyNamePlate::ReleaseTexture() {
    if (texture_slot >= 0) {
        CSharedRef<CTextureMng> tm;
        tm->Release(texture_slot);
    }
    // Back to -1, so that a later Setup loads the picture again.
    texture_slot = -1;
}

void CLobbyNamePlate::Setup(int32_t layer_, int32_t window_x, int32_t window_y, int32_t window_height_) {
    CSharedRef<CTextureMng> tm;
    // A picture that failed to load is tried again by the next plate.
    if (texture_slot < 0) texture_slot = tm->Load(kLobbyNamePlatePicture);
    // Zeroed first, so that after a failed load y is still defined and Draw skips the plate.
    width = height = 0;
    if (texture_slot >= 0) tm->GetImageSize(texture_slot, &width, &height);
    layer = layer_;
    window_height = window_height_;
    x = window_x + 12;
    // Centres the plate on the window's bottom edge. With window_y 40, window height 100 and a
    // picture 20 high, y is 130 and the plate straddles the edge at 140.
    y = window_y + window_height_ - height / 2;
}

void CLobbyNamePlate::Draw() const {
    if (texture_slot < 0 || width <= 0 || height <= 0) return;
    CRecordRun run;
    run.Tex(texture_slot, -1, x, y, width, height, TexRect{0, 0, width, height}, false);
    run.Finish(layer);
}

// ---- Yes/no pair -------------------------------------------------------------------

CLobbyYesNo::CLobbyYesNo() = default;

// The two looks of each word share one position, 22 to either side of 240. Set makes all four
// items visible, so the lit ones are hidden again afterwards.
void CLobbyYesNo::Set(int32_t layer, int32_t y) {
    yes.Set(kLobbyCaptionYes, layer, 218, y);
    yes_lit.Set(kLobbyCaptionYesLit, layer, 218, y);
    no.Set(kLobbyCaptionNo, layer, 262, y);
    no_lit.Set(kLobbyCaptionNoLit, layer, 262, y);
    yes.visible = 1;
    no.visible = 1;
    yes_lit.visible = 0;
    no_lit.visible = 0;
}

// Keeps exactly one look of each word visible: 0 shows yes with no_lit, any other value yes_lit
// with no.
void CLobbyYesNo::Select(int32_t n) {
    shown = n != 0 ? 1 : 0;
    yes.visible = n == 0 ? 1 : 0;
    yes_lit.visible = n != 0 ? 1 : 0;
    no.visible = n != 0 ? 1 : 0;
    no_lit.visible = n == 0 ? 1 : 0;
}

void CLobbyYesNo::Draw() const {
    yes.Draw();
    yes_lit.Draw();
    no.Draw();
    no_lit.Draw();
}

// ---- Nickname cutter -------------------------------------------------------------

namespace {
// One buffer for all callers: use or copy a result before asking for the next name.
uint16_t g_cut_nickname[kLobbyNicknameUnits];
}

const uint16_t* lobby_fit_nickname_with(const char* nickname, const std::function<int32_t(uint16_t)>& advance) {
    // The name comes from a peer or the system parameters: read it only within
    // its 128-byte record, whether or not it is terminated. The conversion
    // keeps room for the three dots and always terminates.
    const size_t bytes = nickname != nullptr ? strnlen(nickname, kLobbyNicknameBytes) : 0;
    const console::ConvResult r =
        console::utf8_to_utf16(nickname != nullptr ? nickname : "", bytes, g_cut_nickname, kLobbyNicknameUnits - 3);
    const size_t n = r.units;
    int32_t sum = 0;
    for (size_t i = 0; i < n; ++i) {
        // For a surrogate pair only the first half is measured; the second is skipped below.
        sum += advance(g_cut_nickname[i]);
        // A surrogate pair is one character: its second half stays with it.
        const bool pair = g_cut_nickname[i] >= 0xD800 && g_cut_nickname[i] <= 0xDBFF && i + 1 < n &&
                          g_cut_nickname[i + 1] >= 0xDC00 && g_cut_nickname[i + 1] <= 0xDFFF;
        if (pair) ++i;
        // Tested after the character is added, so the one that reaches the limit is kept and the
        // dots follow it. A name that reaches the limit with its last character gets dots too.
        if (sum >= kLobbyNicknameLimit) {
            g_cut_nickname[i + 1] = '.';
            g_cut_nickname[i + 2] = '.';
            g_cut_nickname[i + 3] = '.';
            g_cut_nickname[i + 4] = 0;
            return g_cut_nickname;
        }
    }
    g_cut_nickname[n] = 0;
    return g_cut_nickname;
}

const uint16_t* lobby_fit_nickname(const char* nickname) {
    CSharedRef<CSystemFont> font;
    // Measures with the system font at size 12, so the cut fits text drawn at that size.
    return lobby_fit_nickname_with(nickname, [&](uint16_t c) { return font->CharWidth(c, 12); });
}

// ---- Alignment -----------------------------------------------------------------

void align_in_box(LobbyPoint* out, int32_t mode, int32_t x, int32_t y, int32_t box_width, int32_t box_height,
                  int32_t width, int32_t height) {
    if (out == nullptr) return;
    // The low byte of mode places x and the next byte y: 1 is the near edge, 2 the centre, 3 the
    // far edge, and other values leave that coordinate as it was. Mode 0x0203 with x 10, box width
    // 100 and width 30 gives x 80; with y 20, box height 40 and height 10 it gives y 35.
    switch (mode & 0xFF) {
        case 1: out->x = x; break;
        case 2: out->x = x + (box_width >> 1) - (width >> 1); break;
        case 3: out->x = x + box_width - width; break;
        default: break;
    }
    switch ((mode >> 8) & 0xFF) {
        case 1: out->y = y; break;
        case 2: out->y = y + (box_height >> 1) - (height >> 1); break;
        case 3: out->y = y + box_height - height; break;
        default: break;
    }
}
