// The deflate module's gzip: refused before the module starts, then a table of
// members (whole, cut short, damaged, followed by more bytes, too large for the
// buffer, empty) with the bytes written and nothing past the buffer touched.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/deflate/gzip.h"
#include "console/kernel/modules.h"
#include "testing/harness/run_console.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A gzip member of `data` made with zlib's deflate in its gzip mode.
Bytes gzip_member(const Bytes& data) {
    // Adding 16 to the window bits makes deflate write a gzip header and trailer in place of
    // zlib's.
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The output must be large enough for the whole member, because deflate is called just once
    // with Z_FINISH and reports Z_STREAM_END only when everything fitted.
    Bytes out(deflateBound(&s, static_cast<uLong>(data.size())) + 64);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// A member written by hand: a ten-byte header, stored blocks, CRC-32 and length.
Bytes stored_member(const Bytes& data) {
    // The ten header bytes put the first block's flag byte at index 10 and its length at indexes
    // 11 and 12, which the damaged-block case in TableOfMembers relies on.
    Bytes out = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
    size_t at = 0;
    // The body runs at least once, so empty data still gets its one final block of length 0. A
    // stored block holds at most 0xFFFF bytes: 70000 bytes become blocks of 65535 and 4465, and
    // only the second is marked last.
    do {
        const size_t n = std::min<size_t>(data.size() - at, 0xFFFF);
        const bool last = at + n == data.size();
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which inflate compares with
        // it. For 5000 (0x1388) the four bytes are 0x88, 0x13, 0x77, 0xEC.
        out.push_back(static_cast<uint8_t>(n)), out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(~n)), out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < data.size());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
    const uint32_t len = static_cast<uint32_t>(data.size());
    // Both trailer words are stored least significant byte first, the CRC before the length.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(len >> (8 * i)));
    return out;
}

// The low byte of i * 7 repeats every 256 bytes; the i >> 9 term changes every 512, so output
// shifted by a whole period is still noticed. Byte 0 is 0, for example, and byte 512 is 1.
Bytes pattern(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
    return b;
}

// Loading and starting are separate steps, and GzipDecompress answers only after the second. The
// ASSERT macros return from the function they stand in, so this one has to be void.
void start_deflate_module() {
    const int id = console::LoadModule(console::kDeflateModulePath, 0, nullptr);
    ASSERT_GE(id, 0);
    int status = 0;
    ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0);
}

