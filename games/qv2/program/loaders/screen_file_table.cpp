// The first edition's screen-file table: the screens between fights are the
// ones the two editions share, the ending's common file (5) and its
// fighter file (6) are the QZ3 edition's.
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

const ScreenFileTable screen_file_table =
    screen_file_table_of("host0:qz3\\prog\\bin\\endcmnq.bin", "host0:qz3\\char\\zle8.chr");

}  // namespace galvo
