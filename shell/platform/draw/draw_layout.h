// Where the platform layer keeps its buffers in the graphics engine's memory
// (offsets from the start of EDRAM), and the sizes of its display lists and
// vertex buffers.
#pragma once
#include <cstdint>

constexpr uint32_t kEdramScreenA = 0x000000;        // 480 x 272 visible, 512-pixel rows, 5551
constexpr uint32_t kEdramScreenB = 0x044000;
constexpr uint32_t kEdramDepth = 0x088000;
constexpr uint32_t kEdramFrameImage = 0x0D0000;     // 512 x 256, 5551, 1024-byte rows
constexpr uint32_t kEdramBatch0 = 0x158000;         // textured vertex batch buffers
constexpr uint32_t kEdramBatch1 = 0x168000;
constexpr uint32_t kEdramBatchSize = 0x10000;
constexpr uint32_t kEdramTextureCache = 0x17C000;   // the platform layer's page cache
constexpr uint32_t kEdramTextureCacheSize = 0x80000;
constexpr uint32_t kEdramTextureCacheEnd = kEdramTextureCache + kEdramTextureCacheSize;

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kBufferStride = 512;

constexpr uint32_t kDisplayListSize = 0x10000;      // each of the two lists
constexpr int32_t kBatchPieces = kEdramBatchSize / 64;  // 1024 textured pieces a frame
constexpr int32_t kFlatRingRecords = 256;