// Runs the body inside a console run and also fails the test when the run ends in any way other
// than the body returning.
void run(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console(body);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

constexpr uint8_t kGuard = 0xA5;

// Decompresses into a buffer of `capacity` bytes with guard bytes behind it.
int32_t decompress(const Bytes& in, uint32_t capacity, Bytes* out) {
    // The whole buffer is filled, so the 16 bytes from index `capacity` on hold a known value;
    // GzipDecompress is told of `capacity` bytes alone.
    out->assign(capacity + 16, kGuard);
    const int32_t r = console::GzipDecompress(out->data(), capacity, in.data(), static_cast<uint32_t>(in.size()));
    for (uint32_t i = capacity; i < capacity + 16; ++i) EXPECT_EQ((*out)[i], kGuard) << "wrote past the buffer";
    return r;
}

TEST(Gzip, RefusedUntilTheDeflateModuleStarts) {
    run([] {
        const Bytes member = gzip_member(pattern(100));
        Bytes out;
        EXPECT_EQ(decompress(member, 256, &out), console::kErrorGzipNotStarted);
        const int id = console::LoadModule(console::kDeflateModulePath, 0, nullptr);
        ASSERT_GE(id, 0);
        // A module that is loaded but not started must still be refused, so this call repeats the
        // first one between the two steps.
        EXPECT_EQ(decompress(member, 256, &out), console::kErrorGzipNotStarted) << "loaded but not started";
        int status = 0;
        ASSERT_GE(console::StartModule(id, 0, nullptr, &status, nullptr), 0);
        EXPECT_EQ(decompress(member, 256, &out), 100);
    });
}

TEST(Gzip, TableOfMembers) {
    run([] {
        start_deflate_module();
        const Bytes small = pattern(5000);
        const Bytes full = pattern(console::kGzipOutputLimit);
        const Bytes good = gzip_member(small);

        // Dropping 5 of the 8 trailer bytes leaves the compressed data whole but the CRC one byte
        // short.
        Bytes truncated(good.begin(), good.end() - 5);
        Bytes bad_crc = good;
        bad_crc[bad_crc.size() - 6] ^= 0x01;  // a CRC byte
        Bytes bad_length = good;
        // The length is the last four bytes, low byte first, so this flip adds 0x10000000 to it
        // while the CRC still matches.
        bad_length[bad_length.size() - 1] ^= 0x10;  // the top byte of the length
        Bytes two = good;
        two.insert(two.end(), good.begin(), good.end());
        Bytes bad_magic = good;
        bad_magic[1] = 0x8C;
        Bytes bad_method = good;
        // Byte 2 of the header is the compression method, and 8 is deflate.
        bad_method[2] = 7;
        Bytes bad_block = stored_member(small);
        bad_block[11] ^= 0xFF;  // the stored block's length no longer matches its complement
        const Bytes header_only(good.begin(), good.begin() + 10);

        // `want` is a byte count or a negative result code. `bytes` is the expected output, or
        // null where there is nothing to compare: the empty member, and the failures, which leave
        // the buffer's contents undefined. Capacities of 5000 and 4999 for the same 5000-byte
        // member mark the edge between success and overflow. The two-member case has room for both
        // outputs, so it can't fail for lack of space.
        const struct {
            const char* name;
            Bytes in;
            uint32_t capacity;
            int32_t want;
            const Bytes* bytes;
        } cases[] = {
            {"compressed member", good, 8192, 5000, &small},
            {"stored member", stored_member(small), 8192, 5000, &small},
            {"exactly the buffer", good, 5000, 5000, &small},
            {"2 MB member into 2 MB", gzip_member(full), console::kGzipOutputLimit, static_cast<int32_t>(full.size()), &full},
            {"empty member", gzip_member({}), 16, 0, nullptr},
            {"one byte short of the output", good, 4999, console::kErrorGzipOverflow, nullptr},
            {"2 MB plus one", gzip_member(pattern(console::kGzipOutputLimit + 1)), console::kGzipOutputLimit,
             console::kErrorGzipOverflow, nullptr},
            {"cut in the trailer", truncated, 8192, console::kErrorGzipTruncated, nullptr},
            {"cut in the header", Bytes(good.begin(), good.begin() + 4), 8192, console::kErrorGzipTruncated, nullptr},
            {"header only", header_only, 8192, console::kErrorGzipTruncated, nullptr},
            {"empty input", {}, 8192, console::kErrorGzipTruncated, nullptr},
            {"CRC error", bad_crc, 8192, console::kErrorGzipData, nullptr},
            {"length error", bad_length, 8192, console::kErrorGzipData, nullptr},
            {"not gzip", bad_magic, 8192, console::kErrorGzipData, nullptr},
            {"unknown method", bad_method, 8192, console::kErrorGzipData, nullptr},
            {"damaged block", bad_block, 8192, console::kErrorGzipData, nullptr},
            {"two members", two, 16384, console::kErrorGzipTrailing, nullptr},
            {"capacity over the limit", good, console::kGzipOutputLimit + 1, console::kErrorGzipArgument, nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Bytes out;
            const int32_t r = decompress(c.in, c.capacity, &out);
            EXPECT_EQ(r, c.want);
            // The second condition keeps a wrong result from also being reported as wrong bytes.
            if (c.bytes != nullptr && r == c.want) {
                // The range comes from the expected bytes, since `out` is longer: it also holds
                // the unused capacity and the guard.
                EXPECT_TRUE(std::equal(c.bytes->begin(), c.bytes->end(), out.begin()));
            }
        }
        // Called directly because decompress() passes a real buffer; the input is good, so the
        // null destination is the one reason to refuse.
        EXPECT_EQ(console::GzipDecompress(nullptr, 16, good.data(), static_cast<uint32_t>(good.size())),
                  console::kErrorGzipArgument);
    });
}

}  // namespace
