// write_disc_files <folder>: writes the module's data files (disc_files.h)
// into the folder (stage files in their STAGEn folders), for the test disc.
#include <cstdio>
#include <exception>

#include "games/mira2/data/writer/disc_files.h"
#include "tools/testdisc/file_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <folder>\n");
        return 2;
    }
    try {
        for (const mira2::writer::DiscFile& f : mira2::writer::disc_files())
            testdisc::write_file(std::string(argv[1]) + "/" + f.name, f.bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
