// The module's aligned message draw, in place of the shell's
// CMessageManager::DrawAligned: the message fonts only, no system-font line
// standing in for a placeholder.
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/font_metrics.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/platform/debug_print.h"

// Each line starts at x (left, 0), half its width left of x (centred, 1) or its
// width left of x (right, 2); a new line returns there one line height lower.
void CMessageManager::DrawAligned(int32_t slot, int32_t message, int32_t x, int32_t y, int32_t layer,
                                  uint32_t colour, int32_t group, int32_t alignment) {
    debug_check(display_mode != kMesDisplayUnset, "CMessageManager::Draw() _displaymode Error!!");
    const uint16_t* c = Codes(slot, message);
    if (c == nullptr || *c == kMesEnd) return;
    const int32_t line_height = LineHeight();
    int32_t px = x, py = y, line = 1, n = 0, room = 0;
    SprRectTex* records = Cursor(&room);
    auto start_line = [&] {
        int32_t w = 0;
        Measure(slot, message, &w, nullptr, line);
        px = alignment == 1 ? x - w / 2 : alignment == 2 ? x - w : x;
    };
    start_line();
    while (*c != kMesEnd) {
        const uint16_t code = *c++;
        if (code == kMesNewLine) {
            py += line_height;
            ++line;
            start_line();
            continue;
        }
        if (code == kMesSpace) {
            px += SpaceAdvance();
            continue;
        }
        const int32_t page = code >> 8, cell = code & 0xFF;
        if (font_glyph_metrics(page, cell) == nullptr) continue;  // no such font page
        if (n >= room) break;
        px += EmitGlyph(&records[n++], page, cell, group, px, py, colour);
    }
    sprites_->SetPrimBuffer(&layer, records + n, n);
}
