// The message manager's drawing: messages with wrapping or alignment, ASCII
// strings with a proportional or fixed pitch, and ASCII strings turned by an
// angle. Every call writes its records straight into the sprite manager's
// buffer and links them as one run; a call stops at the buffer's end rather
// than write past it.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/graphics/text/font_metrics.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/replaceable.h"

namespace {

// The corners run upper left, upper right, lower left, lower right, the same order in which
// DrawFormatRotated fills its vertices. The extent is the glyph's unscaled size, not the whole
// cell, so the empty rest of the cell is left out.
void cell_uv(int32_t cell, const GlyphMetric& g, SprUv uv[4]) {
    const auto tu = static_cast<uint16_t>((cell % kFontCellsPerRow) * kFontCellSize);
    const auto tv = static_cast<uint16_t>((cell / kFontCellsPerRow) * kFontCellSize);
    const auto w = static_cast<uint16_t>(g.width), h = static_cast<uint16_t>(g.height);
    uv[0] = {tu, tv};
    uv[1] = {static_cast<uint16_t>(tu + w), tv};
    uv[2] = {tu, static_cast<uint16_t>(tv + h)};
    uv[3] = {static_cast<uint16_t>(tu + w), static_cast<uint16_t>(tv + h)};
}

// The lower bound is exclusive, which sends the space to the callers' advance-only branch.
bool is_glyph_char(int ch) { return ch > kFontFirstChar && ch <= kFontLastChar; }

constexpr uint16_t kCodeOpen = '[' - 31, kCodeClose = ']' - 31;

}  // namespace

// Callers write from this cursor on and hand the end of their records to SetPrimBuffer afterwards.
// The room is counted in whole SprRectTex records, so code that writes another record type must
// work out its own.
SprRectTex* CMessageManager::Cursor(int32_t* room) {
    *room = static_cast<int32_t>(sprites_->PrimRoom() / sizeof(SprRectTex));
    return static_cast<SprRectTex*>(sprites_->GetPrimCursor());
}

// The metrics pointer is used without a test, so callers must have looked up the page and cell
// before, or use a known cell of page 0. The scaled width is returned in every display mode, so
// layout goes on alike even when the record stays empty.
int32_t CMessageManager::EmitGlyph(SprRectTex* record, int32_t page, int32_t cell, int32_t group, int32_t x,
                                   int32_t y, uint32_t colour) const {
    const GlyphMetric& g = *font_glyph_metrics(page, cell);
    SprRectTex r{};
    r.head = spr_header(kSprRectTex, page);
    r.head.group = group;
    r.color = colour;
    cell_uv(cell, g, r.uv);
    const auto sw = static_cast<int32_t>(static_cast<float>(g.width) * scale_);
    const auto sh = static_cast<int32_t>(static_cast<float>(g.height) * scale_);
    if (display_mode == kMesDisplayNormal) {
        r.x = x, r.y = y, r.w = sw, r.h = sh;
    } else if (display_mode == kMesDisplayRotated) {
        // After a quarter turn to the right the glyph's lower-left corner is the upper-left one,
        // so that is the point to turn, and width and height change places. A 10 x 16 glyph at
        // scale 1 becomes a record 16 wide and 10 high.
        int32_t px = x, py = static_cast<int32_t>(static_cast<float>(y) + static_cast<float>(g.height) * scale_);
        rotate_point_90(&px, &py);
        r.x = px, r.y = py, r.w = sh, r.h = sw;
        r.head.uv_flags |= kUvTurnRight;
    }
    // Without a display mode the record keeps no position and no size: it draws nothing.
    *record = r;
    return sw;
}

// Wraps between glyphs, not between words, once a line is wider than wrap, counted from x. With
// wrap 20 and glyphs 9 wide, two fit (18); the third would reach 27 and moves to the next line.
void CMessageManager::Draw(int32_t slot, int32_t message, int32_t x, int32_t y, int32_t wrap, int32_t layer,
                           uint32_t colour, int32_t group) {
    debug_check(display_mode != kMesDisplayUnset, "CMessageManager::Draw() _displaymode Error!!");
    const uint16_t* c = Codes(slot, message);
    if (c == nullptr || *c == kMesEnd) return;
    const int32_t line_height = LineHeight();
    int32_t px = x, py = y, line_width = 0, n = 0, room = 0;
    SprRectTex* records = Cursor(&room);
    auto new_line = [&] { px = x, py += line_height, line_width = 0; };
    while (*c != kMesEnd) {
        const uint16_t code = *c;
        if (code == kMesNewLine) {
            new_line();
            ++c;
            continue;
        }
        if (code == kMesSpace) {
            const int32_t a = SpaceAdvance();
            px += a, line_width += a;
            // A space that crosses the limit ends the line and is used up there, so the next line
            // does not begin with an indent.
            if (line_width > wrap) new_line();
            ++c;
            continue;
        }
        const int32_t page = code >> 8, cell = code & 0xFF;
        if (font_glyph_metrics(page, cell) == nullptr) {  // no such font page: nothing to draw
            ++c;
            continue;
        }
        // A full buffer ends the loop but not the call: the records written so far are still
        // linked below.
        if (n >= room) break;
        const int32_t before = line_width;
        const int32_t a = EmitGlyph(&records[n], page, cell, group, px, py, colour);
        px += a, line_width += a;
        // Neither n nor c has moved, so the next pass overwrites this record at the new position.
        // Without the test for before > 0, a glyph wider than wrap would be retried at the start
        // of a line for ever.
        if (line_width > wrap && before > 0) {  // try the glyph again at the start of the next line
            new_line();
            continue;
        }
        ++n, ++c;
        // A glyph wider than the wrap width on its own keeps a line to itself.
        if (line_width > wrap) new_line();
    }
    sprites_->SetPrimBuffer(&layer, records + n, n);
}

