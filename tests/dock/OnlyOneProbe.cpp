// A copy of a program guarded as Orvane is: dock_onlyone_probe <lock folder>
// [--spawn-child] [program arguments...]. Prints the refusal and exits 1 when
// another copy runs; otherwise prints "running" and holds the guard until its
// input closes (with --spawn-child: starts a long-lived child, prints its
// process id and exits).
#include "shell/TacOnlyOne.h"

#include <QStringList>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    bool spawnChild = false;
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--spawn-child") == 0)
            spawnChild = true;
        else
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    orv::TacOnlyOne guard(QStringLiteral("Orvane"), QString::fromLocal8Bit(argv[1]));
    if (guard.AnotherCopyRuns() && !orv::TacOnlyOne::MayRunBeside(arguments)) {
        std::printf("%s\n", qPrintable(orv::TacOnlyOne::AnotherCopyMessage()));
        return 1;
    }
    if (spawnChild) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::printf("running\nchild %d\n", static_cast<int>(child));
        return 0;
    }
    std::printf("running\n");
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}
