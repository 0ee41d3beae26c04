/*
 * Builds the start-up tables, writes the title menu into the text map, and draws a tile map as a
 * grid of rotated quads. The tables take their contents from program_startup_data, with console
 * addresses turned into host long addresses on the way. For the plane, tile_plane_init prepares
 * the quads once; tile_plane_draw then loads the matrix, picks a window by angle, projects the
 * corners row by row and links the visible cells into the ordering table. The rotated_grid
 * functions do the same on one plane record kept here, so rotated_grid_init has to come before
 * rotated_grid_draw.
 */
#include "games/morevant/port/files/startup_tables.h"

#include <algorithm>
#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/program_entries.h"
#include "shell/platform/psx/geometry.h"
#include "shell/platform/psx/ot.h"

namespace morevant {

uint8_t long_address_block[kLongBlockEntries * 3];
uint16_t task_record_addresses[kTaskRecordAddresses];
uint8_t transfer_descriptor_tables[kTransferTablesBytes];
uint8_t* video_transfer_pointers[kVideoTransferPointers];
uint8_t small_counters[4];
uint8_t title_menu_flag = 0;
int8_t tile_plane_margins[32];

namespace {

// Zero until rotated_grid_init fills it; its null map makes a draw before that return without
// drawing.
TilePlane g_grid{};

constexpr uint32_t kVideoTransferOffsets[kVideoTransferPointers] = {0x1F0740, 0x1F0980, 0x1F0BC0, 0x1F0E00};
// Padded to kTitleMenuCells characters, since the writer indexes ten columns in each row without
// looking for the end of the string.
const char* const kTitleMenuText[kTitleMenuRows] = {"game start", "option    ", "exit      "};

// The title menu's cell (row, column) in work RAM $7F.
uint8_t* menu_cell(int row, int column) {
    // Two bytes a cell: row 1, column 2 lies at 0x9412 + 128 + 4 = 0x9496.
    return wram7f(kTitleMenuMap + kTitleMenuRowBytes * static_cast<uint32_t>(row) + 2u * static_cast<uint32_t>(column));
}

}  // namespace

uint32_t host_long_address(uint32_t console_address) {
    const auto bank = static_cast<uint8_t>(console_address >> 16);
    return long_address_of_offset(paged_offset(bank, console_address & 0xFFFF, 0));
}

void init_constant_tables() {
    const ProgramStartupData& data = program_startup_data();
    // Entries past the program's count stay zero.
    std::memset(long_address_block, 0, sizeof long_address_block);
    const int longs = std::clamp(data.long_block_count, 0, kLongBlockEntries);
    for (int i = 0; i < longs; ++i) wr24(long_address_block + 3 * i, host_long_address(data.long_block_sources[i]));
    // Runs from 0x0125 to 0x0245 for the seventh entry.
    for (int i = 0; i < kTaskRecordAddresses; ++i) task_record_addresses[i] = static_cast<uint16_t>(0x0125 + 48 * i);
    std::memset(transfer_descriptor_tables, 0, sizeof transfer_descriptor_tables);
    const uint32_t bytes = std::min(data.transfer_bytes, kTransferTablesBytes);
    if (data.transfer_template != nullptr && bytes > 0)
        std::memcpy(transfer_descriptor_tables, data.transfer_template, bytes);
    // Each relocation replaces a three-byte console address in place, so the template has to be
    // copied first. A second run starts from the template again and never converts an address that
    // is already converted.
    for (int i = 0; i < data.transfer_relocation_count; ++i) {
        const uint32_t at = data.transfer_relocations[i];
        // With 1024 bytes copied, 1021 is the last offset that holds a whole address.
        if (at + 3 > bytes) continue;  // a relocation past the tables changes nothing
        uint8_t* p = transfer_descriptor_tables + at;
        wr24(p, host_long_address(rd24(p)));
    }
    for (int i = 0; i < kVideoTransferPointers; ++i) video_transfer_pointers[i] = emu_at(kVideoTransferOffsets[i]);
    const uint8_t counters[4] = {0, 0, 10, 10};
    std::memcpy(small_counters, counters, sizeof small_counters);
}

void write_title_menu_text() {
    if (title_menu_flag != 0) {
        // The area is blanked first because the letter pass skips spaces; without this, old tiles
        // would remain behind the shorter words.
        for (int row = 0; row < kTitleMenuRows; ++row)
            for (int column = 0; column < kTitleMenuCells; ++column) *menu_cell(row, column) = kBlankTile;
        for (int row = 0; row < kTitleMenuRows; ++row)
            for (int column = 0; column < kTitleMenuCells; ++column) {
                // 'a' (97) becomes tile 10 and 't' (116) becomes tile 29. The formula fits
                // lower-case letters, so the menu text keeps to them.
                const char ch = kTitleMenuText[row][column];
                if (ch != ' ') *menu_cell(row, column) = static_cast<uint8_t>(ch - 87);
            }
        // Raised after the cells are written, so the upload it asks for finds the finished rows.
        ++*wram7e(kTextMapUploadRequest);
        return;
    }
    const uint8_t* rows = program_startup_data().title_menu_rows;
    if (rows == nullptr) return;
    for (int row = 0; row < kTitleMenuRows; ++row)
        for (int column = 0; column < kTitleMenuCells; ++column)
            *menu_cell(row, column) = rows[row * kTitleMenuCells + column];
    ++*wram7e(kTextMapUploadRequest);
}

// `quads` must hold columns x rows entries. Colour, page and palette are set here and left alone
// by tile_plane_draw, which rewrites positions and texture coordinates; changing a plane's tpage
// or clut later does not reach its quads.
void tile_grid_init(PsxPolyFT4* quads, int columns, int rows, uint16_t tpage, uint16_t clut) {
    if (quads == nullptr || columns <= 0 || rows <= 0) return;
    for (int i = 0; i < columns * rows; ++i) {
        PsxPolyFT4& q = quads[i];
        psx_prim_init_poly_ft4(&q);
        q.r = q.g = q.b = 120;
        q.u0 = 0, q.v0 = 0;
        q.u1 = 0, q.v1 = 7;
        q.u2 = 7, q.v2 = 0;
        q.u3 = 7, q.v3 = 7;
        q.tpage = tpage;
        q.clut = clut;
    }
}

// The plane does not keep `quads`; the caller passes the same array to tile_plane_draw, with the
// column count given here, as that count is the stride.
void tile_plane_init(TilePlane* plane, PsxPolyFT4* quads, const uint8_t* map, int16_t width, int16_t height,
                     int16_t columns, int16_t rows, uint16_t tpage, uint16_t clut, const uint8_t* layer_flags) {
    *plane = TilePlane{};
    plane->map = map;
    plane->width = width, plane->height = height;
    plane->columns = columns, plane->rows = rows;
    plane->tpage = tpage, plane->clut = clut;
    plane->angle = 0;
    plane->translation[0] = plane->translation[1] = 0;
    plane->translation[2] = 512;
    plane->layer_flags = layer_flags;
    tile_grid_init(quads, columns, rows, tpage, clut);
}

// Scroll -13 gives cell -1 and pixel -5. Only the x cell wraps at 128 (1030 gives cell 0, pixel
// 6); the y cell stays unwrapped because the draw clamps rows at the map's edges.
PlaneScroll tile_plane_scroll(int32_t scroll_x, int32_t scroll_y) {
    // Division and remainder round towards zero, so both parts keep the sign.
    return {(scroll_x / 8) % kTilePlaneMapSize, scroll_y / 8, scroll_x % 8, scroll_y % 8};
}

// Ends are exclusive. At angle 0 a grid of 41 x 38 gives columns 2 to 38 and rows 8 to 32. Exact
// quarter turns get their own narrow windows; another angle takes nearly the whole grid, less the
// margins, and leaves it to the cull test to drop cells.
PlaneWindow tile_plane_window(const TilePlane& p) {
    const int32_t c = p.columns, r = p.rows;
    const int8_t* m = tile_plane_margins;
    PlaneWindow w{};
    switch (p.angle & 0xFFF) {
        case 0: w = {2, c - 2, r / 2 - 11, r / 2 + 14, 8, 8, false}; break;
        case 1024: w = {c / 2 + m[8] - 11, c / 2 - m[9] + 14, m[10] + 2, r - m[11] - 3, 7, 7, false}; break;
        case 2048: w = {2, c - 2, r / 2 - 12, r / 2 + 13, 7, 7, false}; break;
        case 3072: w = {c / 2 + m[8] - 12, c / 2 - m[9] + 13, m[10] + 2, r - m[11] - 3, 7, 8, false}; break;
        default: w = {m[12], c - m[13], m[14], r - m[15] - 3, 7, 7, true}; break;
    }
    // Replaces the window but keeps the texel spans chosen by the angle.
    if (p.height == kTilePlaneFixedHeight) {
        w.first_column = m[24], w.end_column = c - m[25];
        w.first_row = m[26], w.end_row = r - m[27] - 3;
        w.cull = false;
    }
    // The window stays inside the grid: no quad or corner outside it is read.
    w.first_column = std::clamp(w.first_column, 0, c);
    // Clamped from the start already clamped, so the end never falls below it; a start of 50 in 41
    // columns becomes the empty window 41 to 41.
    w.end_column = std::clamp(w.end_column, w.first_column, c);
    w.first_row = std::clamp(w.first_row, 0, r);
    w.end_row = std::clamp(w.end_row, w.first_row, r);
    return w;
}

void tile_plane_draw(uint32_t* front, uint32_t* back, PsxPolyFT4* quads, const TilePlane* plane, int32_t scroll_x,
                     int32_t scroll_y) {
    if (plane == nullptr || quads == nullptr || plane->map == nullptr || front == nullptr || back == nullptr) return;
    const int32_t columns = plane->columns;
    // A row of 255 cells has 256 corners, which fit the 258 entries of a corner buffer.
    if (columns <= 0 || plane->rows <= 0 || columns > 255) return;
    const PsxSVector angles{0, 0, static_cast<int16_t>(plane->angle), 0};
    PsxMatrix m;
    psx_rotation_matrix(&angles, &m);
    m.t[0] = plane->translation[0], m.t[1] = plane->translation[1], m.t[2] = plane->translation[2];
    // The matrix has to be loaded before project_row runs, as the projection works from these
    // registers.
    psx_set_rotation_matrix(&m);
    psx_set_translation(&m);
    const PlaneScroll s = tile_plane_scroll(scroll_x, scroll_y);
    const PlaneWindow w = tile_plane_window(*plane);
    if (w.first_column >= w.end_column || w.first_row >= w.end_row) return;

    // Corner (column, row) of the grid, centred on the rotation's origin and
    // moved against the pixel offset.
    const auto corner = [&](int32_t column, int32_t row) {
        // With 41 columns, column 20 lies on the origin and column 2 at -144, before the pixel
        // offset.
        return PsxSVector{static_cast<int16_t>((column - columns / 2) * 8 - s.pixel_x),
                          static_cast<int16_t>((row - plane->rows / 2) * 8 - s.pixel_y), 0, 0};
    };
    // A grid row's corners from the window's first column to its end, three
    // at a time, into one of two alternating buffers.
    static PsxScreenPoint rows_of_corners[2][258];
    const auto project_row = [&](int32_t row, PsxScreenPoint* out) {
        for (int32_t column = w.first_column; column <= w.end_column; column += 3) {
            PsxSVector v[3];
            PsxScreenPoint p[3];
            // The last group repeats the end corner to fill its three: for corners 2 to 39 it
            // starts at 38 and projects 38, 39, 39. The copy below drops the repeat.
            for (int i = 0; i < 3; ++i) v[i] = corner(std::min(column + i, w.end_column), row);
            psx_rot_trans_pers3(&v[0], &v[1], &v[2], &p[0], &p[1], &p[2]);
            for (int i = 0; i < 3 && column + i <= w.end_column; ++i) out[column + i - w.first_column] = p[i];
        }
    };
    // The lower corners of one row are the upper corners of the next, so swapping buffers projects
    // each grid line once.
    int upper = 0;
    project_row(w.first_row, rows_of_corners[upper]);
    for (int32_t row = w.first_row; row < w.end_row; ++row) {
        const int lower = upper ^ 1;
        project_row(row + 1, rows_of_corners[lower]);
        const PsxScreenPoint* top = rows_of_corners[upper];
        const PsxScreenPoint* bottom = rows_of_corners[lower];
        // Rows past the map's last take its last; rows before its first take
        // its first.
        const int32_t map_row = std::clamp(row + s.cell_y, 0, kTilePlaneMapSize - 1);
        for (int32_t column = w.first_column; column < w.end_column; ++column) {
            const int32_t i = column - w.first_column;
            const PsxScreenPoint tl = top[i], tr = top[i + 1], bl = bottom[i], br = bottom[i + 1];
            // A culled cell keeps its old quad contents and is not linked in.
            if (w.cull && (br.x < -8 || br.y < 40 || tl.x > 264 || tl.y > 240)) continue;
            // The remainder of a negative number is negative, hence the second step: column 2 with
            // cell -5 gives -3, then 125.
            const int32_t map_column = ((column + s.cell_x) % kTilePlaneMapSize + kTilePlaneMapSize) % kTilePlaneMapSize;
            const uint8_t tile = plane->map[map_row * kTilePlaneMapSize + map_column];
            // Indexed by grid position, not window position, so cells keep their own quads as the
            // window changes.
            PsxPolyFT4& q = quads[row * columns + column];
            int32_t u, v;
            tile_texel(tile, &u, &v);
            q.x0 = tl.x, q.y0 = tl.y, q.x1 = tr.x, q.y1 = tr.y;
            q.x2 = bl.x, q.y2 = bl.y, q.x3 = br.x, q.y3 = br.y;
            q.u0 = static_cast<uint8_t>(u), q.v0 = static_cast<uint8_t>(v);
            q.u1 = static_cast<uint8_t>(u + w.span_u), q.v1 = static_cast<uint8_t>(v);
            q.u2 = static_cast<uint8_t>(u), q.v2 = static_cast<uint8_t>(v + w.span_v);
            q.u3 = static_cast<uint8_t>(u + w.span_u), q.v3 = static_cast<uint8_t>(v + w.span_v);
            const bool in_front = plane->layer_flags != nullptr && plane->layer_flags[tile] != 0;
            // The table links to the quad itself, so the array must stay unchanged until the table
            // has been drawn.
            psx_ot_add_prim(in_front ? front : back, &q);
        }
        upper = lower;
    }
}

void rotated_grid_init(PsxPolyFT4* quads, const uint8_t* map, int32_t rows, uint16_t tpage, uint16_t clut,
                       const uint8_t* layer_flags) {
    // `rows` serves as both height and grid rows, so 41 also selects the fixed window.
    tile_plane_init(&g_grid, quads, map, kTilePlaneMapSize, static_cast<int16_t>(rows), kRotatedGridColumns,
                    static_cast<int16_t>(rows), tpage, clut, layer_flags);
}

void rotated_grid_draw(uint32_t* front, uint32_t* back, PsxPolyFT4* quads, int32_t angle, int32_t x, int32_t y) {
    // Negative angles work through the 16-bit wrap: -1024 becomes 0xFC00, whose low 12 bits are
    // 3072.
    g_grid.angle = static_cast<uint16_t>(angle);
    tile_plane_draw(front, back, quads, &g_grid, x, y);
}

const TilePlane& rotated_grid_plane() { return g_grid; }

}  // namespace morevant
