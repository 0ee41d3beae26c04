// The earlier edition's key assignment: four slots, each holding one of the
// four face buttons (0 drawn "M", 1 "P", 2 "S", 3 "T"); slots 0-2 belong to
// the game's three functions (shot, shot, jump), slot 3 holds the button
// left over. The 24 slot orders are the rows of a table (row n for the
// key-assignment index n); the game takes the key-assignment code (even,
// 0-22) at work RAM $7E:1FDA and the option record keeps the index.
#pragma once
#include <cstdint>

namespace morevant {

// The console's pad bits (pad_read_buttons' order), which the menus read.
constexpr uint16_t kPadTriangle = 0x0010, kPadCircle = 0x0020, kPadCross = 0x0040, kPadSquare = 0x0080;
constexpr uint16_t kPadStart = 0x0800, kPadUp = 0x1000, kPadRight = 0x2000, kPadDown = 0x4000, kPadLeft = 0x8000;

constexpr int kKeySlots = 4;
constexpr int kKeyRows = 24;
constexpr uint32_t kKeyCodeCell = 0x1FDA;

struct KeyAssignment {
    uint8_t slots[kKeySlots];
};

// Row n of the slot table: (0, 1, 2, 3), (1, 0, 2, 3), (0, 2, 1, 3),
// (2, 0, 1, 3), ...
extern const KeyAssignment kKeyRowTable[kKeyRows];
// The default slots: row 2, (0, 2, 1, 3).
constexpr int kDefaultKeyRow = 2;

// The face button a press gives (circle 0, cross 1, square 2, triangle 3),
// -1 for none.
int face_button(uint16_t pressed);

// The code of slots 0-2 by the rule of the pairs in slots 0 and 1.
uint8_t key_assignment_code(const KeyAssignment& k);
// The index: the code when slot 0 holds the pair's first button, else the
// code + 1.
uint8_t key_assignment_index(const KeyAssignment& k);
// The slots of an index; a saved index past the table is taken as its last
// row (23).
KeyAssignment key_assignment_of_index(int32_t index);

// The slots being edited (the option screen's and the key-configuration
// page's): taken from the option record by restore_options.
extern KeyAssignment key_slots;

// A face button (0-3) given to game function `function` (0-2): the first
// slot, in the order 0-3, that held the button takes the function's old
// button; then the code goes to $7E:1FDA and the index to the option record.
void key_assignment_edit(int32_t function, int32_t button);
// The code and index of key_slots into $7E:1FDA and the record.
void key_assignment_store();

}  // namespace morevant
