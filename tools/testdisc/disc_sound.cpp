// The test disc's sound: the shell's common effect bank, and the fake game
// module's music and effect bank under its data folder (title 7 uses the
// folder "PELLAM"). Effect banks hold an ADPCM tone at each offset of the
// module's bank tables, each after a 48-byte sample header of zeros. The music
// file holds one track per table row, in the console's own track format,
// at the table's offsets and sizes: a 24-byte header ("TMU1", sample rate,
// total frames, loop start, loop end, channels 2) and stereo 16-bit frames.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/testdisc/adpcm_writer.h"
#include "tools/testdisc/file_writer.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/music_track.h"
#include "tools/testdisc/test_disc.h"

namespace testdisc {

namespace {

struct BankRow {
    uint32_t offset, size;
};

struct TrackRow {
    uint32_t offset, size;
    bool loops;
};

constexpr BankRow kCommonBank[] = {
    {48, 2080},     {2176, 3280},  {5504, 4592},  {10144, 11264}, {21456, 20496}, {42000, 4528},
    {46576, 15792}, {62416, 7504}, {69968, 6224}, {76240, 5648},  {81936, 1520},  {83504, 21024},
};

constexpr BankRow kGameBank[] = {
    {48, 8048},     {8144, 47408},   {55600, 9312},  {64960, 14608},  {79616, 12464},
    {92128, 2896},  {95072, 1584},   {96704, 14976}, {111728, 12752}, {124528, 52976},
    {177552, 1600}, {179200, 6800},  {186048, 10000}, {196096, 352},
};

constexpr TrackRow kTracks[] = {
    {0, 32924, true},        {32924, 21724, false},   {54648, 16404, false},   {71052, 149124, true},
    {220176, 32644, false},  {252820, 35724, false},  {288544, 21164, false},  {309708, 39084, false},
    {348792, 38524, false},  {387316, 17804, false},  {405120, 25924, false},  {431044, 17804, false},
    {448848, 44964, false},  {493812, 24244, false},  {518056, 38804, false},  {556860, 27324, false},
    {584184, 161444, true},  {745628, 77724, true},   {823352, 159764, true},  {983116, 34604, true},
    {1017720, 81644, true},  {1099364, 155004, true},
};

template <size_t N>
std::vector<uint8_t> bank(const BankRow (&rows)[N], int base_period) {
    std::vector<uint8_t> image;
    int period = base_period;
    for (const BankRow& row : rows) {
        const int samples = static_cast<int>(row.size / 16) * 28;
        std::vector<uint8_t> adpcm = encode_adpcm(tone(samples, period, 8000));
        adpcm.resize(row.size);
        if (image.size() < row.offset + row.size) image.resize(row.offset + row.size, 0);
        std::copy(adpcm.begin(), adpcm.end(), image.begin() + row.offset);
        period += 7;
    }
    return image;
}

constexpr uint32_t kTrackHeaderBytes = 24;

// One track: a quiet tone whose period tells the tracks apart.
std::vector<uint8_t> track(uint32_t size, bool loops, int period) {
    const uint32_t frames = (size - kTrackHeaderBytes) / 4;
    std::vector<uint8_t> bytes(size, 0);
    put_music_track(bytes, 0, 44100, frames, loops, tone(static_cast<int>(frames), period, 3000));
    return bytes;
}

std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file;
    int period = 60;
    for (const TrackRow& row : kTracks) {
        const std::vector<uint8_t> t = track(row.size, row.loops, period);
        if (file.size() < row.offset + row.size) file.resize(row.offset + row.size, 0);
        std::copy(t.begin(), t.end(), file.begin() + row.offset);
        period += 4;
    }
    return file;
}

}  // namespace

void write_sound_files(const std::string& out_dir) {
    write_file(out_dir + "/COMMON_SOUND/COMMON_SE.DAT", bank(kCommonBank, 40));
    write_file(out_dir + "/COMMON_SOUND/COMMU_BGM.AT3", track(44100 * 4 + 24, true, 100));
    write_file(out_dir + "/PELLAM/PSX_DATA/SE.DAT", bank(kGameBank, 30));
    write_file(out_dir + "/PELLAM/PSX_DATA/BGM.DAT", music_file());
}

}  // namespace testdisc
