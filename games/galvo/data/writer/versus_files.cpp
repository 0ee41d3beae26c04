#include "games/galvo/data/writer/versus_files.h"

namespace galvo::writer {

namespace {
constexpr uint32_t kScreenDataBytes = 0x4000;
constexpr uint32_t kPatternBytes = 0x10000;
}  // namespace

std::vector<DiscFile> versus_files() {
    std::vector<DiscFile> files;
    DiscFile screen = tagged("G_VSSCR.DAT", kScreenDataBytes);
    fill_colours(screen.bytes, kTagBytes, kScreenDataBytes, 20);
    files.push_back(std::move(screen));
    files.push_back(tagged("G_SEL_VS.PAT", kPatternBytes));
    return files;
}

}  // namespace galvo::writer
