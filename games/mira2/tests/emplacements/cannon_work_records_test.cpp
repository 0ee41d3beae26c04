// The two cannon families that keep a work record in their object's work
// area, the gun emplacement's cannon and the final carrier's deck cannon,
// each with a record of its own: one program holds both, and each accessor
// gives a record that lies inside its object's slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "games/mira2/objects/carrier/deck_cannons.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement.h"

namespace {

using namespace mira2;

static_assert(!std::is_same_v<EmplacementCannonWork, DeckCannonWork>);

bool inside(const GameObject& o, const void* record, size_t size) {
    const auto* b = reinterpret_cast<const uint8_t*>(&o);
    const auto* r = static_cast<const uint8_t*>(record);
    return r >= b && r + size <= b + sizeof o;
}

TEST(Mira2CannonWork, EachCannonFamilyKeepsItsOwnRecordInsideItsSlot) {
    GameObject emplacement{}, deck{};
    EmplacementCannonWork& e = cannon_work(emplacement);
    DeckCannonWork& d = deck_cannon_work(deck);
    EXPECT_TRUE(inside(emplacement, &e, sizeof e));
    EXPECT_TRUE(inside(deck, &d, sizeof d));
    e.countdown = kCannonPeriod;
    e.pending = kShotPending;
    d.salvo_timer = kSalvoGap;
    d.aimed = kCannonAimed;
    d.target_x = kCannonTargetMaxX;
    EXPECT_EQ(cannon_work(emplacement).countdown, kCannonPeriod);
    EXPECT_EQ(cannon_work(emplacement).pending, kShotPending);
    EXPECT_EQ(deck_cannon_work(deck).aimed, kCannonAimed);
    EXPECT_EQ(deck_cannon_work(deck).target_x, kCannonTargetMaxX);
}

}  // namespace
