// write_disc_files <folder>: writes the module's data files (disc_files.h)
// into the folder (stage files in their STAGEn folders), for the test disc.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "games/mira2/data/writer/disc_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (const mira2::writer::DiscFile& f : mira2::writer::disc_files()) {
            std::filesystem::create_directories((folder / f.name).parent_path());
            std::ofstream out(folder / f.name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
            out.close();
            if (!out) {
                std::fprintf(stderr, "write_disc_files: could not write %s\n", f.name.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
