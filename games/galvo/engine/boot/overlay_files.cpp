// The overlay-file and palette-file tables and their loads.
#include "games/galvo/engine/boot/overlay_files.h"

#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

// Static storage, so every buffer starts as zeros and the member addresses are constants that the
// file table below can hold. Rows of one kind share a buffer, so a later load of such a row writes
// over the earlier one.
OverlayBuffers overlay_buffers;

namespace {
OverlayBuffers& b = overlay_buffers;
}  // namespace

// Rows 0-2 repeat rows 3-5.
const OverlayFileRow overlay_file_table[kOverlayRows] = {
    {"host0:galvo\\prog\\bin\\gameg.bin", b.game, kGameBytes},
    {"host0:wexa\\prog\\bin\\gamew.bin", b.game, kGameBytes},
    {"host0:qz3\\prog\\bin\\gameq.bin", b.game, kGameBytes},
    {"host0:galvo\\prog\\bin\\gameg.bin", b.game, kGameBytes},
    {"host0:wexa\\prog\\bin\\gamew.bin", b.game, kGameBytes},
    {"host0:qz3\\prog\\bin\\gameq.bin", b.game, kGameBytes},
    {"host0:galvo\\prog\\bin\\demog.bin", b.demonstration, kDemonstrationBytes},
    {"host0:wexa\\prog\\bin\\demow.bin", b.demonstration, kDemonstrationBytes},
    {"host0:qz3\\prog\\bin\\demoq.bin", b.demonstration, kDemonstrationBytes},
    {"host0:qz3\\prog\\bin\\test.bin", b.test, kTestBytes},
    {"host0:galvo\\prog\\bin\\backupg.bin", b.backup, kBackupBytes},
    {"host0:wexa\\prog\\bin\\backupw.bin", b.backup, kBackupBytes},
    {"host0:qz3\\prog\\bin\\backupq.bin", b.backup, kBackupBytes},
    {"host0:galvo\\prog\\bin\\game2g.bin", b.second_game, kSecondGameBytes},
    {"host0:wexa\\prog\\bin\\game2w.bin", b.second_game, kSecondGameBytes},
    {"host0:qz3\\prog\\bin\\game2q.bin", b.second_game, kSecondGameBytes},
};

// Each cell holds 38 bytes with the closing zero; a longer literal does not compile.
const char palette_file_names[kPaletteFileRows][kPaletteNameSize] = {
    "DUMY",
    "host0:galvo\\char\\plxxg.col",
    "host0:wexa\\char\\plxxw.col",
    "host0:qz3\\char\\plxxq.col",
};

// The row is checked before the table is indexed, so a refused row touches no buffer.
int32_t overlay_file_load(int32_t row) {
    // The test file is not on the disc: its row is passed over rather than
    // asked of the reader at every reset.
    if (row < 0 || row >= kOverlayRows || row == kOverlayTestRow) return -1;
    const OverlayFileRow& r = overlay_file_table[row];
    // The byte limit matters because the buffers adjoin: `game` starts at offset 471040 and takes
    // 231424 bytes, so byte 702464 is already the first of `second_game`.
    return whole_file_read(host_path_map(r.name, 0), r.buffer, r.bytes, r.name);
}

int32_t palette_file_load(int32_t row) {
    // All rows load into the one `palette_file` buffer, so the last load is the one that stays.
    if (row < 0 || row >= kPaletteFileRows) return -1;
    const char* name = palette_file_names[row];
    return whole_file_read(host_path_map(name, 0), palette_file, kPaletteFileBytes, name);
}

}  // namespace galvo