SHELL_REPLACEABLE void CMessageManager::DrawAligned(int32_t slot, int32_t message, int32_t x, int32_t y, int32_t layer,
                                  uint32_t colour, int32_t group, int32_t alignment) {
    debug_check(display_mode != kMesDisplayUnset, "CMessageManager::Draw() _displaymode Error!!");
    const uint16_t* c = Codes(slot, message);
    if (c == nullptr || *c == kMesEnd) return;
    const int32_t line_height = LineHeight();
    int32_t px = x, py = y, line = 1, n = 0, room = 0;
    bool placeholder = false;
    SprRectTex* records = Cursor(&room);
    // Reads the captured line number to measure the line, so the caller must raise line and step
    // past the new-line code before calling it.
    auto start_line = [&](const uint16_t* at) {
        int32_t w = 0;
        Measure(slot, message, &w, nullptr, line);
        // The placeholder is recognised at the very start of a line only. Measure has counted its
        // characters as ordinary glyphs, so their width is exchanged for the text object's: a line
        // of 120 with a placeholder of 70 and a name of 50 is placed as 100 wide.
        placeholder = text_ != nullptr && HasPlaceholder(at, kMesPlaceholder);
        if (placeholder) w += text_->FontWidth() - AsciiWidth(kMesPlaceholder);
        px = alignment == 1 ? x - w / 2 : alignment == 2 ? x - w : x;
    };
    start_line(c);
    while (*c != kMesEnd) {
        const uint16_t code = *c;
        if (code == kMesNewLine) {
            py += line_height;
            ++line, ++c;
            start_line(c);
            continue;
        }
        if (code == kMesSpace) {
            px += SpaceAdvance();
            ++c;
            continue;
        }
        if (placeholder && code == kCodeOpen) {
            // The search for the closing bracket stays within the line. If the message ends first,
            // nothing is replaced and the bracket is drawn as an ordinary glyph.
            const uint16_t* e = c + 1;
            while (*e != kMesEnd && *e != kMesNewLine && *e != kCodeClose) ++e;
            if (*e != kMesEnd) {  // the bracketed part stands for the text object
                text_->SetPosition(px, py);
                px += text_->ScaledWidth();
                // A new-line code that stopped the search is left in place, so that the main loop
                // still moves down and aligns the next line.
                c = *e == kMesNewLine ? e : e + 1;
                continue;
            }
        }
        const int32_t page = code >> 8, cell = code & 0xFF;
        if (font_glyph_metrics(page, cell) == nullptr) {
            ++c;
            continue;
        }
        if (n >= room) break;
        px += EmitGlyph(&records[n++], page, cell, group, px, py, colour);
        ++c;
    }
    sprites_->SetPrimBuffer(&layer, records + n, n);
    // This must follow SetPrimBuffer: the text object writes its own run into the same buffer, and
    // would otherwise start at the cursor where this call's records lie.
    if (text_ != nullptr) text_->Draw();
}

// Shared by DrawFormat and DrawCells, always on font page 0. In ASCII text 'A' (65) is cell 34; in
// cell text byte 65 is cell 64. Cell texts count from 1 because a zero byte ends the string, so
// byte 1 reaches cell 0.
void CMessageManager::DrawAscii(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour,
                                const char* text, bool cells) {
    int32_t n = 0, room = 0;
    SprRectTex* records = Cursor(&room);
    for (const char* p = text; *p != '\0'; ++p) {
        const int b = static_cast<unsigned char>(*p);
        // Cell texts take every byte as a cell; ASCII texts have glyphs for
        // 33-126 only, and any other byte moves on as a space does.
        const int32_t cell = cells ? b - 1 : b - 31;
        if (!cells && !is_glyph_char(b)) {
            x += pitch != 0 ? pitch : SpaceAdvance();
            continue;
        }
        if (n >= room) break;
        if (pitch != 0) {
            // With a fixed pitch the glyph is centred in its column: 7 pixels in a pitch of 12
            // start 2 pixels in. The pen moves by the pitch whatever the glyph's width, which
            // keeps columns of figures in line.
            const auto w = static_cast<int32_t>(static_cast<float>(kFontPage0[static_cast<size_t>(cell)].width) * scale_);
            EmitGlyph(&records[n++], 0, cell, -1, x + (pitch - w) / 2, y, colour);
            x += pitch;
        } else {
            x += EmitGlyph(&records[n++], 0, cell, -1, x, y, colour);
        }
    }
    sprites_->SetPrimBuffer(&layer, records + n, n);
}

