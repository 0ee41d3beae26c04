// write_disc_files <folder>: writes GALVO's data files (disc_files.h) under
// the folder, which stands for the module's PSX_DATA folder.
#include <cstdio>

#include "games/galvo/data/writer/disc_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <folder>\n");
        return 2;
    }
    return galvo::writer::write_disc_files(argv[1]) ? 0 : 1;
}
