#include "DialogFixture.h"

#include "store/images/ItemImages.h"

namespace orv::test {
namespace {

using ThemeIconTest = DialogFixture;

// An icon the picker took from the desktop theme is stored as its name and
// drawn on the bar from the theme; a name the theme lacks gives the default.
TEST_F(ThemeIconTest, BarImagesDrawStoredThemeNames)
{
    const QString defaultIcon = Path("icons/default.ico");
    icons.setIcon("utilities-terminal", 0, Picture(qRgb(0, 0, 255), 16));
    icons.setIcon(defaultIcon, 0, Picture(qRgb(128, 128, 128), 16));
    WriteBase("[GROUP1]\nGROUPICON=utilities-terminal\nSHORTCUT1ICON=utilities-terminal\n"
              "SHORTCUT1ICONNUMBER=0\nSHORTCUT2ICON=no-such-icon\n");
    const auto centre = [](const QImage& image) {
        return image.pixel(image.width() / 2, image.height() / 2);
    };
    EXPECT_EQ(centre(ShortcutImage(*base, icons, defaultIcon, 1, 1, 1.0)), qRgb(0, 0, 255));
    EXPECT_EQ(centre(GroupImage(*base, icons, defaultIcon, 1, 1.0)), qRgb(0, 0, 255));
    EXPECT_EQ(centre(ShortcutImage(*base, icons, defaultIcon, 1, 2, 1.0)), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace orv::test
