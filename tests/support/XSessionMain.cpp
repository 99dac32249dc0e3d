// The X11 tests run on an X server of their own (Xvfb with openbox), so the
// keys they type and the focus they move never reach another test.
#include "tests/support/XSession.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
orv::test::XSession* g_session = nullptr;
}  // namespace

orv::test::XSession& orv::test::Session()
{
    return *g_session;
}

int main(int argc, char** argv)
{
    orv::test::XSession x(false);
    if (!x.Ok()) {
        std::fprintf(stderr, "no private X server with a window manager\n");
        return 1;
    }
    g_session = &x;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
