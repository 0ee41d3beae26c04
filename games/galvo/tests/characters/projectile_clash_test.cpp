// Projectiles of two pad-driven fighters through the fight task's round
// step, one row a projectile character against character 0: its projectile
// command, given again while its own projectile flies, starts no second
// one; its projectile and character 0's, thrown at each other, clash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

constexpr uint8_t kSparkType = 32;

struct ClashRow {
    const char* name;
    uint8_t character;
    uint8_t type;          // its projectile type
    uint8_t spark;         // its clash spark's sub-type
    std::vector<uint16_t> command;  // side 0's pad, a frame each
};

// Character 3's charge: back held 60 frames (and the recogniser's first),
// then forward and forward with a punch.
std::vector<uint16_t> back_charge_command() {
    std::vector<uint16_t> c(62, kBack);
    c.push_back(kFwd);
    c.push_back(kFwd | kLP);
    return c;
}

// Character 3's row first: ProjectileRethrowTest takes the others.
const ClashRow kRows[] = {
    {"Char3", 3, 3, 4, back_charge_command()},
    {"Char4", 4, 5, 4, {kDown, kDown | kFwd, kFwd | kLP}},
    {"Char9", 9, 4, 5, {kDown, kDown | kFwd, kFwd | kLP}},
    {"Char5", 5, 6, 4, {kBack, kBack | kDown, kDown, kDown | kFwd, kFwd | kLP}},
};

int live_projectiles(uint8_t type) {
    int n = 0;
    for (const EffectObject& p : projectile_pool) n += p.in_use && p.type == type;
    return n;
}

// Character 0's projectile command of side 1 (facing smaller x), in the
// last three frames of side 0's command.
const uint16_t kChar0Command[3] = {kDown, kDown | kBack, kBack | kLP};
uint16_t side1_pad(const ClashRow& row, size_t i) {
    const size_t from = row.command.size() - 3;
    return i >= from ? kChar0Command[i - from] : 0;
}

class ProjectileClashTest : public BoutTest, public testing::WithParamInterface<ClashRow> {
protected:
    static void both(uint16_t side0, uint16_t side1) {
        pad_states[0].held = side0;
        pad_states[1].held = side1;
        one_pass();
    }
};

// The characters whose command is shorter than a projectile's flight. A
// charge of 60 frames outlasts the flight at the distance below: character
// 3's charge is held during its throw instead (Char3BoutTest).
class ProjectileRethrowTest : public ProjectileClashTest {};

// Thrown alone at a far opponent, the projectile still flies when its owner
// stands again: the command then starts nothing.
TEST_P(ProjectileRethrowTest, NoSecondProjectileWhileOneIsOut) {
    const ClashRow& row = GetParam();
    round_begin(1, 1, 0x4321, row.character, 0);
    fighters[1].set_x_px(460);
    fight_frame();
    for (uint16_t held : row.command) both(held, 0);
    int n = 0;
    while (fighters[0].own_projectile.get() == nullptr && n < 80) both(0, 0), ++n;
    ASSERT_NE(fighters[0].own_projectile.get(), nullptr) << "side 0 threw";
    while (fighters[0].action() != 0 && n < 160) both(0, 0), ++n;
    ASSERT_NE(fighters[0].own_projectile.get(), nullptr) << "still out when its owner stands";
    for (uint16_t held : row.command) {
        both(held, 0);
        EXPECT_NE(fighters[0].action(), 6) << "no special";
        EXPECT_EQ(live_projectiles(row.type), 1) << "no second projectile";
    }
}

// Thrown at each other, they meet: both end in the same frame with both
// sparks, neither fighter is struck, and both owners may throw again.
TEST_P(ProjectileClashTest, AClashEndsBothAndFreesBothOwners) {
    const ClashRow& row = GetParam();
    round_begin(1, 1, 0x4321, row.character, 0);
    fighters[1].set_x_px(420);
    fight_frame();
    for (size_t i = 0; i < row.command.size(); ++i) both(row.command[i], side1_pad(row, i));
    int n = 0;
    while ((fighters[0].own_projectile.get() == nullptr || fighters[1].own_projectile.get() == nullptr) && n < 80)
        both(0, 0), ++n;
    ASSERT_NE(fighters[0].own_projectile.get(), nullptr) << "side 0 threw";
    ASSERT_NE(fighters[1].own_projectile.get(), nullptr) << "side 1 threw";
    std::vector<uint8_t> sparks;
    while ((fighters[0].own_projectile.get() != nullptr || fighters[1].own_projectile.get() != nullptr) && n < 400) {
        both(0, 0), ++n;
        EXPECT_EQ(fighters[0].own_projectile.get() == nullptr, fighters[1].own_projectile.get() == nullptr)
            << "both owners freed together";
        for (const EffectObject& o : effect_pool)
            if (o.in_use && o.type == kSparkType) sparks.push_back(o.sub_type);
    }
    EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    EXPECT_EQ(fighters[1].own_projectile.get(), nullptr);
    EXPECT_EQ(fighters[0].vitality, kFullVitality) << "neither fighter was struck";
    EXPECT_EQ(fighters[1].vitality, kFullVitality);
    auto seen = [&](uint8_t s) {
        for (uint8_t k : sparks)
            if (k == s) return true;
        return false;
    };
    EXPECT_TRUE(seen(row.spark)) << "its clash spark";
    EXPECT_TRUE(seen(4)) << "character 0's";
    while ((fighters[0].action() != 0 || fighters[1].action() != 0) && n < 600) both(0, 0), ++n;
    for (size_t i = 0; i < row.command.size(); ++i) both(row.command[i], side1_pad(row, i));
    for (int k = 0; k < 60 && !(fighters[0].own_projectile.get() && fighters[1].own_projectile.get()); ++k) both(0, 0);
    EXPECT_NE(fighters[0].own_projectile.get(), nullptr) << "side 0 throws again";
    EXPECT_NE(fighters[1].own_projectile.get(), nullptr) << "side 1 throws again";
}

std::string row_name(const testing::TestParamInfo<ClashRow>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Characters, ProjectileClashTest, testing::ValuesIn(kRows), row_name);
INSTANTIATE_TEST_SUITE_P(Characters, ProjectileRethrowTest, testing::ValuesIn(std::begin(kRows) + 1, std::end(kRows)),
                         row_name);

}  // namespace
}  // namespace galvo
