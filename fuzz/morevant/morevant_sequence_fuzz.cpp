// MOREVANT's music sequences: the input's first byte chooses the storage
// (none, or room for 0 to 15 tracks), the rest is the sequence data (a header
// word whose top byte counts the tracks, then their offsets), opened on the
// earlier edition's driver, its volume set, played, stopped and closed.
// Storage too small for the data's tracks is refused; an open sequence's
// track records lie inside its storage and start at their offsets when the
// data holds them.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/morevant/port/sound/sound_driver.h"

namespace {

using namespace morevant;

constexpr size_t kMaxInput = 1 << 14;

uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > kMaxInput) return 0;
    fuzz::run_in_console([&] {
        sound_driver_init();
        const int room = data[0] & 15;
        const bool heap = (data[0] & 0x10) != 0;
        std::vector<uint8_t> sequence(data + 1, data + size);
        std::vector<uint8_t> storage(kSequenceRecordBytes + kSequenceTrackBytes * static_cast<size_t>(room), 0xEE);
        const int16_t slot = snd_seq_open(sequence.empty() ? nullptr : sequence.data(), sequence.size(), 2,
                                          heap ? nullptr : storage.data(), heap ? 0 : storage.size());
        if (sequence.size() < 4) {
            require(slot == -1, "data without a header word was opened");
            return;
        }
        const size_t tracks = sequence[3];
        if (!heap && tracks > static_cast<size_t>(room)) {
            require(slot == -1, "storage too small for the tracks was taken");
            return;
        }
        require(slot == 0, "the first open takes slot 0");
        SoundSequenceRecord r{};
        require(snd_seq_record(slot, &r) && r.track_count == tracks, "the record counts the data's tracks");
        if (!heap)
            require(r.tracks == storage.data() + kSequenceRecordBytes, "the tracks follow the record in its storage");
        for (size_t t = 0; t < tracks; ++t) {
            const size_t at = 4 + 4 * t;
            const uint32_t want = at + 4 <= sequence.size() ? u32(&sequence[at]) : 0;
            require(u32(r.tracks + kSequenceTrackBytes * t) == want, "a track starts at its offset");
        }
        require(snd_seq_volume(slot, data[0], size & 0xFF) == 0, "the volume of an open sequence");
        require(snd_seq_play(slot) == 0 && snd_seq_close(slot) == -1 && snd_seq_record(slot, &r),
                "a playing sequence stays open");
        require(snd_seq_stop(slot) == 0, "stopped");
        snd_seq_close(slot);
        require(!snd_seq_record(slot, &r), "closed");
        sound_driver_init();
    });
    return 0;
}
