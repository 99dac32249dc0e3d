#pragma once

#include "platform/LaunchTypes.h"

#include <QString>

namespace orv::platform {

// The window class the media-player commands address.
inline constexpr const char* kPlayerWindowClass = "Winamp v1.x";

// Player commands: WM_COMMAND numbers, and WM_USER requests (lParam).
namespace player {
inline constexpr quint64 kShowPreferences = 40012;
inline constexpr quint64 kToggleAlwaysOnTop = 40019;
inline constexpr quint64 kToggleEqualizer = 40036;
inline constexpr quint64 kTogglePlaylist = 40040;
inline constexpr quint64 kShowAbout = 40041;
inline constexpr quint64 kPrevious = 40044;
inline constexpr quint64 kPlay = 40045;
inline constexpr quint64 kPause = 40046;
inline constexpr quint64 kStop = 40047;
inline constexpr quint64 kNext = 40048;
inline constexpr quint64 kVolumeUp = 40058;
inline constexpr quint64 kVolumeDown = 40059;
inline constexpr quint64 kFastForward = 40060;
inline constexpr quint64 kRewind = 40061;
inline constexpr qint64 kRequestClearPlaylist = 101;
inline constexpr qint64 kRequestStatus = 104;
// Status answers: 0 stopped, 1 playing, 3 paused.
inline constexpr qint64 kStatusStopped = 0;
inline constexpr qint64 kStatusPlaying = 1;
inline constexpr qint64 kStatusPaused = 3;
}  // namespace player

// Remote control of a running media player.
class MediaPlayerPlatform {
public:
    MediaPlayerPlatform() = default;
    MediaPlayerPlatform(const MediaPlayerPlatform&) = delete;
    MediaPlayerPlatform& operator=(const MediaPlayerPlatform&) = delete;
    virtual ~MediaPlayerPlatform() = default;

    // The running player's main window by its class; kNoWindow when none runs.
    virtual WindowHandle FindPlayerWindow(const QString& windowClass) = 0;
    // One message to the player (kWmCommand, kWmUser, kWmClose), synchronous;
    // the player's answer, 0 when it has none.
    virtual qint64 SendPlayerMessage(WindowHandle player, quint32 message, quint64 wParam,
                                     qint64 lParam) = 0;
    // Shows or hides the player's main window; whether it was visible before.
    virtual bool ShowPlayerWindow(WindowHandle player, int show) = 0;
};

}  // namespace orv::platform
