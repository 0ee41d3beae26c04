// write_disc_files <folder>: writes the module's files for the test disc into
// its folder (DUSKA/): the two tile-graphics files (../graphics_files.h),
// where the module reads them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <module folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        for (int file = 0; file < 2; ++file) {
            const std::filesystem::path path = folder / tallowmere::kGraphicsFileNames[file];
            std::filesystem::create_directories(path.parent_path());
            const std::vector<uint8_t> bytes = tallowmere::gzip_member(tallowmere::graphics_file_tiles(file));
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                std::fprintf(stderr, "write_disc_files: could not write %s\n", path.string().c_str());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
}
