#pragma once

#include <cstdio>
#include <cstdlib>

// What a fuzz target checks of any input: a broken rule is a crash, which
// libFuzzer reports with the input that made it.
inline void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}
