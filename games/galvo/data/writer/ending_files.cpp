/*
 * Builds the ending's files in memory and returns them as a list; nothing here touches the disk.
 * ending_files() starts with the text file, then adds files that mostly need just a name and a
 * size, with a byte pattern or a colour ramp as contents. The text file is the structured one:
 * ending_text_file() lays the page lists from ending_script() and the pages from page_bytes() one
 * after another and records where each landed in two offset tables. The two roll call packs also
 * get real contents, from roll_actor_bank().
 */
#include "games/galvo/data/writer/ending_files.h"

#include <cstdio>
#include <string>
#include <utility>

#include "games/galvo/data/writer/roll_packs.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/text/font_pages.h"

namespace galvo::writer {

namespace {

constexpr uint16_t kEnd = 0xFFFF;
// Serves as the page count in the text block's head and as the length of the page table, so it has
// to stay above the highest page a script names (136).
constexpr int kPages = 144;
constexpr uint32_t kCommonBytes = 0x4000;

// Our story lines, one a page (letters and blanks).
const char* const kLines[] = {
    "THE LAST BOUT IS OVER", "THE CROWD FALLS SILENT", "A LONG ROAD BEHIND",   "THE WIND TURNS COLD",
    "AN OLD PROMISE KEPT",   "THE CITY LIGHTS DIM",    "A FRIEND WAITS HOME",  "THE SEA IS CALM AGAIN",
    "A DOOR OPENS SLOWLY",   "THE BELL RINGS ONCE",    "A NEW DAY BEGINS",     "THE PATH GOES ON",
};

// A page: first entry 14, its place and attribute, the line, the end mark.
std::vector<uint8_t> page_bytes(int n) {
    // Pages 5, 22, 39 and so on take the other place and attribute, so both forms occur among the
    // pages.
    const bool special = n % 17 == 5;
    std::vector<uint8_t> p = {14, uint8_t(special ? 92 : 80), 80, uint8_t(special ? 0x47 : 0x0D)};
    for (const char* c = kLines[size_t(n) % std::size(kLines)]; *c != '\0'; ++c)
        p.push_back(*c == ' ' ? 0x20 : uint8_t(tile_page_code(uint8_t(*c)) - 64));
    p.push_back(0xD2);
    return p;
}

// Both ends are included: range(42, 49) gives eight pages.
std::vector<uint16_t> range(int from, int to) {
    std::vector<uint16_t> v;
    for (int i = from; i <= to; ++i) v.push_back(uint16_t(i));
    return v;
}

std::vector<uint16_t> join(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Low byte first. The vector is not grown, so at + 1 must already lie inside it.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

// A size below the tag's is raised to 16 bytes, so a size of 0 still gives a file that holds its
// tag.
DiscFile sized(const char* name, uint32_t bytes) { return tagged(name, bytes < kTagBytes ? kTagBytes : bytes); }

// The ramp starts at byte 0 and so replaces the tag: these files hold colours from their first
// byte.
DiscFile colours(const char* name, uint32_t bytes, int tint) {
    DiscFile f = tagged(name, bytes);
    fill_colours(f.bytes, 0, bytes, tint);
    return f;
}

}  // namespace

std::vector<uint16_t> ending_script(int c, int s) {
    std::vector<uint16_t> pages;
    // One case number per character and script, four to a character: character 4, script 2 is case
    // 18. A script number above 3 would land on the next character's cases.
    switch (c * 4 + s) {
    case 0: pages = range(42, 49); break;
    case 1: case 2: pages = range(50, 54); break;
    case 4: pages = range(0, 6); break;
    case 5: case 6: pages = range(7, 22); break;
    case 8: pages = range(23, 35); break;
    case 9: pages = range(36, 39); break;
    case 10: pages = {40, 41}; break;
    case 12: case 15: pages = range(63, 72); break;
    case 13: pages = range(73, 86); break;
    case 14: pages = range(87, 95); break;
    case 16: pages = range(55, 58); break;
    case 17: pages = join(range(59, 62), {134}); break;
    case 18: break;  // ends at once
    case 20: pages = join(range(124, 130), {135}); break;
    case 21: pages = range(131, 133); break;
    case 22: pages = range(96, 99); break;
    case 24: pages = range(96, 99); break;
    case 25: pages = range(99, 109); break;
    case 26: pages = join({136}, range(110, 114)); break;
    case 28: pages = range(115, 118); break;
    case 29: pages = {119}; break;
    case 30: pages = range(120, 123); break;
    // No script at all: the list stays without even an end mark, which is how the caller tells it
    // from case 18, whose list is the end mark alone.
    default: return {};
    }
    pages.push_back(kEnd);
    return pages;
}

DiscFile ending_text_file(const char* file_part) {
    DiscFile f = tagged(file_part, kCommonBytes);
    std::vector<uint8_t>& b = f.bytes;
    const char magic[4] = {'E', 'T', 'X', 'T'};
    for (int i = 0; i < 4; ++i) b[kTextBlockAt + size_t(i)] = uint8_t(magic[i]);
    put16(b, kTextBlockAt + 4, kPages);
    put16(b, kTextBlockAt + 6, 0);
    // The running offset, counted from the file's start, begins just past the page table's 144
    // two-byte entries. Scripts are placed first, then pages, and all of it must end within
    // kCommonBytes because the copies do not extend the file.
    size_t at = kTextPageTableAt + 2 * kPages;
    for (int c = 0; c < kTextCharacters; ++c)
        for (int s = 0; s < kTextScripts; ++s) {
            const std::vector<uint16_t> script = ending_script(c, s);
            if (script.empty()) continue;
            put16(b, kTextTablesAt + 2 * size_t(c * kTextScripts + s), uint16_t(at));
            for (uint16_t e : script) {
                put16(b, at, e);
                at += 2;
            }
        }
    for (int n = 0; n < kPages; ++n) {
        const std::vector<uint8_t> p = page_bytes(n);
        // The offset is noted before the page is copied, since pages differ in length and the next
        // start is known only after this one is added.
        put16(b, kTextPageTableAt + 2 * size_t(n), uint16_t(at));
        std::copy(p.begin(), p.end(), b.begin() + long(at));
        at += p.size();
    }
    return f;
}

std::vector<DiscFile> ending_files() {
    std::vector<DiscFile> files;
    files.push_back(ending_text_file());
    // The object files: image data and sprite blocks A and B.
    static const uint32_t kObjectBytes[12] = {0x5800 + 0x48 + 0xA8, 0x6000 + 0x34 + 0x48, 0x3000 + 0x24 + 0x60,
                                              0x4800 + 0x54 + 0xC0, 0x2800 + 0x10 + 0x24, 0,
                                              0x7000 + 0x58 + 0x9C, 0x1000 + 0x8 + 0x18, 0x4800 + 0x70 + 0x48,
                                              0x4800 + 0x70 + 0x48, 0x4800 + 0x64 + 0x48, 0x4800 + 0x74 + 0x48};
    // The hexadecimal digit keeps the names at one length: characters 10 and 11 give G_E0AOBJ.DAT
    // and G_E0BOBJ.DAT. Character 5 has size 0 and gets a file of the tag alone.
    for (int c = 0; c < 12; ++c) {
        char name[16];
        std::snprintf(name, sizeof name, "G_E0%XOBJ.DAT", c);
        files.push_back(sized(name, kObjectBytes[c]));
    }
    // The picture files: at least the blocks the scenes copy (character 1's
    // second picture also carries the images uploaded after its block).
    const struct {
        const char* name;
        uint32_t bytes;
    } pictures[] = {{"G_END00.DAT", 0x2A00}, {"G_END01.DAT", 0x4200}, {"G_END02.DAT", 0x5000},
                    {"G_END10.DAT", 0x1600}, {"G_END11.DAT", 0x7200}, {"G_END20.DAT", 0x6000},
                    {"G_END21.DAT", 0x4200}, {"G_END30.DAT", 0x4A32}, {"G_END31.DAT", 0x5200},
                    {"G_END40.DAT", 0x4A00}, {"G_END41.DAT", 0x4A00}, {"G_END50.DAT", 0x4E00},
                    {"G_END51.DAT", 0x4E00}, {"G_END60.DAT", 0x5200}, {"G_END61.DAT", 0x2700},
                    {"G_END70.DAT", 0x5A00}, {"G_END71.DAT", 0x4200}, {"G_END08.DAT", 0x1000},
                    {"G_END09.DAT", 0x1000}, {"G_END0A.DAT", 0x1000}, {"G_END0B.DAT", 0x1000}};
    for (const auto& p : pictures) files.push_back(sized(p.name, p.bytes));
    files.push_back(colours("G_END11.PSC", 0x1000, 3));
    files.push_back(colours("G_END12.PSC", 0x1000, 7));
    files.push_back(colours("G_END13.PSC", 0x1000, 11));
    files.push_back(sized("G_ENDH.DAT", 0x8000));
    // The credits: font, the stages' colours (2048 bytes a stage) and the
    // four stage files (cells, layer-1 map, layer-2 map).
    files.push_back(sized("MOJIQZ3.PSR", 0x8000));
    files.push_back(colours("G_ESRCOL.PSC", 4 * 2048, 5));
    for (const char* s : {"G_ESTG5.DAT", "G_ESTG6.DAT", "G_ESTG7.DAT", "G_ESTG8.DAT"})
        files.push_back(sized(s, 768 + 4096 + 1024));
    // The roll call: its objects and two packs (the first holds the cell
    // tables at 0x6CEE0 and 0x6E4A4, the second at 0x30FC4).
    files.push_back(sized("GURAOBJ.PAT", 0x8000));
    files.push_back(sized("GURAOBJ.PSR", 0x8000));
    // The actor's cells and our figures' images: the first pack's after its
    // four uploaded pages (0x20000 bytes), the second's from 0x10000.
    DiscFile glen = sized("GLEN.PAC", 0x70000), gle2 = sized("GLE2.PAC", 0x38000);
    // The packs must have their full size before this, as the bank is written in place and checked
    // against that size. Images grow upward from the third argument and have to end before the
    // cell table at the second.
    roll_actor_bank(glen.bytes, 0x6CEE0, 0x20000);
    roll_actor_bank(gle2.bytes, 0x30FC4, 0x10000);
    files.push_back(std::move(glen));
    files.push_back(std::move(gle2));
    return files;
}

}  // namespace galvo::writer
