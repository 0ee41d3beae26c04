// The header of a RIFF music file, read from its first bytes: the input is
// two bytes for how many of the file's bytes are read, then the file. What
// must hold of any input: a refusal has a negative code and a message that
// names the file; an accepted header's chunks lie inside the file, its frames
// are whole and its loop inside them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/audio/music.h"
#include "console/audio/riff_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace music = console::music;
    if (size < 2) return 0;
    const std::vector<uint8_t> file(data + 2, data + size);
    uint32_t given = uint32_t{data[0]} | uint32_t{data[1]} << 8;
    if (given == 0 || given > file.size()) given = static_cast<uint32_t>(file.size());
    // A copy of exactly `given` bytes, so that a read past them is a read past the block.
    const std::vector<uint8_t> first(file.begin(), file.begin() + given);
    const std::string name = "disc0:/MUSIC.AT3";
    music::RiffMusic m;
    std::string message;
    const int rc = music::parse_riff_music(first.data(), given, name, &m, &message);
    if (rc < 0) {
        if (rc != music::kErrorUnknownFormat && rc != music::kErrorDamagedFile) std::abort();
        if (message.rfind(name + ": ", 0) != 0) std::abort();
        return 0;
    }
    if (rc != 0) std::abort();
    if (m.block_align == 0 || (m.channels != 1 && m.channels != 2)) std::abort();
    if (uint64_t{m.data_offset} + m.data_size > m.file_size || m.data_offset < 12) std::abort();
    if (m.data_offset > given) std::abort();  // the header before the data was all read
    if (m.has_loop && (m.loop_start > m.loop_end || m.loop_end / music::kCodecFrameSamples >= m.frame_count()))
        std::abort();
    return 0;
}
