// Object placement from the stage lists. A stage's placed objects (ROM: the
// word at $04:8000 + 2 x stage is an offset P; at $04:8000 + P, continuing
// into the following banks, a count byte (bits 0-6 entries, bit 7 the sort
// key 2 bytes further on) and 6-byte entries: type, parameter, x, y) are
// indexed by 32-pixel column of the sort key (x, or y on a stage whose axis
// selector $1FD2 is 4). At stage start the columns around the start position
// are populated; while the camera moves, one column per 32 pixels of travel
// at the leading side. An entry whose object is alive ($1D9A + entry
// non-zero) is not created again; its object's deletion clears it (+0x2C).
//
// The column tables hold 256 columns: an entry whose column lies past 255
// (a key of 8192 or more) is left out of the index.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kColumnCounts = 0x1B9A, kColumnFirsts = 0x1C9A, kEntryStates = 0x1D9A;
constexpr uint32_t kForwardColumn = 0x1E9A, kBackwardColumn = 0x1E9C, kLastStepPosition = 0x1E9E;
constexpr uint32_t kPlacementClearEnd = 0x1EA2;
constexpr uint32_t kListFirstEntry = 0x003B;  // work RAM word: P + 1
constexpr uint32_t kScrollAxis = 0x1FD2;
constexpr uint8_t kStageListBank = 0x04;
constexpr uint32_t kStageLists = 0x8000;
constexpr uint32_t kStepPositions = 0x8AD3, kStepColumns = 0x8AD7, kAxisSelectors = 0x8C2B;

// The column index of the stage's list; $1FD2, $003B.
void xr_obj_list_index();
// The index, the cursors from the camera, the first columns; X = the next
// column.
void xr_obj_list_start();
// Once a frame: at most one column step.
void xr_obj_list_scroll();
// X = column: its entries that have no live object created.
void xr_obj_list_spawn_column();
// A = the stage whose list is loaded: the slots reset and the list started
// for that stage, then the sprite frames of set 12; $028D kept.
void xr_scene_objects_load();

// The byte at offset `offset` from $04:8000, continuing into the next banks.
uint8_t stage_list_byte(uint32_t offset);

}  // namespace morevant
