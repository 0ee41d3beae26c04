#include "games/galvo/engine/select/select_data.h"

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/screen_bank.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/screen_state.h"

namespace galvo {

const uint8_t* select_file() { return side_graphics[side_mode == 1 ? 0 : 1]; }

void select_screen_setup() {
    static const FileListEntry list[] = {
        file_list_entry(kSelectFileName, side_graphics[0], kFileListSideRelative | kFileListLast)};
    file_list_load(list);
    const uint8_t* file = select_file();
    for (int i = 0; i < 3; ++i) screen_object_data[i] = file + kSelectFileObjects[i];
    screen_bank_install();  // the screen objects' pictures: ours, in tile bank 1
    vram_image_list_load(nullptr, 0, 0);  // our screen files carry no image list
    bg2_setup();
    plane_enable_mask = uint8_t(plane_enable_mask | 1 << kLayer2);  // the file's backdrop
    // The screen's 512 + 512 colours: the first into the cell plane's rows
    // (sets 0 and 1), the second into layer 2's (sets 4 and 5), the plane the
    // select shows its file's backdrop on.
    const auto* colours = reinterpret_cast<const uint16_t*>(file + kSelectFilePalettes);
    palette_copy(source_palettes, colours, kSelectFileColours);
    palette_copy(&source_palettes[kSelectLayer2Set * kPaletteSetColours], colours + kSelectFileColours,
                 kSelectFileColours);
    palette_copy(&source_palettes[8 * kPaletteSetColours], kSelectCommonColours.data(), 128);
    palette_copy(&source_palettes[7 * kPaletteSetColours], kSelectCommonColours.data() + 128, 64);
    source_palettes[6 * kPaletteSetColours] = source_palettes[6 * kPaletteSetColours + 1] = 0x4000;
    screen_text_colours();
}

}  // namespace galvo
