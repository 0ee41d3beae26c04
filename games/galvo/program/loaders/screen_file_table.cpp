// GALVO's screen-file table: the shared screens with the GALVO edition's
// ending files (entries 5 and 6).
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

const ScreenFileTable screen_file_table =
    screen_file_table_of("host0:galvo\\prog\\bin\\endcmng.bin", "host0:galvo\\char\\gle8.chr");

}  // namespace galvo
