// The first edition's screen-file table: the screens between fights are the
// ones the two editions share, the ending's common file (5) and its
// fighter file (6) are the QZ3 edition's.
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

const ScreenFile screen_file_table[kScreenFileCount] = {
    {screen_files[5], "dummy"},
    {screen_files[0], "host0:galvo\\prog\\bin\\selectg.bin"},
    {screen_files[1], "host0:galvo\\prog\\bin\\vsg.bin"},
    {screen_files[0], "host0:galvo\\prog\\bin\\clg.bin"},
    {screen_files[0], "host0:galvo\\prog\\bin\\cng.bin"},
    {screen_files[2], "host0:qz3\\prog\\bin\\endcmnq.bin"},
    {screen_files[3], "host0:qz3\\char\\zle8.chr"},
    {screen_files[0], "host0:galvo\\prog\\bin\\openg.bin"},
    {screen_files[4], "host0:galvo\\char\\openscr.dat"},
    {screen_files[2], "host0:galvo\\prog\\bin\\coll.bin"},
    {screen_files[6], "host0:galvo\\char\\collobj2.psr"},
};

}  // namespace galvo
