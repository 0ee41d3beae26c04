/*
 * Takes the program from process start to game_reset. tallowmere_main first clears the state of an
 * earlier run, then loads both graphics files, sets up drawing and attaches input and sound. Each
 * graphics file passes through the shared g_compressed buffer by way of file_read_at and is
 * unpacked into its own range of TexturePages. g_video_ready lets video_init run once per run, and
 * startup_reset clears it.
 */
#include "games/tallowmere/port/startup.h"

#include <cstdio>
#include <cstring>

#include "console/deflate/gzip.h"
#include "console/graphics/gu.h"
#include "console/io/io.h"
#include "console/kernel/memory.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/port/system_hooks.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/startup.h"

namespace tallowmere {

namespace {

namespace gu = console::gu;

// One static buffer serves both graphics files, so a file must be fully unpacked before the next
// is read.
alignas(16) uint8_t g_compressed[kCompressedBufferBytes];
uint16_t g_empty_tiles[3];
bool g_video_ready = false;
uint32_t g_game_target = 0;

// The depth buffer at 0x88000 takes 512 x 272 two-byte values, 0x44000 bytes, and so ends at
// 0xCC000; the game picture starts above it.
constexpr uint32_t kGameTargetOffset = 0xD0000;

}  // namespace

// A short read is not treated as an error: the count from the reader is returned as it is. The
// slot is closed on each path after a successful open.
int32_t file_read_at(const char* path, void* buffer, uint32_t capacity, int32_t offset, int32_t length) {
    const int slot = async_file_open(path, 0xF0001, 0);
    if (slot < 0) return -1;
    if (length == 0) {
        const int64_t end = async_file_seek(slot, 0, 2);
        // The distance to the end is clamped before narrowing to 32 bits: a 1000-byte file read
        // from 400 gives 600, and an offset at or past the end gives 0.
        length = end - offset > 0 ? static_cast<int32_t>(end - offset > 0x7FFFFFFF ? 0x7FFFFFFF : end - offset) : 0;
    }
    // The size is tested before reading, so a file that is too large is refused whole rather than
    // cut off.
    if (length < 0 || static_cast<uint32_t>(length) > capacity) {
        async_file_close(slot);
        return -1;
    }
    async_file_seek(slot, offset, 0);
    const int32_t read = async_file_read(slot, buffer, length);
    async_file_close(slot);
    return read;
}

// end_page is exclusive: the two calls use 0 to 64 and 64 to 128. The steps must stay in this
// order, since the conversion works on the unpacked bytes where they lie.
void graphics_file_load(const char* path, int first_page, int end_page) {
    char what[96];
    const int32_t size = file_read_at(path, g_compressed, sizeof g_compressed, 0, 0);
    if (size < 0) {
        std::snprintf(what, sizeof what, "cannot be read whole into its %u-byte buffer", kCompressedBufferBytes);
        // The code below uses size as a length, so it relies on this call not returning.
        console::io::DiscFileRequired(path, what);
    }
    // The file's 2 MB of tiles are its pages' own bytes in tile order: it is
    // decompressed straight into them and each page is then converted where it
    // lies, so no second 2 MB buffer is needed. A refused file ends the run.
    if (tile_pages_source_bytes(first_page, end_page, kFirstBigTilePage, kBigTilePages) != kDecompressedBytes)
        console::fatal("tallowmere: pages %d-%d do not hold one graphics file", first_page, end_page - 1);
    uint8_t* const tiles = reinterpret_cast<uint8_t*>(TexturePages) + kTexturePageBytes * first_page;
    const int32_t out = console::GzipDecompress(tiles, kDecompressedBytes, g_compressed,
                                                static_cast<uint32_t>(size));
    if (out < 0) {
        std::snprintf(what, sizeof what, "does not decompress (0x%08x)", static_cast<uint32_t>(out));
        console::io::DiscFileRequired(path, what);
    }
    // A shorter result would leave the last pages partly unfilled, so the size must match exactly
    // before conversion.
    if (static_cast<uint32_t>(out) != kDecompressedBytes) {
        std::snprintf(what, sizeof what, "gives %d bytes, not the %u of its texture pages", out, kDecompressedBytes);
        console::io::DiscFileRequired(path, what);
    }
    tile_pages_convert_in_place(first_page, end_page, kFirstBigTilePage, kBigTilePages);
}

// The flag is set before the work, so a second call returns -1 without touching the graphics state
// or the target address.
int32_t video_init() {
    if (g_video_ready) return -1;
    g_video_ready = true;
    // The shell's engine set-up: the draw, display and depth buffers at 0,
    // 0x44000 and 0x88000 (512 a line), the overlay list, the display on.
    psx_gpu_reset(0);
    // Then this module's drawing state.
    psx_gpu_list_begin();
    gu::Offset(0, 0);
    gu::Disable(gu::kDepthTest);
    gu::DepthMask(1);
    gu::Disable(gu::kCullFace);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::Enable(gu::kBlend);
    // Texels with alpha 0, such as entry 15 of each converted colour table, therefore draw nothing
    // visible.
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
    gu::Disable(gu::kAlphaTest);
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::PixelMask(0);
    // The stencil is prepared here but left off. layer_draw just enables the test to mark a cell's
    // pixels, and sprites_draw later sets its own function and operation.
    gu::StencilOp(gu::kReplace, gu::kReplace, gu::kReplace);
    gu::StencilFunc(gu::kAlways, 1, 15);
    gu::Disable(gu::kStencilTest);
    psx_gpu_list_end();
    // Waits until the engine has finished the list before the frame buffers are reset.
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    // The renderer draws into offset 0 and shows 0x44000 from here on.
    frame_buffers_reset();
    g_game_target = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(gu::EdramGetAddr())) + kGameTargetOffset;
    return 0;
}

