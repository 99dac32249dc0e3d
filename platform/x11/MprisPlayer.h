#pragma once

#include "platform/LaunchMediaPlayer.h"

#include <QStringList>

namespace orv::platform {

// The player commands carried out on the first MPRIS2 player of the session
// bus (its bus names sorted, so the choice is stable). The mapping:
//   status request (WM_USER 104)  PlaybackStatus: Playing 1, Paused 3, else 0
//   play 40045                    Play
//   pause 40046                   PlayPause (the player's pause button
//                                 toggles, so a paused player resumes)
//   stop 40047                    Stop
//   previous 40044, next 40048    Previous, Next
//   rewind 40061, forward 40060   Seek by -5 s, +5 s
//   volume up 40058, down 40059   Volume +/- 0.05, kept within 0..1
//   WM_CLOSE                      Quit
// The equalizer, playlist, always-on-top, about and preferences commands,
// clearing the playlist and hiding the main window have no MPRIS
// counterpart and do nothing.
class MprisPlayer final : public MediaPlayerPlatform {
public:
    WindowHandle FindPlayerWindow(const QString& windowClass) override;
    qint64 SendPlayerMessage(WindowHandle player, quint32 message, quint64 wParam,
                             qint64 lParam) override;
    bool ShowPlayerWindow(WindowHandle player, int show) override;

private:
    QString ServiceOf(WindowHandle player) const;

    QStringList services_;  // handle n is services_[n - 1]
};

}  // namespace orv::platform
