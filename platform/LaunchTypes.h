#pragma once

#include <QtGlobal>

namespace orv::platform {

// A window of the desktop as the launch services see it; 0 is none.
using WindowHandle = quint64;
inline constexpr WindowHandle kNoWindow = 0;

// The window handed to the shell as the owner of what it opens.
enum class OwnerWindow { Application, Bar };

// Window states (ShowWindow values) passed with a launch or a show request.
inline constexpr int kShowHide = 0;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowMaximized = 3;
inline constexpr int kShow = 5;
inline constexpr int kShowMinimize = 6;

// Window messages the launch services exchange with other programs.
inline constexpr quint32 kWmClose = 0x0010;
inline constexpr quint32 kWmKeyDown = 0x0100;
inline constexpr quint32 kWmKeyUp = 0x0101;
inline constexpr quint32 kWmChar = 0x0102;
inline constexpr quint32 kWmCommand = 0x0111;
inline constexpr quint32 kWmUser = 0x0400;

}  // namespace orv::platform
