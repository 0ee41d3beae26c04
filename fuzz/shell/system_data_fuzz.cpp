// The system data: the input is a system-data stream followed by the two raw
// blocks the hand-over carries beside it (the title relay record, the front
// end's words). A stream that reads back whole must write out as exactly the
// bytes it was read from, and so must each raw block; a damaged stream
// leaves the system data as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "fuzz/support/require.h"

namespace {

std::vector<uint8_t> stream_of(CSystemData& sd) {
    CArchive a;
    a.WriteObject(sd);
    return a.Buffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CSystemData sd;
    const std::vector<uint8_t> before = stream_of(sd);
    size_t used = 0;
    if (!system_data_read_stream(sd, std::span<const uint8_t>(data, size), &used)) {
        require(stream_of(sd) == before, "a damaged stream changed the system data");
        return 0;
    }
    require(used <= size, "the stream used more bytes than it had");
    const std::vector<uint8_t> out = stream_of(sd);
    require(out.size() == used && std::memcmp(out.data(), data, used) == 0,
            "the stream does not write out as it was read");

    const uint8_t* rest = data + used;
    const size_t left = size - used;
    if (left >= kRelayRecordSize) {
        sd.SetRelayRecordBytes(std::span<const uint8_t, kRelayRecordSize>(rest, kRelayRecordSize));
        const auto back = sd.RelayRecordBytes();
        require(std::memcmp(back.data(), rest, kRelayRecordSize) == 0, "the relay record does not write out equal");
    }
    if (left >= kRelayRecordSize + kFrontEndWordsSize) {
        const uint8_t* words = rest + kRelayRecordSize;
        sd.SetFrontEndWordBytes(std::span<const uint8_t, kFrontEndWordsSize>(words, kFrontEndWordsSize));
        const auto back = sd.FrontEndWordBytes();
        require(std::memcmp(back.data(), words, kFrontEndWordsSize) == 0, "the front end's words do not write out equal");
    }
    // The stream just written reads back to the same system data.
    CSystemData again;
    size_t again_used = 0;
    require(system_data_read_stream(again, std::span<const uint8_t>(out.data(), out.size()), &again_used) &&
                again_used == out.size() && stream_of(again) == out,
            "a written stream does not read back");
    return 0;
}
