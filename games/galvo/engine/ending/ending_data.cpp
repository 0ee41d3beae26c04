// The ending's data: the characters' file lists, sizes, palette sets and
// music, their placement in the background work area, the data load, the
// map copies and uploads, and the ending's palette sets.
#include <cstring>

#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/screens/screen_state.h"

namespace galvo {

// Brings one character's ending into the background work area and hands its parts to video memory,
// the screen objects and the palette sets. A fixed template per character, built once, says where
// each file lands; a working copy of it is shifted down by 0x50000 when side 0 is not pad-driven,
// loaded, and then set back to the template. The map copies and uploads apply the same shift to
// their source, so callers give template addresses whichever placement is in force.
uint8_t ending_character = 0;
uint8_t ending_text_running = 0;
uint8_t ending_mode = 0;
uint8_t fight_running = 0;
uint8_t ending_join_flag = 0;
EndingFlowState ending_flow_state;

const uint16_t* palette_set_sources[kEndingPaletteSets][4];
uint8_t palette_set_number = 0;
alignas(8) uint8_t ending_palette_block[4096];

namespace {

// Must equal kEndingDataOffset: the object file loads here, while ending_file_list_place returns
// the base its parts are read from by way of the other constant.
constexpr uint32_t kObjectsAt = 0x70000;
constexpr uint32_t kChar0Pictures[3] = {0x8A200, 0x8F200, 0x94200};
constexpr uint32_t kSecondFileAt = 0x88000;
constexpr uint32_t kThirdFileAt[8] = {0, 0x89600, 0x8E000, 0x8CE20, 0x8CE20, 0x8CE20, 0x8D200, 0x8DA20};
constexpr uint32_t kFontAt[2] = {0x88000, 0x18000};

// The files of each character in load order ("" ends the list).
const char* const kFiles[12][4] = {
    {"host0:galvo\\char\\g_e00obj.dat", "host0:galvo\\char\\g_end00.dat", "host0:galvo\\char\\g_end01.dat",
     "host0:galvo\\char\\g_end02.dat"},
    {"host0:galvo\\char\\g_e01obj.dat", "host0:galvo\\char\\g_end10.dat", "host0:galvo\\char\\g_end11.dat", ""},
    {"host0:galvo\\char\\g_e02obj.dat", "host0:galvo\\char\\g_end20.dat", "host0:galvo\\char\\g_end21.dat", ""},
    {"host0:galvo\\char\\g_e03obj.dat", "host0:galvo\\char\\g_end30.dat", "host0:galvo\\char\\g_end31.dat", ""},
    {"host0:galvo\\char\\g_e04obj.dat", "host0:galvo\\char\\g_end40.dat", "host0:galvo\\char\\g_end41.dat", ""},
    {"host0:galvo\\char\\g_e05obj.dat", "host0:galvo\\char\\g_end50.dat", "host0:galvo\\char\\g_end51.dat", ""},
    {"host0:galvo\\char\\g_e06obj.dat", "host0:galvo\\char\\g_end60.dat", "host0:galvo\\char\\g_end61.dat", ""},
    {"host0:galvo\\char\\g_e07obj.dat", "host0:galvo\\char\\g_end70.dat", "host0:galvo\\char\\g_end71.dat", ""},
    {"host0:galvo\\char\\g_e08obj.dat", "host0:galvo\\char\\g_end08.dat", "", ""},
    {"host0:galvo\\char\\g_e09obj.dat", "host0:galvo\\char\\g_end09.dat", "", ""},
    {"host0:galvo\\char\\g_e0aobj.dat", "host0:galvo\\char\\g_end0a.dat", "", ""},
    {"host0:galvo\\char\\g_e0bobj.dat", "host0:galvo\\char\\g_end0b.dat", "", ""},
};

uint32_t file_offset(int c, int n) {
    if (n == 0) return kObjectsAt;
    if (c == 0) return kChar0Pictures[n - 1];
    if (n == 1) return kSecondFileAt;
    return kThirdFileAt[c < 8 ? c : 0];
}

// Counts the names up to the first empty one, so the last flag falls on the last real file:
// character 1 has three names and entry 2 gets the flag, while entry 3 stays zeroed.
EndingFileList template_of(int c) {
    EndingFileList list{};
    int n = 0;
    while (n < kEndingListMax && kFiles[c][n][0] != '\0') ++n;
    for (int i = 0; i < n; ++i)
        list.entries[i] = file_list_entry(kFiles[c][i], work_area() + file_offset(c, i), i + 1 == n ? kFileListLast : 0);
    return list;
}

struct Templates {
    EndingFileList lists[12];
    Templates() {
        for (int c = 0; c < 12; ++c) lists[c] = template_of(c);
    }
};

const Templates& templates() {
    static const Templates t;
    return t;
}

bool pad_driven_side0() { return fighters[0].pad_driven != 0; }

// `p` lowered by the computer placement's shift when side 0 is not
// pad-driven.
const uint8_t* placed(const uint8_t* p) {
    if (pad_driven_side0()) return p;
    const uint8_t* w = work_area();
    // Only addresses from 0x50000 up to the end of the area move: 0x8A200 becomes 0x3A200, while
    // 0x18000 or a pointer outside the area comes back unchanged.
    return p >= w + kComputerPlaceShift && p < w + kWorkAreaBytes ? p - kComputerPlaceShift : p;
}

bool in_work_area(const uint8_t* p, uint32_t count) {
    const uint8_t* w = work_area();
    // The bounds on p come first so that the subtraction cannot go negative; comparing count with
    // the room left avoids forming p + count beyond the buffer.
    return p >= w && p <= w + kWorkAreaBytes && count <= uint32_t(w + kWorkAreaBytes - p);
}

void font_load(bool low) {
    uint8_t* at = work_area() + kFontAt[low ? 0 : 1];
    const FileListEntry list[] = {file_list_entry("host0:galvo\\char\\k_kanji.pat", at, kFileListLast)};
    file_list_load(list);
    const ImageListEntry images[] = {
        {int32_t(reinterpret_cast<uintptr_t>(at)), 384, 256, 256, 256, 0, {}},
        {int32_t(reinterpret_cast<uintptr_t>(at + 0x8000)), 448, 256, 256, 256, kImageListLast, {}},
    };
    const ImageListEntry* table[] = {images};
    vram_image_list_load(table, 1, 0);
}

}  // namespace

EndingFileList ending_working[12];

// Offsets into the object file follow from these by addition: character 0 has its image at 0,
// block A at 0x5800, block B at 0x5848 and the rest at 0x58F0. Character 5's zeros mean no image
// upload and all three parts at the file's start.
const EndingSizes ending_sizes[12] = {
    {0x5800, 0x48, 0xA8, 0}, {0x6000, 0x34, 0x48, 0}, {0x3000, 0x24, 0x60, 0}, {0x4800, 0x54, 0xC0, 0},
    {0x2800, 0x10, 0x24, 0}, {0, 0, 0, 0},             {0x7000, 0x58, 0x9C, 0}, {0x1000, 0x8, 0x18, 0},
    {0x4800, 0x70, 0x48, 0}, {0x4800, 0x70, 0x48, 0},  {0x4800, 0x64, 0x48, 0}, {0x4800, 0x74, 0x48, 0},
};
const uint8_t ending_palette_set[12] = {18, 18, 18, 18, 19, 19, 19, 19, 19, 19, 19, 19};
const uint8_t ending_music[12] = {0, 25, 26, 27, 28, 29, 0, 31, 140, 140, 140, 140};

uint8_t* work_area() { return side_graphics[0]; }

const char* ending_file_name(int32_t character, int32_t n) {
    if (character < 0 || character > 11 || n < 0 || n > 3) return "";
    return kFiles[character][n];
}

// Gives the template address, not the shifted one; ending_map_copy and ending_vram_upload do the
// shift themselves.
const uint8_t* ending_file_address(int32_t character, int32_t n) {
    if (character < 0 || character > 11 || n < 0 || n > 3) return work_area();
    return work_area() + file_offset(character, n);
}

uint8_t* ending_file_list_place(EndingFileList& list) {
    uint8_t* data = work_area() + kEndingDataOffset;
    if (pad_driven_side0()) return data;
    const uintptr_t w = reinterpret_cast<uintptr_t>(work_area());
    for (FileListEntry& e : list.entries) {
        if (e.name[0] == '\0') break;
        if (e.destination >= w && e.destination < w + kWorkAreaBytes && e.destination >= w + kComputerPlaceShift)
            e.destination -= kComputerPlaceShift;
        if (e.flag & kFileListLast) break;
    }
    return data - kComputerPlaceShift;
}

// Without this after a shifted load, the lowered destinations would still stand when side 0 is
// pad-driven the next time.
void ending_file_list_restore(int32_t character) {
    if (character < 0 || character > 11) return;
    const EndingFileList& t = templates().lists[character];
    for (int i = 0; i < kEndingListMax; ++i) {
        ending_working[character].entries[i] = t.entries[i];
        if (t.entries[i].flag & kFileListLast) break;
    }
}

void ending_map_copy(uint8_t* destination, const uint8_t* source, uint32_t count) {
    source = placed(source);
    // A source range that leaves the work area drops the whole copy, whereas a destination with
    // too little room gets a shortened one; memmove allows for both lying in the work area.
    if (!in_work_area(source, count)) return;
    const uint32_t room = engine_buffer_room(destination);
    if (room == 0) return;
    std::memmove(destination, source, count < room ? count : room);
}

void ending_vram_upload(int32_t column_code, int32_t row, int32_t count, const uint8_t* source) {
    source = placed(source);
    if (count <= 0 || !in_work_area(source, uint32_t(count))) return;
    vram_column_upload(column_code, row, count, source);
}

void ending_palette_file_load(int32_t set) {
    const char* name = set == 18 ? "host0:galvo\\char\\g_end12.psc" : "host0:galvo\\char\\g_end13.psc";
    const FileListEntry list[] = {file_list_entry(name, ending_palette_block, kFileListLast)};
    file_list_load(list);
    if (set < 0 || set >= kEndingPaletteSets) return;
    // Both sets share this one block, so loading set 19 replaces the colours that set 18's sources
    // point at; only the set loaded last can be used. The offsets count colours, 512 to a part,
    // which puts source 0 at byte 3072.
    const auto* part = reinterpret_cast<const uint16_t*>(ending_palette_block);
    palette_set_sources[set][0] = part + 3 * 512;
    palette_set_sources[set][1] = part;
    palette_set_sources[set][2] = part + 512;
    palette_set_sources[set][3] = part + 2 * 512;
}

void ending_data_load() {
    static bool registered = false;
    if (!registered) {
        engine_buffer_register(ending_palette_block, sizeof ending_palette_block);
        registered = true;
    }
    const int c = ending_character % 12;
    run_state.stage = 8;
    side_mode = 1;
    // side_mode has just been overwritten, so the choice rests on the byte remembered earlier. The
    // font comes before the ending files because they share memory: for characters 1 to 11 file 1
    // lands on 0x88000, and the font's second half at 0x18000 + 0x8000 is where the lowered object
    // file goes.
    font_load(ending_flow_state.remembered_side_mode == 0);
    if (ending_working[c].entries[0].name[0] == '\0') ending_file_list_restore(c);
    uint8_t* base = ending_file_list_place(ending_working[c]);
    file_list_load(ending_working[c].entries);
    ending_file_list_restore(c);
    const EndingSizes& s = ending_sizes[c];
    if (s.image > 0) vram_column_upload(24, 0, int32_t(s.image), base);
    const uint8_t* second = base + s.image;
    const uint8_t* first = second + s.block_a;
    const uint8_t* third = first + s.block_b;
    // Slot 0 takes block B and slot 1 block A, the reverse of their order in the file; slot 2
    // takes what follows both.
    screen_object_data[0] = first;
    screen_object_data[1] = second;
    screen_object_data[2] = third;
    ending_palette_file_load(ending_palette_set[c]);
}

}  // namespace galvo
