// write_disc_files <folder>: writes the module's files for the test disc into
// its folder (FENNIMOR/): our program image (../program_image.h) and our
// sound (the bank, the effects and the music, ../sound_bank.h and
// ../sound_tables.h), where the module reads them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/fennimor/data/program_image.h"
#include "games/fennimor/data/sound_bank.h"
#include "games/fennimor/data/sound_tables.h"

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
        const bool ok = write(folder / "PSX_DATA/PROGRAM.ROM", fennimor::synthetic_program_image()) &&
                        write(folder / fennimor::kSoundBankFile, fennimor::sound_bank_file()) &&
                        write(folder / fennimor::kEffectFile, fennimor::effect_file()) &&
                        write(folder / fennimor::kMusicFile, fennimor::music_file());
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_disc_files: %s\n", e.what());
        return 1;
    }
}