void CMessageManager::DrawFormat(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour,
                                 const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawAscii(x, y, pitch, layer, colour, text, false);
}

// The formatted bytes are cell numbers plus 1, so a %c argument of 1 draws cell 0, while an
// argument of 0 ends the text.
void CMessageManager::DrawCells(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour,
                                const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawAscii(x, y, pitch, layer, colour, text, true);
}

// Lays the string out flat, then turns every glyph corner about the middle of the whole string, so
// the text turns as one piece. It needs four-cornered records, since a turned glyph is no longer
// an upright rectangle.
void CMessageManager::DrawFormatRotated(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour,
                                        float degrees, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const bool rotated = display_mode == kMesDisplayRotated;
    const int32_t width = pitch != 0 ? static_cast<int32_t>(strlen(text)) * pitch : AsciiWidth(text);
    // The centre is fixed before the loop, because x serves as the pen there and moves with each
    // character.
    int32_t cx = x + width / 2;
    int32_t cy = static_cast<int32_t>(static_cast<float>(y) + 16.0f * scale_ * 0.5f);
    // The glyph corners below are turned for the rotated display as well, so the centre has to be
    // in the same coordinates before the angle is applied.
    if (rotated) rotate_point_90(&cx, &cy);
    const float a = degrees * 0.017453292f, cs = std::cos(a), sn = std::sin(a);
    // Cursor is not used here because it counts room in SprRectTex records, and these are
    // SprQuadTex.
    const auto room = static_cast<int32_t>(sprites_->PrimRoom() / sizeof(SprQuadTex));
    auto* records = static_cast<SprQuadTex*>(sprites_->GetPrimCursor());
    int32_t n = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const int ch = static_cast<unsigned char>(*p);
        if (!is_glyph_char(ch)) {
            x += pitch != 0 ? pitch : SpaceAdvance();
            continue;
        }
        if (n >= room) break;
        const int32_t cell = ch - 31;
        const GlyphMetric& g = kFontPage0[static_cast<size_t>(cell)];
        const auto sw = static_cast<int32_t>(static_cast<float>(g.width) * scale_);
        const auto sh = static_cast<int32_t>(static_cast<float>(g.height) * scale_);
        int32_t gx = x;
        if (pitch != 0) gx = x + (pitch - sw) / 2, x += pitch;
        else x += sw;  // along the text in both display modes
        float vx[4], vy[4];
        if (rotated) {
            // As in EmitGlyph, the lower-left corner is the one to turn, and the box built from it
            // is sh wide and sw high.
            int32_t px = gx, py = y + sh;
            rotate_point_90(&px, &py);
            const float fx = static_cast<float>(px), fy = static_cast<float>(py);
            vx[0] = fx, vy[0] = fy, vx[1] = fx + sh, vy[1] = fy, vx[2] = fx, vy[2] = fy + sw, vx[3] = fx + sh, vy[3] = fy + sw;
        } else {
            const float fx = static_cast<float>(gx), fy = static_cast<float>(y);
            vx[0] = fx, vy[0] = fy, vx[1] = fx + sw, vy[1] = fy, vx[2] = fx, vy[2] = fy + sh, vx[3] = fx + sw, vy[3] = fy + sh;
        }
        SprQuadTex q{};
        q.head = spr_header(kSprQuadTex, kTexFont0);
        q.head.group = -1;
        // The corners of the rotated display lie across the glyph, so its
        // texture is turned with them.
        if (rotated) q.head.uv_flags |= kUvTurnRight;
        q.color = colour;
        cell_uv(cell, g, q.uv);
        const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
        for (int k = 0; k < 4; ++k) {
            const float dx = vx[k] - fcx, dy = vy[k] - fcy;
            // With y growing downwards, a positive angle turns the text anticlockwise: at 90
            // degrees a corner 10 to the right of the centre lands 10 above it. The results are
            // cut to whole pixels.
            q.v[k] = {std::trunc(fcx + dx * cs + dy * sn), std::trunc(fcy - dx * sn + dy * cs), 0.0f};
        }
        records[n++] = q;
    }
    sprites_->SetPrimBuffer(&layer, records + n, n);
}
