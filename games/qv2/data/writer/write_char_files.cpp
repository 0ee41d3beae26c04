// write_char_files <folder>: writes QV2's data files (char_files.h) under the
// folder, which stands for the module's PSX_DATA folder.
#include <cstdio>

#include "games/qv2/data/writer/char_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_char_files <folder>\n");
        return 2;
    }
    return qv2::writer::write_char_files(argv[1]) ? 0 : 1;
}
