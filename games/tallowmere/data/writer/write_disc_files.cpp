// write_disc_files <folder>: writes the module's files for the test disc into
// its folder (DUSKA/): the two tile-graphics files (../graphics_files.h) and
// the music and effect files (../sound_tables.h), where the module reads them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"
#include "games/tallowmere/data/sound_tables.h"

namespace {

bool write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::fprintf(stderr, "write_disc_files: could not write %s\n", path.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <module folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        for (int file = 0; file < 2; ++file) {
            if (!write(folder / tallowmere::kGraphicsFileNames[file],
                       tallowmere::gzip_member(tallowmere::graphics_file_tiles(file))))
                return 1;
        }
        const bool ok = write(folder / tallowmere::kMusicFile, tallowmere::music_file()) &&
                        write(folder / tallowmere::kEffectFile, tallowmere::effect_file());
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
}
