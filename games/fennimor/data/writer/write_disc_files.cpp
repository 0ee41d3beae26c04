// write_disc_files <folder>: writes the module's files for the test disc into
// its folder (FENNIMOR/): our program image (../program_image.h) and our
// sound (the bank, the effects and the music, ../sound_bank.h and
// ../sound_tables.h), where the module reads them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "games/fennimor/data/program_image.h"
#include "games/fennimor/data/sound_bank.h"
#include "games/fennimor/data/sound_tables.h"
#include "tools/testdisc/file_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_disc_files <module folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        testdisc::write_file((folder / "PSX_DATA/PROGRAM.ROM").string(), fennimor::synthetic_program_image());
        testdisc::write_file((folder / fennimor::kSoundBankFile).string(), fennimor::sound_bank_file());
        testdisc::write_file((folder / fennimor::kEffectFile).string(), fennimor::effect_file());
        testdisc::write_file((folder / fennimor::kMusicFile).string(), fennimor::music_file());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
}
