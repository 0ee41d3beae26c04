// The item object: list G type 4 (pops up where it is made) and list F type
// 212 (thrown out first), one handler for both. Kinds 0-18: the hopper (0,
// never taken), score items, vitality items, ground items (12-14) and the
// mystery item (14, which gives a drawn kind). A taken item gives its effect
// to the player who touched it; one lying too long may call a thief and is
// gone when its time runs out. Translated routines on `M68kRegs`.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// Fields of the item.
namespace item {
constexpr uint32_t kind = 54;       // byte 0-18
constexpr uint32_t life = 96;       // word: frames left
constexpr uint32_t hop_wait = 98;   // byte, the hopper
constexpr uint32_t rolls = 99;      // byte: thief rolls made
constexpr uint32_t roll_wait = 100; // word: frames to the next roll, -1 none
constexpr uint32_t take_wait = 102; // byte: frames before it can be taken
constexpr uint32_t call_wait = 103; // byte, the hopper's call sound
constexpr uint32_t glint = 104;     // byte: frames to the next glint
}  // namespace item

// D0-D2 = X, Y, Z words, D3 = kind: a list-G (list-F) slot made active with
// type 4 (212), the position and +54 = kind; A1 = the slot, C clear, or C set
// and nothing made when the list is full. D0-D4 are kept.
void spawn_g_type4();
void spawn_f_type212();
// The handler of list G type 4 and list F type 212 (A0 = the slot).
void item_update();
// A1 = a player record, D0 = amount: vitality +64 raised, not above +70; a
// class-3 player's excess goes to each other active player below routine 4
// who is not of class 3.
void item_add_vitality();

// The kinds: the routine that runs while it lies, its lifetime and its
// effect when taken (class -1 nothing, 0 vitality, 1 score award, 2 mystery;
// the amount, -1 = full vitality; the award figure's animation; the sound).
enum class ItemRun : uint8_t { hopper, common, ground };
struct ItemKind {
    ItemRun run;
    uint16_t lifetime;
    int16_t effect_class, amount, animation;
    uint16_t sound;
};
constexpr int kItemKinds = 19;
extern const std::array<ItemKind, kItemKinds> kItemKindTable;
extern const std::array<uint8_t, 32> kMysteryTable;
extern const std::array<std::array<uint8_t, 16>, 3> kThiefRollTable;
extern const std::array<int16_t, 3> kThiefIntervals;

}  // namespace tallowmere
