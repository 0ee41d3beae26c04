/*
 * Keeps an owned array of icon cells and turns the visible ones into textured rectangles within
 * one record run. Resize must come first, since the setters ignore an index outside the current
 * count, and it discards earlier cells with their positions.
 */
#include "shell/graphics/windows/cell_list.h"

CCellList::~CCellList() { Clear(); }

void CCellList::Resize(int32_t n) {
    Clear();
    if (n <= 0) return;
    cells = new Cell[static_cast<size_t>(n)];
    for (int32_t i = 0; i < n; ++i) cells[i].visible = 0;
    count = n;
}

void CCellList::SetCell(int32_t i, int32_t cell) {
    if (i < 0 || i >= count) return;
    cells[i].visible = 1;
    cells[i].cell = cell;
    cells[i].bright = 1;
}

void CCellList::SetPosition(int32_t i, int32_t x, int32_t y) {
    if (i < 0 || i >= count) return;
    cells[i].x = x;
    cells[i].y = y;
}

void CCellList::UseWindowGroup() {
    if (resources != nullptr) group = resources->group;
}

void CCellList::Clear() {
    delete[] cells;
    cells = nullptr;
    count = 0;
}

TexRect CCellList::IconRect(int32_t c) {
    // Icons 4 and 5 are 26 pixels wide, the others 20: icon 4 covers columns 80 to 106, icon 5 106
    // to 132, and icon 6 starts at 140.
    if (c <= 3) return {20 * c, 0, 20 * c + 20, 15};
    if (c <= 5) return {26 * c - 24, 0, 26 * c + 2, 15};
    return {20 * c + 20, 0, 20 * c + 40, 15};
}

void CCellList::Draw() {
    if (resources == nullptr) return;
    const bool rotated = resources->rotated != 0;
    CRecordRun run;
    for (int32_t i = 0; i < count; ++i) {
        const Cell& c = cells[i];
        if (!c.visible) continue;
        const TexRect src = IconRect(c.cell);
        const auto w = static_cast<int32_t>(static_cast<float>(src.width()) * scale);
        const auto h = static_cast<int32_t>(15.0f * scale);
        SprRectTex* r = run.Tex(resources->button_texture, group, c.x, c.y, w, h, src, rotated);
        if (r == nullptr) break;
        r->color = c.bright ? 0xFFFFFFFFu : 0x40FFFFFFu;
    }
    run.Finish(layer);
}