uint32_t game_target_address() { return g_game_target; }

void empty_tiles_set(uint32_t layer1, uint32_t layer2, uint32_t layer3) {
    g_empty_tiles[0] = static_cast<uint16_t>(layer1);
    g_empty_tiles[1] = static_cast<uint16_t>(layer2);
    g_empty_tiles[2] = static_cast<uint16_t>(layer3);
}

// A layer outside 1 to 3 gives 0 instead of reading past the array.
uint16_t empty_tile_code(int layer) { return layer >= 1 && layer <= 3 ? g_empty_tiles[layer - 1] : 0; }

// The target address and the empty-tile codes are not cleared, because tallowmere_main sets them
// again before game_reset.
void startup_reset() {
    std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof g_task_kernel);
    g_video_ready = false;
    input_bridge_forget();
    input_ports_forget();
    attract_flow_word_clear();  // the opening's first-time flag, as at load
}

int tallowmere_main(int argc, char** argv) {
    // A process that runs the program more than once starts each run afresh.
    startup_reset();
    callback_thread_start();
    if (load_system_modules() < 0) {
        console::io::DiscFileRequired(system_module_failed(), "the system module could not be loaded and started");
    }
    shell_startup(argc, argv);
    loading_screen_set_step(kLoadingStep);
    loading_screen_step();
    graphics_file_load(kGraphicsFile1, 0, 64);
    loading_screen_step();
    graphics_file_load(kGraphicsFile2, 64, 128);
    loading_screen_step();
    video_init();
    // By layer_draw's tile arithmetic these codes lie on pages 96 (0xC020 / 512), 72 (0x4800 /
    // 256) and 108 (0x1B00 / 64), all filled from the second graphics file.
    empty_tiles_set(0xC020, 0x4800, 0x1B00);
    loading_screen_step();
    input_ports_register(&M68kIo.port_1p, &M68kIo.port_2p, &M68kIo.port_3p);
    M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
    sound_api_init();
    loading_screen_step();
    dip_switches_apply();
    scene_manager_start();
    loading_screen_end();
    // Comes last because the game needs the pages, drawing state, ports and sound set up above.
    game_reset();
}

}  // namespace tallowmere
