// The generic loaders: one file, a numbered screen file, a list of files.
#include <cstring>

#include "console/io/io.h"
#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

alignas(8) uint8_t screen_files[7][kScreenFileBytes];
uint8_t side_mode = 1;

uint8_t* stage_buffer_half() { return side_graphics[side_mode == 1 ? 0 : 1]; }

namespace {

// A file into a destination within the room its buffer leaves.
int32_t load_into(const char* name, void* destination) {
    return whole_file_read(host_path_map(name, 0), destination, engine_buffer_room(destination), name);
}

// Opens the file or ends the run, naming it.
int open_required(const char* name) {
    const int slot = host_path_map(name, 0);
    if (slot == -1) {
        // The engine cannot go on without its data: the run ends, naming the
        // file (its disc path when the table has it).
        char path[kHostPathSize];
        const bool known = host_path_resolve(name, path);
        console::io::DiscFileRequired(known ? path : name,
                                      known ? "the engine cannot run without it"
                                            : "not on the disc's file-name table; the engine cannot run without it");
    }
    return slot;
}

}  // namespace

int32_t engine_file_load(const char* name, void* destination) {
    return whole_file_read(open_required(name), destination, engine_buffer_room(destination), name);
}

int32_t engine_file_load_count(const char* name, void* destination) {
    int32_t bytes = -1;
    whole_file_read(open_required(name), destination, engine_buffer_room(destination), name, &bytes);
    return bytes;
}

int32_t screen_file_load(int32_t n) {
    if (n < 0 || n >= kScreenFileCount) return -1;
    return load_into(screen_file_table[n].name, screen_file_table[n].destination);
}

const char* screen_file_name(int32_t n) { return n >= 0 && n < kScreenFileCount ? screen_file_table[n].name : nullptr; }
void* screen_file_destination(int32_t n) {
    return n >= 0 && n < kScreenFileCount ? screen_file_table[n].destination : nullptr;
}

int32_t file_list_load(const FileListEntry* list) {
    int32_t result = -1;
    for (const FileListEntry* e = list; e != nullptr; ++e) {
        auto* destination = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(e->destination));
        if ((e->flag & 0x7F) > 1 && side_mode != 1) destination += kSideBufferBytes;
        // The name field need not end in a NUL.
        char name[sizeof e->name + 1];
        std::memcpy(name, e->name, sizeof e->name);
        name[sizeof e->name] = '\0';
        result = load_into(name, destination);
        if ((e->flag & kFileListLast) != 0) break;
    }
    return result;
}

}  // namespace galvo
