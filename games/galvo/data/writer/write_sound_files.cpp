// write_sound_files <folder>: writes BGM.DAT and SE.DAT (sound_files.h) into
// the folder, which stands for the module's PSX_DATA folder.
#include <cstdio>
#include <string>

#include "games/galvo/data/writer/sound_files.h"
#include "tools/testdisc/file_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_sound_files <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    testdisc::write_file(folder + "/BGM.DAT", galvo::writer::music_file());
    testdisc::write_file(folder + "/SE.DAT", galvo::writer::effect_file());
    return 0;
}
