// write_disc_files <folder>: writes the module's files for the test disc into
// its folder (DUSKA/): the two tile-graphics files (../graphics_files.h) and
// the music and effect files (../sound_tables.h), where the module reads them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"
#include "games/tallowmere/data/sound_tables.h"
#include "tools/testdisc/file_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <module folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        for (int file = 0; file < 2; ++file)
            testdisc::write_file((folder / tallowmere::kGraphicsFileNames[file]).string(),
                                 tallowmere::gzip_member(tallowmere::graphics_file_tiles(file)));
        testdisc::write_file((folder / tallowmere::kMusicFile).string(), tallowmere::music_file());
        testdisc::write_file((folder / tallowmere::kEffectFile).string(), tallowmere::effect_file());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
}
