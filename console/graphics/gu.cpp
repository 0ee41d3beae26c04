// The graphics library's lists, buffers and draws. Each command is written to
// the open list (8 bytes: code and argument) and executed at once; a command
// that does not fit marks the list overflowed, and it and every later command
// of that list are dropped, as the engine stops at the end of its list.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/graphics/display.h"
#include "console/graphics/ge_internal.h"
#include "console/graphics/render.h"
#include "console/kernel/memory.h"

namespace console::ge {

Engine& engine() {
    static Engine e;
    return e;
}

void reset() {
    Engine& e = engine();
    e.state = State{};
    e.list = List{};
    e.last_list_overflowed = false;
    e.logging = false;
    e.log.clear();
    e.counters = {};
}

void log(const char* format, ...) {
    Engine& e = engine();
    if (!e.logging) return;
    char line[160];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    e.log.emplace_back(line);
}

namespace {

void overflow(List& l, size_t wanted) {
    if (!l.overflowed)
        std::fprintf(stderr, "graphics: the display list at %p ran out of room (%zu of %zu bytes used, %zu more needed)\n",
                     static_cast<void*>(l.base), l.used, l.size, wanted);
    l.overflowed = true;
    ++engine().counters.overflows;
}

}  // namespace

bool record(Command code, uint32_t arg) {
    List& l = engine().list;
    if (!l.open) return true;  // outside a list: executed at once, nothing stored
    if (l.overflowed) return false;
    // One word a command, as the console's engine takes them: the command in
    // the top byte, the low 24 bits of its argument below. The list is not
    // read back (commands run as they are issued), so the word only takes the
    // room the command takes on the console.
    if (l.size - l.used < 4) {
        overflow(l, 4);
        return false;
    }
    const uint32_t word = uint32_t(code) << 24 | (arg & 0xFFFFFFu);
    std::memcpy(l.base + l.used, &word, 4);
    l.used += 4;
    return true;
}

uint32_t edram_offset(const void* p) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    if (a >= kEdramBase && a < kEdramBase + kEdramSize) return uint32_t(a - kEdramBase);
    return uint32_t(a);
}

// A 4-vertex strip TL, TR, BL, BR (in any mirroring) whose edges are axis-aligned,
// whose texture runs along the axes and whose colour and depth are uniform.
bool is_rectangle(const Vertex* q) {
    return q[0].x == q[2].x && q[1].x == q[3].x && q[0].y == q[1].y && q[2].y == q[3].y && q[0].u == q[2].u &&
           q[1].u == q[3].u && q[0].v == q[1].v && q[2].v == q[3].v && q[0].color == q[1].color &&
           q[0].color == q[2].color && q[0].color == q[3].color && q[0].z == q[1].z && q[0].z == q[2].z &&
           q[0].z == q[3].z;
}

}  // namespace console::ge

