// The sound driver's sequence slots: records of a sequencer that this system
// does not run. A track record holds its data offset and its read position,
// both set back to the offset at the starting state.
#include <cstring>
#include <new>

#include "games/morevant/port/sound/sound_driver.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant {
namespace {

constexpr size_t kHeaderWordBytes = 4;
constexpr int kTrackOffsetAt = 0;
constexpr int kTrackPositionAt = 4;
constexpr uint16_t kOpenVolume = 128;

// The storage of each slot's record; null = free.
uint8_t* g_slots[kSoundSequenceSlots] = {};

bool valid_slot(int slot) { return slot >= 0 && slot < kSoundSequenceSlots; }

SoundSequenceRecord load(const uint8_t* storage) {
    SoundSequenceRecord r;
    std::memcpy(&r, storage, sizeof r);
    return r;
}
void store(uint8_t* storage, const SoundSequenceRecord& r) { std::memcpy(storage, &r, sizeof r); }

uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each track at its starting state: the read position at its data offset.
// An offset the data does not hold reads as 0.
void rewind(const SoundSequenceRecord& r, size_t data_bytes) {
    for (uint16_t t = 0; t < r.track_count; ++t) {
        uint8_t* track = r.tracks + static_cast<size_t>(t) * kSequenceTrackBytes;
        std::memset(track, 0, kSequenceTrackBytes);
        const size_t at = kHeaderWordBytes + static_cast<size_t>(t) * 4;
        const uint32_t offset = at + 4 <= data_bytes ? u32(r.data + at) : 0;
        put32(track + kTrackOffsetAt, offset);
        put32(track + kTrackPositionAt, offset);
    }
}

// The data length each slot was opened with, and whether its storage is the
// driver's own (kept here, so that a release never reads a caller's storage
// that may have gone).
size_t g_data_bytes[kSoundSequenceSlots] = {};
bool g_on_heap[kSoundSequenceSlots] = {};

void release(int slot) {
    if (g_on_heap[slot]) delete[] g_slots[slot];
    g_slots[slot] = nullptr;
    g_data_bytes[slot] = 0;
    g_on_heap[slot] = false;
}

}  // namespace

int16_t snd_seq_open(const uint8_t* data, size_t data_bytes, int bank_slot, void* storage, size_t storage_bytes) {
    if (data == nullptr || data_bytes < kHeaderWordBytes) return -1;
    int slot = 0;
    while (slot < kSoundSequenceSlots && g_slots[slot] != nullptr) ++slot;
    if (slot == kSoundSequenceSlots) return -1;
    const uint16_t tracks = data[3];  // the header word's top byte
    const size_t need = kSequenceRecordBytes + kSequenceTrackBytes * tracks;
    uint8_t flags = 0;
    uint8_t* at = static_cast<uint8_t*>(storage);
    if (at == nullptr) {
        at = new (std::nothrow) uint8_t[need];
        if (at == nullptr) return -1;
        flags = kSequenceOnHeap;
    } else if (storage_bytes < need) {
        return -1;  // the caller's storage would not hold the tracks
    }
    SoundSequenceRecord r{};
    r.data = data;
    r.tracks = at + kSequenceRecordBytes;
    r.track_count = tracks;
    r.bank_slot = static_cast<int16_t>(bank_slot);
    r.left = r.right = kOpenVolume;
    r.flags = flags;
    store(at, r);
    rewind(r, data_bytes);
    g_slots[slot] = at;
    g_data_bytes[slot] = data_bytes;
    g_on_heap[slot] = flags == kSequenceOnHeap;
    return static_cast<int16_t>(slot);
}

int snd_seq_volume(int slot, int left, int right) {
    if (!valid_slot(slot) || g_slots[slot] == nullptr) return -1;
    SoundSequenceRecord r = load(g_slots[slot]);
    r.left = static_cast<uint16_t>((left & 0x7F) + 1);
    r.right = static_cast<uint16_t>((right & 0x7F) + 1);
    store(g_slots[slot], r);
    return 0;
}

int snd_seq_play(int slot) {
    if (!valid_slot(slot) || g_slots[slot] == nullptr) return -1;
    SoundSequenceRecord r = load(g_slots[slot]);
    if (snd_seq_status(slot) == 2) rewind(r, g_data_bytes[slot]);
    r.flags |= kSequencePlaying;
    store(g_slots[slot], r);
    return 0;
}

int snd_seq_stop(int slot) {
    if (!valid_slot(slot) || g_slots[slot] == nullptr) return -1;
    SoundSequenceRecord r = load(g_slots[slot]);
    rewind(r, g_data_bytes[slot]);
    r.flags &= static_cast<uint8_t>(~kSequencePlaying);
    store(g_slots[slot], r);
    return 0;
}

int snd_seq_close(int slot) {
    if (!valid_slot(slot) || g_slots[slot] == nullptr) return -1;
    if (load(g_slots[slot]).flags & kSequencePlaying) return -1;
    release(slot);
    return -1;
}

int snd_seq_status(int) { return sound_api_bgm_busy() != 0 ? 0 : 2; }

bool snd_seq_record(int slot, SoundSequenceRecord* out) {
    if (!valid_slot(slot) || g_slots[slot] == nullptr) return false;
    *out = load(g_slots[slot]);
    return true;
}

void snd_sequences_reset() {
    for (int slot = 0; slot < kSoundSequenceSlots; ++slot)
        if (g_slots[slot] != nullptr) release(slot);
}

}  // namespace morevant
