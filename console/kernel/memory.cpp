#include "console/kernel/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "console/kernel/stack_guard.h"

// The end of the image (text, data and uninitialised data), from the linker.
extern "C" char _end[];

namespace console {

namespace {

// Stacks and arena blocks live in the console's kernel-memory range below the
// user memory (0x08800000), above video memory, mapped at start: there they
// have console addresses whatever the size of the image, which the sanitizers
// make much larger. The pool holds a stack for every context a module can keep
// alive at once (one on each of MOREVANT's 53 object slots beside the shell's
// threads and the system tasks) with room to spare; the sanitizers' frames are
// larger, and their builds give every stack twice the room in a pool that
// reaches further down. The arena is the 2 MB below the user memory.
#ifdef SHELF_SANITIZE
constexpr uint32_t kPoolBase = 0x05800000;
constexpr size_t kStackMinimum = 256 * 1024;
#else
constexpr uint32_t kPoolBase = 0x07000000;
constexpr size_t kStackMinimum = 128 * 1024;
#endif
constexpr size_t kPoolSize = kUserMemoryBase - kPoolBase - 2 * 1024 * 1024;
constexpr size_t kArenaSize = kUserMemoryBase - kPoolBase - kPoolSize;
constexpr size_t kPage = 4096;

uint8_t* const g_stack_pool = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(kPoolBase));
uint8_t* const g_arena = g_stack_pool + kPoolSize;

std::mutex g_pool_mutex;
std::set<uintptr_t> g_guard_pages;  // guard pages of the stacks handed out
// Free runs of the pool: offset -> length. First fit, coalescing on give.
std::map<size_t, size_t> g_pool_free = {{0, kPoolSize}};
std::map<size_t, size_t> g_arena_free = {{0, kArenaSize}};
std::map<uintptr_t, size_t> g_arena_used;

bool g_mapped = false;

size_t round_up(size_t v, size_t a) { return (v + a - 1) / a * a; }

bool take_run(std::map<size_t, size_t>& free, size_t size, size_t align, size_t& out) {
    for (auto it = free.begin(); it != free.end(); ++it) {
        const size_t start = round_up(it->first, align);
        const size_t end = it->first + it->second;
        if (start + size > end) continue;
        const size_t run_start = it->first;
        free.erase(it);
        if (start > run_start) free[run_start] = start - run_start;
        if (start + size < end) free[start + size] = end - (start + size);
        out = start;
        return true;
    }
    return false;
}

void give_run(std::map<size_t, size_t>& free, size_t start, size_t size) {
    auto [it, ok] = free.emplace(start, size);
    (void)ok;
    auto next = std::next(it);
    if (next != free.end() && it->first + it->second == next->first) {
        it->second += next->second;
        free.erase(next);
    }
    if (it != free.begin()) {
        auto prev = std::prev(it);
        if (prev->first + prev->second == it->first) {
            prev->second += it->second;
            free.erase(it);
        }
    }
}

void* map_fixed(uint32_t address, uint32_t size, const char* what) {
    void* p = mmap(reinterpret_cast<void*>(static_cast<uintptr_t>(address)), size,
                   PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED || p != reinterpret_cast<void*>(static_cast<uintptr_t>(address)))
        fatal("cannot map the console's %s at 0x%08x (%s); this host refuses the mapping", what,
              address, std::strerror(errno));
    return p;
}

}  // namespace

void fatal(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::fputs("console: ", stderr);
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
    va_end(ap);
    std::abort();
}

bool is_console_address(uintptr_t a) {
    return (a >= kPoolBase && a < kUserMemoryEnd) ||
           (a >= kEdramBase && a < kEdramBase + kEdramSize) ||
           (a >= kScratchpadBase && a < kScratchpadBase + kScratchpadSize);
}

bool is_readable(uintptr_t a, size_t n) {
    const uint64_t end = uint64_t{a} + n;
    const auto inside = [&](uint64_t lo, uint64_t hi) { return a >= lo && end <= hi; };
    if (inside(kImageBase, reinterpret_cast<uintptr_t>(_end)) || inside(kEdramBase, uint64_t{kEdramBase} + kEdramSize) ||
        inside(kScratchpadBase, uint64_t{kScratchpadBase} + kScratchpadSize))
        return g_mapped || inside(kImageBase, reinterpret_cast<uintptr_t>(_end));
    if (!g_mapped || !inside(kPoolBase, uint64_t{kPoolBase} + kPoolSize + kArenaSize)) return false;
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    for (uintptr_t page = a & ~(kPage - 1); page < end; page += kPage)
        if (g_guard_pages.count(page) != 0) return false;
    return true;
}

void map_console_memory() {
    if (g_mapped) return;
    const uintptr_t image_end = reinterpret_cast<uintptr_t>(_end);
    if (reinterpret_cast<uintptr_t>(&g_mapped) < kImageBase)
        fatal("the program image does not lie in console memory (linked without the console image options?)");
    if (image_end > kUserMemoryEnd)
        fatal("the program image ends at 0x%08lx, above the top of console memory (0x%08x)",
              static_cast<unsigned long>(image_end), kUserMemoryEnd);
    map_fixed(kEdramBase, kEdramSize, "video memory");
    map_fixed(kScratchpadBase, kScratchpadSize, "scratchpad");
    map_fixed(kPoolBase, static_cast<uint32_t>(kPoolSize + kArenaSize), "stack pool and arena");
    g_mapped = true;
}

uint8_t* edram() { return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(kEdramBase)); }
uint8_t* scratchpad() { return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(kScratchpadBase)); }

size_t stack_pool_minimum() { return kStackMinimum; }

PoolStack stack_pool_take(size_t requested) {
    const size_t size = round_up(requested < kStackMinimum ? kStackMinimum : requested, kPage);
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    size_t offset = 0;
    if (!take_run(g_pool_free, size + kPage, kPage, offset)) return {};
    uint8_t* guard = g_stack_pool + offset;
    mprotect(guard, kPage, PROT_NONE);
    g_guard_pages.insert(reinterpret_cast<uintptr_t>(guard));
    return {guard + kPage, size};
}

void stack_pool_give(PoolStack s) {
    if (s.base == nullptr) return;
    internal::guard_forget_stack(s);
    uint8_t* guard = s.base - kPage;
    mprotect(guard, kPage, PROT_READ | PROT_WRITE);
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    g_guard_pages.erase(reinterpret_cast<uintptr_t>(guard));
    give_run(g_pool_free, static_cast<size_t>(guard - g_stack_pool), s.size + kPage);
}

void* arena_alloc(size_t size, size_t align) {
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    size = round_up(size == 0 ? 1 : size, 16);
    size_t offset = 0;
    if (!take_run(g_arena_free, size, align < 16 ? 16 : align, offset)) return nullptr;
    uint8_t* p = g_arena + offset;
    g_arena_used[reinterpret_cast<uintptr_t>(p)] = size;
    return p;
}

void arena_free(void* p) {
    if (p == nullptr) return;
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    auto it = g_arena_used.find(reinterpret_cast<uintptr_t>(p));
    if (it == g_arena_used.end()) fatal("arena_free: %p was not taken from the arena", p);
    give_run(g_arena_free, static_cast<size_t>(static_cast<uint8_t*>(p) - g_arena), it->second);
    g_arena_used.erase(it);
}

}  // namespace console

namespace console::internal {

size_t stack_pool_bytes_in_use() {
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    size_t free = 0;
    for (const auto& [offset, length] : g_pool_free) free += length;
    return kPoolSize - free;
}

}  // namespace console::internal
