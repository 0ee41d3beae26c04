// The window manager's registry: entries, the 33rd widget refused, windows
// closed, opened and removed together, free ids, the shared resources and the
// modal run's group and rotated flag.
#include <gtest/gtest.h>

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/save/system_data.h"

namespace {

using namespace window_test;

// A widget that counts its draws.
struct Counter : CWidget {
    // Never reset, so the tests compare running totals over all the DrawAll calls made so far.
    int draws = 0;
    void Draw() override { ++draws; }
};

// Add returns 1 when the widget got an entry and 0 when the registry is full. Only a registered
// widget gets the pointer to the shared resources.
TEST(WindowMng, ThirtyTwoEntriesAndTheThirtyThirdRefusedCleanly) {
    CWindowMng wm;
    Counter widgets[kWindowEntries + 1];
    // The ids run 0, 1, 2, 3 and start again, so each of them holds eight entries; removing id 1
    // frees entries 1, 5, 9 and so on.
    for (int i = 0; i < kWindowEntries; ++i) EXPECT_EQ(wm.Add(&widgets[i], static_cast<uint8_t>(i % 4)), 1);
    EXPECT_EQ(wm.Add(&widgets[kWindowEntries], 9), 0);
    EXPECT_EQ(widgets[kWindowEntries].resources, nullptr);  // unregistered: it draws nothing
    EXPECT_EQ(widgets[0].resources, &wm.Resources());
    wm.DrawAll();
    for (int i = 0; i < kWindowEntries; ++i) EXPECT_EQ(widgets[i].draws, 1);
    EXPECT_EQ(widgets[kWindowEntries].draws, 0);
    // Removing one window frees its entries for new widgets.
    wm.Remove(1);
    EXPECT_EQ(wm.Add(&widgets[kWindowEntries], 9), 1);
    // The new widget takes the lowest freed entry, not one at the end.
    EXPECT_EQ(wm.Entry(1).id, 9);
}

TEST(WindowMng, OneIdClosesOpensAndRemovesItsWidgetsTogether) {
    CWindowMng wm;
    Counter a, b, c;
    wm.Add(&a, 3);
    wm.Add(&b, 3);
    wm.Add(&c, 4);
    wm.Close(3);
    wm.DrawAll();
    EXPECT_EQ(a.draws + b.draws, 0);
    EXPECT_EQ(c.draws, 1);
    // Closing leaves the widget and its id in the entry, which is what lets Open bring it back
    // without another Add.
    EXPECT_EQ(wm.Entry(0).state, kWindowEntryClosed);  // kept, not drawn
    wm.Open(3);
    wm.DrawAll();
    EXPECT_EQ(a.draws, 1);
    EXPECT_EQ(b.draws, 1);
    wm.Remove(3);
    wm.DrawAll();
    EXPECT_EQ(a.draws, 1);
    // The other id is untouched throughout: c was drawn by all three DrawAll calls, while a stayed
    // at 1 after its removal.
    EXPECT_EQ(c.draws, 3);
    EXPECT_EQ(wm.Entry(0).widget, nullptr);
    EXPECT_EQ(wm.Entry(0).id, kWindowIdFree);
}

TEST(WindowMng, FreeIdIsTheLowestIdNoEntryCarries) {
    CWindowMng wm;
    Counter w[3];
    EXPECT_EQ(wm.FreeId(), 0);
    wm.Add(&w[0], 0);
    wm.Add(&w[1], 1);
    wm.Add(&w[2], 3);
    // The gap between 1 and 3 is used before 4.
    EXPECT_EQ(wm.FreeId(), 2);
}

TEST(WindowMng, ResourcesLoadIntoTheFixedSlotsAndReleaseKeepsSlotsFiveToEight) {
    gtest_support::with_pack(testdisc::shell_pack_members(), [] {
        CSharedRef<CWindowMng> wm;
        CSharedRef<CTextureMng> tm;
        CSharedRef<CMessageManager> mm;
        int steps = 0;
        static int* counter = nullptr;
        // The callback captures nothing and reaches the local count through this static pointer.
        // It is assigned on its own line because a static's initializer runs only once, while
        // steps is a new variable on each run.
        counter = &steps;
        wm->LoadResources([] { ++*counter; });
        EXPECT_EQ(steps, 8);
        EXPECT_EQ(wm->Resources().window_texture, kTexWindow);
        EXPECT_EQ(wm->Resources().button_texture, kTexPspButton);
        EXPECT_EQ(wm->Resources().caption_texture, kTexKyaramoji);
        // A format of 0 or more marks a loaded slot, -1 an empty one.
        for (int32_t slot = kTexFont0; slot <= kTexTitleTile; ++slot)
            EXPECT_GE(tm->Slot(slot)->format, 0) << "slot " << slot;
        for (int32_t m = 0; m < 4; ++m) EXPECT_GT(mm->MessageCount(m), 0) << "message slot " << m;
        EXPECT_EQ(mm->display_mode, kMesDisplayNormal);
        wm->ReleaseResources();
        EXPECT_EQ(wm->Resources().window_texture, -1);
        for (int32_t slot : {kTexFont0, kTexFont1, kTexWindow, kTexPspButton, kTexKyaramoji})
            EXPECT_EQ(tm->Slot(slot)->format, -1) << "slot " << slot;
        // These images outlive the window resources, so code that draws with them may go on after
        // the release.
        for (int32_t slot = kTexComMoji; slot <= kTexTitleTile; ++slot) EXPECT_GE(tm->Slot(slot)->format, 0);
        EXPECT_EQ(mm->MessageCount(0), 0);
    });
}

TEST(WindowMng, WhileAGameIsSharedTheSaveTextsAreNotLoaded) {
    gtest_support::with_pack(testdisc::shell_pack_members(), [] {
        CSharedRef<CSystemData> sd;
        // Has to be set before LoadResources, which decides by it whether message slots 2 and 3
        // are filled.
        sd->gameSharing = 1;
        CSharedRef<CWindowMng> wm;
        CSharedRef<CMessageManager> mm;
        wm->LoadResources();
        EXPECT_GT(mm->MessageCount(1), 0);
        EXPECT_EQ(mm->MessageCount(2), 0);
        EXPECT_EQ(mm->MessageCount(3), 0);
        // The system data is a shared object, so the flag is put back for whoever else uses it.
        sd->gameSharing = 0;
        wm->ReleaseResources();
    });
}

TEST(WindowMng, TheModalRunLendsOneGroupAndReadsTheDisplayMode) {
    for (int32_t mode : {3, 2}) {
        with_windows(mode, [&](CWindowMng& wm) {
            // Only mode 2 is the rotated display; the flag is 0 in the normal mode 3.
            EXPECT_EQ(*wm.RotatedFlag(), mode == 2 ? 1 : 0);
            const int32_t g = wm.Resources().group;
            ASSERT_GE(g, 0);
            CSharedRef<CSpriteMng> sm;
            EXPECT_TRUE(sm->Group(g)->in_use);
            Counter w;
            wm.Add(&w, 0);
            wm.End();
            EXPECT_FALSE(sm->Group(g)->in_use);
            // The widgets belong to their creator: w lives on the stack here, and End merely drops
            // the pointer to it.
            EXPECT_EQ(wm.Entry(0).widget, nullptr);  // forgotten, not deleted
            // Starts the run again after the End above, so that the helper gets the manager back
            // as it handed it over.
            wm.Begin();
        });
    }
}

TEST(WindowMng, DimAndFillCoverTheScreen) {
    gtest_support::with_pack({}, [] {
        CWindowMng wm;
        const auto dim = records_of([&] { wm.DimScreen(1); });
        ASSERT_EQ(dim.size(), 1u);
        EXPECT_EQ(dim[0]->type, kSprRectFlat);
        // Group -1 means no group, so the movement of a window's group does not shift the dimming
        // off the screen.
        EXPECT_EQ(dim[0]->group, -1);
        const SprRectFlat& r = flat(dim[0]);
        EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.w, r.h}), (std::vector<int32_t>{0, 0, 480, 272}));
        // Black with an alpha of 0xAA, 170 of 255: about a third of the picture behind still shows
        // through.
        EXPECT_EQ(r.color, 0xAA000000u);
        const auto fill = records_of([&] { wm.FillScreen(0xFF102030, 4); });
        ASSERT_EQ(fill.size(), 1u);
        // The fill passes its colour on unchanged, alpha included; 0xFF covers what lies behind
        // it.
        EXPECT_EQ(flat(fill[0]).color, 0xFF102030u);
    });
}

}  // namespace
