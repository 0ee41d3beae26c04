#include "console/kernel/byte_sources.h"

#include <cstdint>
#include <vector>

namespace console {

namespace {

struct Note {
    uintptr_t begin;
    uintptr_t end;
    std::string path;
};

// The newest reads last; a game keeps few buffers, so a short list is enough.
constexpr size_t kMaxNotes = 64;
std::vector<Note> g_notes;

}  // namespace

void note_file_bytes(const void* at, size_t length, const std::string& path) {
    if (at == nullptr || length == 0) return;
    const uintptr_t begin = reinterpret_cast<uintptr_t>(at);
    const uintptr_t end = begin + length;
    // Notes that the new read overlaps no longer say where those bytes came
    // from (a note cut in two keeps only what lies outside the read).
    std::vector<Note> kept;
    kept.reserve(g_notes.size() + 2);
    for (Note& n : g_notes) {
        if (n.end <= begin || n.begin >= end) {
            kept.push_back(std::move(n));
            continue;
        }
        if (n.begin < begin) kept.push_back({n.begin, begin, n.path});
        if (n.end > end) kept.push_back({end, n.end, n.path});
    }
    kept.push_back({begin, end, path});
    if (kept.size() > kMaxNotes) kept.erase(kept.begin(), kept.begin() + (kept.size() - kMaxNotes));
    g_notes = std::move(kept);
}

std::string file_of_bytes(const void* at) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(at);
    for (auto it = g_notes.rbegin(); it != g_notes.rend(); ++it)
        if (a >= it->begin && a < it->end) return it->path;
    return {};
}

void file_bytes_reset() { g_notes.clear(); }

}  // namespace console
