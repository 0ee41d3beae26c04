/*
 * Carries pictures from numbered disc files to video memory: psx_file_load reads a file into
 * file_buffer, dee_decompress unpacks it into picture_buffer, tim_parts finds the image and
 * colours, and dee_image_load uploads them. Both buffers are shared by all picture loads, so each
 * load overwrites the one before and two must not overlap in time. Built-in palettes skip the
 * buffers and go straight to their colour-table rows.
 */
#include "games/vantrel/program/media/data_files.h"

#include <cstdint>

#include "console/io/io.h"
#include "games/vantrel/data/palettes.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/psx/file.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/vram.h"

namespace vantrel {

#define VANTREL_DATA "disc0:/PSP_GAME/USRDIR/VANTREL/PSX_DATA/"

// The position is the file's number, which kStartupPictures and kForcedLengthFile rely on, so
// entries cannot be moved or removed without changing those too.
const char* const kFileTable[kFileTableSize] = {
    VANTREL_DATA "CHAR2.DEE",
    VANTREL_DATA "OBJECT0.DEE",
    VANTREL_DATA "OBJECT1.DEE",
    VANTREL_DATA "SCRL8.DEE",
    VANTREL_DATA "SCRL9.DEE",
    VANTREL_DATA "PVANTREL.VAB",
    VANTREL_DATA "SE_SEQ.PAC",
    VANTREL_DATA "FONT16.DEE",
    "..\\SOUND\\STREAM\\BGM_A.STR",
    "..\\SOUND\\STREAM\\BGM_B.STR",
    "..\\SOUND\\STREAM\\BGM_C.STR",
    VANTREL_DATA "MENU/TIM/KORVAX.DEE",
    VANTREL_DATA "OBJECT2.DEE",
    VANTREL_DATA "MENU/TIM/DRUMA.DEE",
    VANTREL_DATA "VTLDG.DEE",
    VANTREL_DATA "MENU/TIM/NELD.DEE",
    VANTREL_DATA "MENU/TIM/OP_BACK2.DEE",
    VANTREL_DATA "MENU/TIM/WINDO2.DEE",
    "..\\SOUND\\STREAM\\BGM_D.STR",
    VANTREL_DATA "VTCARD.DEE",
    VANTREL_DATA "MENU/TIM/KORVAX2.DEE",
    VANTREL_DATA "VTCHAR7.DEE",
};

#undef VANTREL_DATA

alignas(4) uint8_t file_buffer[kFileBufferSize];
alignas(4) uint8_t picture_buffer[kPictureBufferSize];
uint8_t palette_selector = 0;
uint8_t palette_selector_copy = 0;

namespace {

constexpr int32_t kSectorSize = 2048;
constexpr int32_t kReadChunk = 65535;
constexpr uint32_t kColours = 256;
constexpr uint16_t kOpaqueBlack = 0x8000;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Owns nothing: the pointers lead to the data of the TIM just opened. clut is writable because
// dee_image_load changes colours in place before it uploads them.
struct TimParts {
    uint16_t* clut;
    uint32_t clut_colours;
    const uint16_t* image;
    uint32_t image_bytes;
};

// The colour table and image data of the TIM of `size` bytes at `tim`, or
// false when it does not hold them whole.
bool tim_parts(uint8_t* tim, uint32_t size, TimParts* parts) {
    // The check comes first because psx_tim_open is given no size and so cannot tell where the
    // data ends.
    if (psx_tim_check(tim, size) != 0 || psx_tim_open(tim) != 0) return false;
    PsxTimInfo info{};
    psx_tim_read(&info);
    const auto* clut_rect = static_cast<const uint8_t*>(psx_link_target(info.clut_rect));
    const auto* image_rect = static_cast<const uint8_t*>(psx_link_target(info.image_rect));
    parts->clut = static_cast<uint16_t*>(psx_link_target(info.clut_data));
    parts->clut_colours = static_cast<uint32_t>(le16(clut_rect + 4)) * le16(clut_rect + 6);
    parts->image = static_cast<const uint16_t*>(psx_link_target(info.image_data));
    parts->image_bytes = static_cast<uint32_t>(le16(image_rect + 4)) * le16(image_rect + 6) * 2u;
    return true;
}

struct StartupPicture {
    int file;
    PsxRect rect;
    int clut_row;
};

// Rows 487 and 490 lie beyond the built-in palettes' 480-486, which are loaded after the pictures
// and would overwrite a colour table placed there.
constexpr StartupPicture kStartupPictures[] = {
    {0, {640, 0, 64, 128}, kNoClutRow},    {1, {640, 128, 128, 128}, kNoClutRow},
    {2, {768, 128, 128, 128}, kNoClutRow}, {12, {896, 16, 128, 128}, kNoClutRow},
    {3, {640, 256, 128, 128}, kNoClutRow}, {4, {768, 256, 128, 128}, kNoClutRow},
    {7, {896, 272, 64, 160}, 487},         {19, {960, 256, 36, 96}, 490},
    {21, {960, 368, 32, 128}, kNoClutRow},
};

}  // namespace

int32_t psx_file_load(int index, void* destination, int32_t capacity, int32_t sector, int32_t length) {
    if (index < 0 || index >= kFileTableSize || destination == nullptr) return -1;
    // The sector limit, 1048575, keeps sector x 2048 within 32 bits for the seek further down.
    if (sector < 0 || sector > INT32_MAX / kSectorSize || capacity < 0) return -1;
    const int file = psx_file_open(kFileTable[index], 0);
    if (file == -1) return -1;
    int64_t wanted = length;
    // A 5000-byte file read from sector 2 leaves 5000 - 4096 = 904 bytes. A start past the end
    // goes negative, is raised to 0 and returns 0, not -1.
    if (length <= 0) wanted = psx_file_seek(file, 0, 2) - int64_t{sector} * kSectorSize;
    if (wanted < 0) wanted = 0;
    if (wanted > capacity) {
        debug_printf("psx_file_load: %s does not fit its %d bytes\n", kFileTable[index], capacity);
        psx_file_close(file);
        return -1;
    }
    // Needed even for sector 0, since measuring the size has left the position at the file's end.
    psx_file_seek(file, sector * kSectorSize, 0);
    auto* out = static_cast<uint8_t*>(destination);
    const auto total = static_cast<int32_t>(wanted);
    int32_t done = 0;
    while (done < total) {
        const int32_t chunk = total - done > kReadChunk ? kReadChunk : total - done;
        const int32_t n = psx_file_read(file, out + done, chunk);
        // An early end or a read error keeps what has arrived, so the result can be less than the
        // length asked for.
        if (n <= 0) break;
        done += n;
    }
    psx_file_close(file);
    return done;
}

// The checks all come before the first upload, so a refusal leaves video memory alone, though the
// two buffers may already have changed.
int32_t dee_image_load(int index, const PsxRect& rect, int clut_row) {
    // A start-up picture file that cannot be read, does not unpack or holds
    // no picture that fits its place is named on the terminal once (the
    // console names one it cannot open) and left out; the game plays on.
    auto refused = [index](const char* what) {
        console::io::DiscFileRefused(kFileTable[index], what);
        return -1;
    };
    const int32_t size = psx_file_load(index, file_buffer, kFileBufferSize, 0, 0);
    if (size < 0) return refused("the file cannot be read whole into the module's file buffer");
    const int32_t length = dee_decompress(picture_buffer, kPictureBufferSize, file_buffer, size,
                                          index == kForcedLengthFile ? int64_t{kForcedLength} : -1);
    TimParts tim{};
    if (length < 0) return refused("damaged or cut: its packed picture does not unpack");
    if (!tim_parts(picture_buffer, static_cast<uint32_t>(length), &tim)) return refused("its picture is damaged");
    if (rect.w <= 0 || rect.h <= 0 || tim.image_bytes < static_cast<uint32_t>(rect.w) * rect.h * 2u)
        return refused("its picture is smaller than its place in video memory");
    // Asked only when the colour table is used: the loop and the upload below both take 256
    // entries.
    if (clut_row != kNoClutRow && tim.clut_colours < kColours) return refused("its picture has fewer than 256 colours");
    // A video-memory unit holds four 4-bit pixels, so a w of 64 is 256 pixels.
    psx_load_tpage(tim.image, 0, 0, rect.x, rect.y, 4 * rect.w, rect.h);
    if (clut_row != kNoClutRow) {
        // Black marked opaque becomes transparent.
        for (uint32_t i = 0; i < kColours; ++i)
            if (tim.clut[i] == kOpaqueBlack) tim.clut[i] = 0;
        psx_load_clut256(tim.clut, 0, clut_row);
    }
    psx_draw_sync(0);
    return 0;
}

int32_t startup_images_load() {
    int32_t failed = 0;
    for (const StartupPicture& p : kStartupPictures) {
        if (dee_image_load(p.file, p.rect, p.clut_row) == 0) continue;
        debug_printf("startup_images_load: %s was not loaded\n", kFileTable[p.file]);
        ++failed;
    }
    // This fills rows 484 and 485 as well, so a chosen palette pair has to be reloaded after this
    // call, not before it.
    for (int i = 0; i < kBuiltInPalettes; ++i) psx_load_clut256(builtin_palette(i), 0, kPaletteRowFirst + i);
    return failed;
}

void palette_pair_reload() {
    // Only the low two bits count: selector 6 picks pair 2. A changed selector has no effect on
    // the rows until this runs.
    const int pair = palette_selector & 3;
    psx_load_clut256(palette_pair(pair, 0), 0, kPaletteRowPairA);
    psx_load_clut256(palette_pair(pair, 1), 0, kPaletteRowPairB);
}

}  // namespace vantrel
