/*
 * Writes a title as one run of up to two records, the plate and then its caption, both turned on
 * the rotated display.
 */
#include "shell/graphics/windows/title_plate.h"

#include "shell/graphics/windows/window_pieces.h"

void CTitlePlate::Draw() {
    if (resources == nullptr || !visible) return;
    const bool rot = resources->rotated != 0;
    const int32_t g = resources->group;
    const TexRect& plate = window_piece(title == 3 ? kPieceTitlePlate3 : kPieceTitlePlate);
    const int32_t x = width / 2 - plate.width() / 2, y = 2;
    CRecordRun run;
    run.Tex(resources->window_texture, g, x, y, plate.width(), plate.height(), plate, rot);
    if (title != -1) {
        // Caption strips are 10 rows high, so title 2 reads rows 20 to 30. 999 reads the same
        // strip as title 3 but keeps the ordinary plate.
        const int32_t v = title == 999 ? 30 : 10 * title;
        run.Tex(resources->caption_texture, g, x + 32, plate.height() / 2 - 3, 84, 10, TexRect{0, v, 84, v + 10},
                rot);
    }
    run.Finish(layer);
}
