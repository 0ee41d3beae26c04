// write_program_image <file>: writes our program image (../program_image.h)
// where the module reads it, for the test disc.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "games/fennimor/data/program_image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_program_image <file>\n");
        return 2;
    }
    try {
        const std::vector<uint8_t> image = fennimor::synthetic_program_image();
        const std::filesystem::path path(argv[1]);
        std::filesystem::create_directories(path.parent_path());
        // An existing file is emptied first, so no tail of a longer old image stays behind the new
        // one.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        // Closing flushes the buffered bytes, so it comes before the test of the stream: a write
        // that fails only at the flush, as on a full disk, is still reported. The stream does not
        // throw by default, so the catch below would not see it.
        out.close();
        if (!out) {
            std::fprintf(stderr, "write_program_image: could not write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_program_image: %s\n", e.what());
        return 1;
    }
    return 0;
}
