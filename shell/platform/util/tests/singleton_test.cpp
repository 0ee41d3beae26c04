/*
 * Counts constructions and destructions to follow one shared object from its first use through a
 * holder to its deletion, then a second one taken with Acquire.
 */
#include "shell/platform/util/singleton.h"

#include <gtest/gtest.h>

namespace {

struct Counted {
    // The counters are static and run on through the test, so the second object brings constructed
    // to 2.
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    int value = 0;
};

TEST(Singleton, CreatedAtFirstUseSharedAndDeletedWithTheLastReference) {
    using Shared = CSharedInstance<Counted>;
    EXPECT_EQ(Shared::Existing(), nullptr);
    {
        CSharedRef<Counted> a;
        EXPECT_EQ(Counted::constructed, 0) << "a holder takes its reference at its first use";
        a->value = 5;
        CSharedRef<Counted> b;
        EXPECT_EQ(b->value, 5);
        EXPECT_EQ(b.get(), a.get());
        EXPECT_EQ(Shared::References(), 2);
        EXPECT_EQ(Counted::constructed, 1);
    }
    // Leaving the scope released b, then a: the count went 2, 1, 0, and only the last step
    // deleted.
    EXPECT_EQ(Counted::destroyed, 1);
    EXPECT_EQ(Shared::Existing(), nullptr);

    // The next use starts again from a fresh object.
    Counted* p = Shared::Acquire();
    EXPECT_EQ(p->value, 0);
    EXPECT_EQ(Counted::constructed, 2);
    Shared::Release();
    Shared::Release();  // one release too many changes nothing
    EXPECT_EQ(Shared::References(), 0);
    EXPECT_EQ(Counted::destroyed, 2);
}

}  // namespace
