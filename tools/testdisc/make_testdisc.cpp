// make_testdisc <out dir>: writes the test disc folder (it stands for
// "disc0:/PSP_GAME/USRDIR/").
#include <cstdio>
#include <exception>

#include "tools/testdisc/test_disc.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_testdisc <out dir>\n");
        return 2;
    }
    try {
        testdisc::write_test_disc(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_testdisc: %s\n", e.what());
        return 1;
    }
    return 0;
}