namespace console::gu {

using namespace console::ge;

void* EdramGetAddr() { return edram(); }
uint32_t EdramGetSize() { return kEdramSize; }

void Init() {
    map_console_memory();  // idempotent; lets the library run outside a console run too
    Engine& e = engine();
    e.state = State{};
    e.list = List{};
    e.last_list_overflowed = false;
    log("init");
}

void Term() {
    engine().list.open = false;
    log("term");
}

void Start(int context, void* list, size_t size) {
    Engine& e = engine();
    e.list = List{static_cast<uint8_t*>(list), list != nullptr ? size : 0, 0, true, false};
    ++e.counters.lists;
    log("start %d %zu", context, size);
}

int Finish() {
    Engine& e = engine();
    List& l = e.list;
    if (!l.open) return 0;
    l.open = false;
    e.last_list_overflowed = l.overflowed;
    log("finish %zu%s", l.used, l.overflowed ? " overflowed" : "");
    return l.overflowed ? kErrorListOverflow : int(l.used);
}

int Sync(int, int) {
    const Engine& e = engine();
    const bool over = e.list.open ? e.list.overflowed : e.last_list_overflowed;
    return over ? kErrorListOverflow : 0;
}

void* GetMemory(size_t size) {
    List& l = engine().list;
    if (!l.open) {
        std::fprintf(stderr, "graphics: GetMemory(%zu) with no list open\n", size);
        return nullptr;
    }
    if (l.overflowed) return nullptr;
    // A jump over the block (8 bytes), then the block on a 16-byte boundary.
    const uintptr_t start = reinterpret_cast<uintptr_t>(l.base) + l.used + 8;
    const uintptr_t block = (start + 15) & ~uintptr_t(15);
    const size_t end = size_t(block - reinterpret_cast<uintptr_t>(l.base)) + ((size + 7) & ~size_t(7));
    if (size > l.size || end > l.size) {
        overflow(l, end - l.used);
        return nullptr;
    }
    const uint32_t words[2] = {uint32_t(Command::Jump), uint32_t(end)};
    std::memcpy(l.base + l.used, words, 8);
    l.used = end;
    log("memory %zu", size);
    return reinterpret_cast<void*>(block);
}

void DrawBuffer(int psm, const void* fbp, int fbw) {
    if (!record(Command::DrawBuffer, edram_offset(fbp))) return;
    State& s = engine().state;
    s.draw = {edram_offset(fbp), fbw, psm};
    log("draw buffer %d 0x%x %d", psm, s.draw.offset, fbw);
}

void DispBuffer(int width, int height, const void* dbp, int dbw) {
    if (!record(Command::DispBuffer, edram_offset(dbp))) return;
    State& s = engine().state;
    s.display = {edram_offset(dbp), dbw, s.draw.psm};
    s.display_width = width;
    s.display_height = height;
    display::SetFrameBuf(reinterpret_cast<void*>(uintptr_t(kEdramBase + s.display.offset)), dbw, s.display.psm,
                         display::kSetNextFrame);
    log("display buffer 0x%x %d", s.display.offset, dbw);
}

void DepthBuffer(const void* zbp, int zbw) {
    if (!record(Command::DepthBuffer, edram_offset(zbp))) return;
    engine().state.depth = {edram_offset(zbp), zbw, 0};
}

void* SwapBuffers() {
    State& s = engine().state;
    std::swap(s.draw.offset, s.display.offset);
    s.display.stride = s.draw.stride;
    s.display.psm = s.draw.psm;
    display::SetFrameBuf(reinterpret_cast<void*>(uintptr_t(kEdramBase + s.display.offset)), s.display.stride,
                         s.display.psm, display::kSetNextFrame);
    log("swap 0x%x", s.display.offset);
    return reinterpret_cast<void*>(uintptr_t(s.draw.offset));
}

int Display(int on) {
    record(Command::Display, uint32_t(on));
    return on;
}

void Offset(unsigned x, unsigned y) { record(Command::Offset, x << 16 | (y & 0xFFFF)); }
void Viewport(int, int, int, int) { record(Command::Viewport, 0); }
void DepthRange(int, int) { record(Command::DepthRange, 0); }

void DrawArrayN(int prim, uint32_t vtype, int count, int prims, const void* indices, const void* vertices) {
    Engine& e = engine();
    if (!record(Command::Draw, vtype)) return;
    ++e.counters.draws;
    log("draw %d 0x%x %dx%d", prim, vtype, count, prims);
    VertexLayout layout;
    // At most 2^24 vertices in one command (more than video memory could hold).
    if (indices != nullptr || vertices == nullptr || count <= 0 || prims <= 0 ||
        uint64_t(count) * uint64_t(prims) > (uint64_t(1) << 24) || !vertex_layout(vtype, &layout)) {
        log("draw refused");
        return;
    }
    const size_t size = layout.size;
    const uint8_t* base = static_cast<const uint8_t*>(vertices);
    const uintptr_t a = reinterpret_cast<uintptr_t>(base);
    const size_t total = size * size_t(count) * size_t(prims);
    if (a >= kEdramBase && a < kEdramBase + kEdramSize && total > kEdramBase + kEdramSize - a) {
        log("draw refused: vertices beyond video memory");
        return;
    }
    if (!g_pixels) return;
    const State& s = e.state;
    // The sprites (and upright quads) of the command share one prepared raster:
    // nothing of the state changes between them.
    Raster prepared;
    int prepared_ok = -1;
    auto sprite = [&](const Vertex& a, const Vertex& b) {
        if (prepared_ok < 0) prepared_ok = make_raster(s, &prepared) ? 1 : 0;
        return prepared_ok ? draw_sprite(prepared, a, b) : 0;
    };
    const VertexDecodeFn decode = vertex_decoder(layout);
    for (int p = 0; p < prims; ++p) {
        const uint8_t* v = base + size_t(p) * size_t(count) * size;
        auto at = [&](int i) { return decode(layout, s.material, v + size_t(i) * size); };
        int drawn = 0;
        switch (prim) {
            case kTriangles:
                for (int i = 0; i + 2 < count; i += 3) drawn += draw_triangle(s, at(i), at(i + 1), at(i + 2));
                break;
            case kTriangleStrip:
                if (count == 4) {
                    const Vertex q[4] = {at(0), at(1), at(2), at(3)};
                    if (is_rectangle(q)) {
                        // Both triangles of an axis-aligned quad cover its pixels once, as a sprite does.
                        drawn += 2 * sprite(q[0], q[3]);
                        break;
                    }
                    if (is_turned_rectangle(q)) {
                        drawn += draw_turned_rectangle(s, q);
                        break;
                    }
                }
                for (int i = 0; i + 2 < count; ++i) drawn += draw_triangle(s, at(i), at(i + 1), at(i + 2));
                break;
            case kTriangleFan:
                for (int i = 1; i + 1 < count; ++i) drawn += draw_triangle(s, at(0), at(i), at(i + 1));
                break;
            case kSprites:
                for (int i = 0; i + 1 < count; i += 2) drawn += sprite(at(i), at(i + 1));
                break;
            default:
                log("draw refused: points and lines are not drawn");
                break;
        }
        e.counters.primitives += uint32_t(drawn);
    }
}

void DrawArray(int prim, uint32_t vtype, int count, const void* indices, const void* vertices) {
    DrawArrayN(prim, vtype, count, 1, indices, vertices);
}

void Clear(int flags) {
    Engine& e = engine();
    if (!record(Command::Clear, uint32_t(flags))) return;
    ++e.counters.clears;
    log("clear 0x%x", flags);
    if (g_pixels) clear(e.state, flags);
}

}  // namespace console::gu
