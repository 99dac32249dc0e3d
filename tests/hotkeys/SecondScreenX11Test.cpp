// A desktop of one X screen per monitor: the bar runs on the screen DISPLAY
// names, which need not be the first, and its hot keys are pressed there.
#include "platform/HotKeyPlatform.h"
#include "platform/x11/NativeHotKeyPlatform.h"
#include "tests/support/XSession.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace orv {
namespace {

TEST(SecondScreenX11Test, HotKeysFireOnTheScreenDisplayNames)
{
    ASSERT_EQ(test::Run("xdpyinfo", {}).count("screen #"), 2) << "the server should have two screens";
    const auto hotKeys = platform::CreateNativeHotKeyPlatform();
    ASSERT_NE(hotKeys, nullptr);
    int presses = 0;
    ASSERT_TRUE(hotKeys->RegisterHotKey(0xC001, platform::kModControl | platform::kModAlt, 'K',
                                        [&] { ++presses; }));
    // The pointer, and with it the keyboard, on the bar's screen.
    test::Run("xdotool", {"mousemove", "--screen", "1", "200", "200"});
    test::Run("xdotool", {"key", "ctrl+alt+k"});
    EXPECT_TRUE(test::WaitFor([&] { return presses == 1; })) << "the hot key did not fire";
}

}  // namespace
}  // namespace orv

int main(int argc, char** argv)
{
    orv::test::XSession x(false, true);
    if (!x.Ok()) {
        std::fprintf(stderr, "no private X server of two screens with a window manager\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
