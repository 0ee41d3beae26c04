// The three background layers' map records and their streaming. Each layer
// keeps a 342-byte record in work RAM ($15A2 layer 1, $16F8 layer 2, $184E
// layer 3) that follows its scroll position with four edges, the tile column
// or row just outside the view on each side. When a layer's scroll position
// has moved 6 pixels or more from the position its edges stand for, one
// scroll event (8 pixels) is queued on a ring queue of the axis; the
// per-frame pass takes the events off, fetches the column or row that comes
// into view (block_map.h) and moves every enabled edge one tile. The fetched
// column or row waits in the record for the frame interrupt's strip upload.
//
// The record (offsets from its address, D while a layer routine runs):
// +$00..+$27 the four edges (10 bytes each: left, right, top, bottom); +$28
// column length, +$2A row length, +$2C row-buffer mask, +$2E the VRAM
// tile-map base, +$30 the tile-map address mask, +$32 the vertical screen
// toggle, +$34/+$36 the streamed x and y, +$38/+$39 the last events'
// directions, +$3A..+$3D scroll x (fraction, pixels, carry byte), +$3F
// scroll y, +$42 the block-map base offset, +$44/+$47/+$4A the long pointers
// of the walk (banks at +$46, +$49, +$4C), +$4D column-buffer mask, +$4F edge
// enable bits, +$50/+$51 the pending column and its VRAM address, +$53 the
// column buffer (64 words), +$D3/+$D4 the pending row and its address, +$D6
// the row buffer (64 words).
//
// An edge: +0 its tile-map word address (column bits 0-4, row bits 5-9, bit
// 10 the right screen, bit 11 the lower screen, masked by +$30 and based by
// +$2E), +2 its block's offset in the block map, +4 the chunk index in the
// block, +6 the metatile index in the chunk, +8 the tile index in the
// metatile.
//
// The masks +$2C and +$4D are taken as words, as the config leaves their
// high bytes to whatever the stage set-up left; every buffer index is kept
// inside its 64-word buffer whatever they hold.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kLayer1 = 0x15A2, kLayer2 = 0x16F8, kLayer3 = 0x184E;
constexpr uint32_t kLayerBytes = 0x156;
constexpr uint32_t kLayersEnd = 0x19A4;

namespace layer {
constexpr uint32_t kEdgeLeft = 0x00, kEdgeRight = 0x0A, kEdgeTop = 0x14, kEdgeBottom = 0x1E;
constexpr uint32_t kColumnLength = 0x28, kRowLength = 0x2A, kRowMask = 0x2C;
constexpr uint32_t kVramBase = 0x2E, kAddressMask = 0x30, kScreenToggle = 0x32;
constexpr uint32_t kStreamedX = 0x34, kStreamedY = 0x36;
constexpr uint32_t kDirectionX = 0x38, kDirectionY = 0x39;
constexpr uint32_t kScrollFraction = 0x3A, kScrollX = 0x3B, kScrollCarry = 0x3D, kScrollY = 0x3F;
constexpr uint32_t kBlockBase = 0x42;
constexpr uint32_t kBlockPointer = 0x44, kChunkPointer = 0x47, kMetatilePointer = 0x4A;
constexpr uint32_t kBlockBank = 0x46, kChunkBank = 0x49, kMetatileBank = 0x4C;
constexpr uint32_t kColumnMask = 0x4D, kEdgeEnable = 0x4F;
constexpr uint32_t kColumnPending = 0x50, kColumnAddress = 0x51, kColumnBuffer = 0x53;
constexpr uint32_t kRowPending = 0xD3, kRowAddress = 0xD4, kRowBuffer = 0xD6;
// Edge fields.
constexpr uint32_t kEdgeAddress = 0, kEdgeBlock = 2, kEdgeChunk = 4, kEdgeMetatile = 6, kEdgeTile = 8;
// Enable bits.
constexpr uint8_t kLeftBit = 0x02, kRightBit = 0x01, kTopBit = 0x08, kBottomBit = 0x04;
}  // namespace layer

// The event queues: 16 entries of (word record, word direction); the index
// bytes step by 4 and wrap with AND 0x3F.
constexpr uint32_t kQueueX = 0x19EF, kQueueXRead = 0x1A6F, kQueueXWrite = 0x1A71;
constexpr uint32_t kQueueY = 0x1A2F, kQueueYRead = 0x1A73, kQueueYWrite = 0x1A75;
constexpr uint32_t kLayersLeft = 0x1A77, kColumnsLeft = 0x1A78;
constexpr uint32_t kLayer1Mirrored = 0x1A7A;  // per stage: layer 1 only mirrored, not uploaded
constexpr uint32_t kStage = 0x028D;
constexpr uint8_t kBgModeLess1 = 0x53;  // direct page: BG mode - 1 (0 in mode 1)

// ROM bank 00 tables of the layers.
constexpr uint32_t kLayerConfigs = 0xB805;   // + stage: q; + q + layer: config c; + c: 13 bytes
constexpr uint32_t kEdgeSets = 0xB88B;       // + stage: q; + q + layer: set e; + e: 4 x (dx, dy)
constexpr uint32_t kStreamSteps = 0xB7FD;    // signed word by direction x 2
constexpr uint32_t kColumnEdges = 0xB801;    // edge offset by direction
constexpr uint32_t kRowEdges = 0xB803;
constexpr uint32_t kColumnEnables = 0xB887;  // enable bit by direction
constexpr uint32_t kRowEnables = 0xB889;
constexpr uint32_t kStartColumns = 0xB8D6;   // + stage x 4 + layer
constexpr uint32_t kMirroredFlags = 0xB8D9;  // + stage x 4

// A = x, Y = y: A = the raw tile-map word address of the pixel (a map of four
// 32 x 32-tile screens, 512 x 512 pixels, repeating).
void xr_map_tilemap_address();
// A = x, X = edge offset, Y = y (D = the record): every field of the edge.
void xr_map_edge_set_position();
void xr_map_edge_set_position_far();
// A = x, X = edge offset, Y = y: the edge's block offset, chunk, metatile and
// tile indices (scratch $20 = x, $22 = y).
void xr_map_edge_block_indices();
// A = edge offset, X = edge-set offset: the edge placed at the scroll
// position plus the set's (dx, dy); X += 4.
void xr_map_edge_place();
// A = edge-set offset: the four edges of the record at D placed.
void xr_map_layer_place_edges();
// A = config offset: the 13-byte config into the record at D.
void xr_map_layer_config();
// The three records configured and their edges placed from the scroll
// positions.
void xr_map_layers_init();
// Stage start: the records, then the first screen drawn column by column.
// Nothing when direct-page $53 is non-zero (a stage not in BG mode 1).
void xr_map_layers_start();
// Once a frame: the scroll positions tracked and the queued events served.
void xr_map_stream_frame();
// D = record: at most one event queued on the axis.
void xr_map_track_scroll_x();
void xr_map_track_scroll_y();
// D = record: the edges moved one tile as the last event's direction says.
void xr_map_edges_step_x();
void xr_map_edges_step_y();
// A = enable bit, X = edge offset: one tile left / up when the bit is set in
// +$4F.
void xr_map_edge_left();
void xr_map_edge_up();
// X = edge offset: one tile right / down.
void xr_map_edge_right();
void xr_map_edge_down();

}  // namespace morevant
