// The X11 tests run on an X server of their own (Xvfb with openbox), so the
// keys they type and the focus they move never reach another test.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks and, in the child, points standard output at stdoutFd when one is given, then runs argv[0]
// through a PATH search. A failed exec ends the child with _exit(127) and runs none of the
// parent's exit handlers. The parent gets the pid, or -1 if fork fails.
pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (stdoutFd >= 0)
            dup2(stdoutFd, STDOUT_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    // Returns at once for -1 from a failed fork.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    // The loop retries the wait when a signal interrupts it, so the process is always reaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool WindowManagerRuns()
{
    // xprop prints "window id" for this root property only once a window manager has set it.
    FILE* query = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (query == nullptr)
        return false;
    char line[256] = {};
    const bool found = std::fgets(line, sizeof line, query) != nullptr
                       && std::string(line).find("window id") != std::string::npos;
    pclose(query);
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    // With -displayfd 1 Xvfb writes the display number it chose to its standard output, which is
    // the pipe here.
    const pid_t xvfb = Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten",
                              "tcp", "-noreset"},
                             pipeFds[1]);
    // The parent's copy of the write end is closed, so read sees end of file if Xvfb exits without
    // writing.
    close(pipeFds[1]);
    char number[32] = {};
    const ssize_t got = read(pipeFds[0], number, sizeof number - 1);
    close(pipeFds[0]);
    if (got <= 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        Stop(xvfb);
        return 1;
    }
    std::string text(number, std::size_t(got));
    // Example: "5\n" becomes ":5".
    const std::string display = ":" + text.substr(0, text.find('\n'));
    setenv("DISPLAY", display.c_str(), 1);
    // Removed so that Qt picks xcb on this display.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_SESSION_TYPE");

    // HOME points openbox at an empty temporary directory, so no user configuration is read.
    QTemporaryDir home;
    const std::string scratch = home.path().toStdString();
    const pid_t wm = fork();
    if (wm == 0) {
        setenv("HOME", scratch.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits at most 200 × 50 ms = 10 s and goes on even without a window manager.
    for (int i = 0; i < 200 && !WindowManagerRuns(); ++i)
        usleep(50000);

    int result = 1;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    Stop(wm);
    Stop(xvfb);
    return result;
}
