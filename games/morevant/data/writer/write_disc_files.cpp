// write_disc_files <folder>: writes the module's data files into the folder
// (the test disc's MOREVANT/PSX_DATA/).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "games/morevant/data/writer/data_file.h"
#include "games/morevant/data/writer/sound_files.h"
#include "tools/testdisc/file_writer.h"

// Returns 2 for a wrong argument count, 1 when a step throws and 0 once both writers have
// returned, so a calling script can tell misuse from failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        testdisc::make_folder(folder.string());
        // An exception here skips the sound files; one thrown later leaves this file in place.
        testdisc::write_file((folder / "MOREVA_P.BIN").string(), morevant::writer::data_file());
        morevant::writer::write_sound_files(folder.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
