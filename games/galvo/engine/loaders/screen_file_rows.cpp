// The rows of the screen-file table: the select, the versus screen, the
// continue screens, the opening and the collection are the screens both
// editions share; entries 5 and 6 are the edition's ending files.
#include <cstring>

#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

namespace {

ScreenFile row(uint8_t* destination, const char* name) {
    ScreenFile f{destination, {}};
    std::strncpy(f.name, name, sizeof f.name - 1);
    return f;
}

}  // namespace

ScreenFileTable screen_file_table_of(const char* ending_common, const char* ending_fighter) {
    return {
        row(screen_files[5], "dummy"),
        row(screen_files[0], "host0:galvo\\prog\\bin\\selectg.bin"),
        row(screen_files[1], "host0:galvo\\prog\\bin\\vsg.bin"),
        row(screen_files[0], "host0:galvo\\prog\\bin\\clg.bin"),
        row(screen_files[0], "host0:galvo\\prog\\bin\\cng.bin"),
        row(screen_files[2], ending_common),
        row(screen_files[3], ending_fighter),
        row(screen_files[0], "host0:galvo\\prog\\bin\\openg.bin"),
        row(screen_files[4], "host0:galvo\\char\\openscr.dat"),
        row(screen_files[2], "host0:galvo\\prog\\bin\\coll.bin"),
        row(screen_files[6], "host0:galvo\\char\\collobj2.psr"),
    };
}

}  // namespace galvo
