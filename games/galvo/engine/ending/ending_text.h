// The ending's text: scripts of one-line pages typed into the text layer,
// each held 80 frames, erased and followed by a 10-frame gap; waits and the
// end as script entries. The scripts and pages come from the ending's common
// file (screen file 5), read bounded: a script runs to the file's end at the
// latest, a page is shown only when its end mark lies inside the file, and a
// page number past the file's table ends the script.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

// The common file's text block (after the file's 16-byte tag): "ETXT", the
// page count (16-bit) and a spare word; then 8 x 4 script offsets and the
// pages' offsets (16-bit, from the file's start; 0 = none). A script is a
// list of 16-bit entries: 0-143 a page, 0xC000 + n a wait of n frames and 10
// more, 0x8000 the text-running flag down and the script again from its
// start, any other negative value the end. A page is a message script
// (scores/typewriter.h) ended by 0xD2.
constexpr size_t kTextBlockAt = 16;
constexpr int kTextCharacters = 8;
constexpr int kTextScripts = 4;
constexpr int kTextPagesMax = 144;
constexpr size_t kTextTablesAt = kTextBlockAt + 8;
constexpr size_t kTextPageTableAt = kTextTablesAt + 2 * kTextCharacters * kTextScripts;

// A view of the text block of a file of `size` bytes.
struct EndingTextData {
    const uint8_t* file = nullptr;
    size_t size = 0;
    // The page count the block gives (0 for a file without the block).
    int32_t page_count() const;
    // Entry `index` of script `script` of `character`: the end value (-1)
    // for a script the block lacks and past the file's end.
    int32_t script_entry(int32_t character, int32_t script, int32_t index) const;
    // Page n when it lies wholly inside the file (its end mark too); null
    // otherwise.
    const uint8_t* page(int32_t n) const;
};
// The text block of the loaded common file.
EndingTextData ending_text_data();
// The number of bytes of a message script from `p` up to and including its
// end mark, or 0 when no end lies within `size` bytes.
size_t message_script_length(const uint8_t* p, size_t size);

struct EndingText;
using EndingTextCallback = int32_t (*)();
struct EndingText {
    EndingTextCallback callback;
    int16_t wait;
    int16_t entry;
    int16_t typewriter;  // 1 typing, 0 erase, -1 idle, -2 typed
    int16_t script;
    uint8_t page_busy;
    const uint8_t* page;
};
extern EndingText ending_text;

// -1 steps the running text; any other n starts script n of the ending
// character.
void ending_text_command(int32_t n);
void ending_text_start(int32_t n);
void ending_text_stop();
void ending_text_step();

}  // namespace galvo
