// Items and the item carrier. Items (the three `items` records) enter at the
// right edge of the view at a given height and keep their world X, so the
// scroll carries them across; a taken item shows its award for 96 frames. An
// ordinary item (kind 0..9) that leaves the view untaken calls the carrier
// (`special_carrier`), which enters at the left edge at the item's height,
// flies to the right end of the view and launches the item again with half
// its kind.
#pragma once
#include <cstdint>

namespace pellam {

// Item record fields beyond the object record's.
namespace item {
constexpr int kKind = 3;          // 0..9 ordinary, 10 levelled, 0xFF special, 0x80..0xFE stage end
constexpr int kOwner = 4;         // the player who took it (award colour)
constexpr int kLevel = 28;        // a kind-10 item's award digit
constexpr int kCarried = 29;      // 1 once it has called the carrier
constexpr int kHeightSlot = 38;   // start height / 8
constexpr int kCounter = 39;
}  // namespace item

// Carrier record fields.
namespace carrier {
constexpr int kHigh = 3;          // 1 when the item's kind was 9: second script, 16 higher
constexpr int kCounter = 39;
constexpr int kItem = 48;         // reference: the item it carries
}  // namespace carrier

constexpr uint8_t kItemKindLevelled = 10;
constexpr int kAwardDigits = 7;   // award digits 0..6
extern const uint8_t kCarrierMotion[10];

// The three item records: each live one runs its action.
void tr_items_frame();
// The item in x has left the view: the carrier call, then action 3.
void tr_item_view_check();
// Starts the carrier for the item in x (once per item, ordinary kinds only,
// and only while its animation timer is 0); halves the item's kind.
void tr_item_call_carrier();
// The carrier record, when live.
void tr_carrier_frame();
// The carrier's motion step without animation.
void tr_carrier_move();

}  // namespace pellam
