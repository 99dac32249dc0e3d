#pragma once

#include "app/BarToolBar.h"
#include "app/TfrmAppBar.h"
#include "platform/recording/RecordingDockPlatform.h"
#include "platform/recording/RecordingHotKeyPlatform.h"
#include "platform/recording/RecordingIconService.h"
#include "platform/recording/RecordingLaunchPlatform.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// A program folder in a temporary directory with the user "tester", a bar
// over recording platform services, and the texts of its error boxes.
class BarFixture : public ::testing::Test {
protected:
    BarFixture()
    {
        files.programDir = dir.path();
        files.user = QStringLiteral("tester");
        services.icons = &icons;
        services.launch = &launch;
        services.hotKeys = &hotKeys;
        services.dock = &dock;
    }

    static void WriteText(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    void WriteBase(const QString& text) { WriteText(files.base(), text); }
    void WritePreferences(const QString& text) { WriteText(files.preferences(), "[ORV]\n" + text); }

    TfrmAppBar& Bar()
    {
        if (!barWindow) {
            barWindow = std::make_unique<TfrmAppBar>(files, services);
            barWindow->SetErrorReporter([this](const QString& text) { errors << text; });
        }
        return *barWindow;
    }
    TfrmAppBar& BuiltBar()
    {
        Bar().InitAll();
        return *barWindow;
    }

    // The button of toolbar whose Tag is tag; null when none has it.
    static BarButton* ButtonWithTag(const BarToolBar& toolbar, int tag)
    {
        for (BarButton* button : toolbar.Buttons())
            if (button->Tag() == tag)
                return button;
        return nullptr;
    }

    // A picture the recording icon service hands out for a file.
    static QImage Picture(QRgb colour)
    {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }

    QTemporaryDir dir;
    FileLocations files;
    platform::RecordingIconService icons;
    platform::RecordingLaunchPlatform launch;
    platform::RecordingHotKeyPlatform hotKeys;
    platform::RecordingDockPlatform dock;
    platform::PlatformServices services;
    QStringList errors;
    std::unique_ptr<TfrmAppBar> barWindow;
};

}  // namespace orv::test
