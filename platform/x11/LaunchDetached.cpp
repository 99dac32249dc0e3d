#include "platform/x11/LaunchDetached.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::platform {

QProcessEnvironment LaunchEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The start id registers one process with the session manager; a second
    // process that presents it confuses the session. The startup and
    // activation tokens that came with the bar's own start are the bar's to
    // use once: a program that presented them would end the bar's startup
    // notice or take the bar's right to the focus. A Qt platform forced for
    // the bar (offscreen, say) would make started programs invisible.
    for (const char* name :
         {"DESKTOP_AUTOSTART_ID", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

namespace {

// Null-terminated C strings that live as long as this object.
class CStrings {
public:
    explicit CStrings(const QStringList& strings)
    {
        for (const QString& s : strings)
            storage_.push_back(QFile::encodeName(s));
        for (QByteArray& s : storage_)
            pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char* const* data() { return pointers_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<char*> pointers_;
};

const char kErrorReader[] = "errors";

// Programs that an opener started may still write to the standard error
// they got through our pipe: a reader of its own (a cat that outlives us,
// writing on to our standard error) takes the pipe over, or their next
// write would kill them with SIGPIPE.
void HandOverErrorPipe(int pipe)
{
    // Ours was read without waiting; the cat waits for what comes.
    ::fcntl(pipe, F_SETFL, ::fcntl(pipe, F_GETFL) & ~O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe, 3);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    // The shell leaves the cat behind and ends at once, so nothing of ours
    // waits for the cat or is its parent.
    char shell[] = "/bin/sh", option[] = "-c", script[] = "cat 0<&3 1>&2 3<&- &";
    char* argv[] = {shell, option, script, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell, &actions, &attributes, argv, environ) == 0)
        ::waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
}

}  // namespace

DetachedStarter::~DetachedStarter()
{
    // Programs still running outlive us; only our watches on them end.
    for (const auto* notifier : findChildren<QSocketNotifier*>()) {
        if (!notifier->isEnabled())  // a disabled one has closed its watch
            continue;
        if (notifier->objectName() == QLatin1String(kErrorReader))
            HandOverErrorPipe(int(notifier->socket()));
        ::close(int(notifier->socket()));
    }
    ReapFinished();
}

bool DetachedStarter::Start(const QString& program, const QStringList& arguments,
                            const QString& directory, ExitReport onFailure)
{
    ReapFinished();
    const QString folder =
        !directory.isEmpty() && QFileInfo(directory).isDir() ? directory : QDir::homePath();
    CStrings argv(QStringList{program} + arguments);
    CStrings envp(LaunchEnvironment().toStringList());
    const QByteArray workingFolder = QFile::encodeName(folder);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.constData());
    // Only the standard three: a descriptor without close-on-exec (one the
    // bar inherited, or a library's) would otherwise live on in every
    // program started, holding its file, pipe or lock open.
    // The error output of a watched program comes to us through a pipe.
    const auto* app = QCoreApplication::instance();
    int errorPipe[2] = {-1, -1};
    if (onFailure && app && app->thread() == QThread::currentThread()
        && ::pipe2(errorPipe, O_CLOEXEC | O_NONBLOCK) == 0)
        posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    pid_t child = 0;
    // A name without a slash is looked for on the PATH.
    const int failed = posix_spawnp(&child, argv.data()[0], &actions, &attributes, argv.data(),
                                    envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (errorPipe[1] >= 0)
        ::close(errorPipe[1]);
    if (failed) {
        if (errorPipe[0] >= 0)
            ::close(errorPipe[0]);
        return false;
    }
    WatchExit(child, errorPipe[0], std::move(onFailure));
    return true;
}

namespace {

constexpr qsizetype kErrorsKept = 4096;

// The read end of a program's standard error and the start of what came.
// Everything read goes on to our own standard error, where it went before.
struct ErrorPipe {
    int fd = -1;
    QByteArray kept;

    // Reads what the pipe holds now; true once the writers have all gone.
    bool Drain()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                kept.append(buffer, qsizetype(std::min<ssize_t>(got, kErrorsKept - kept.size())));
                [[maybe_unused]] const ssize_t passed = ::write(STDERR_FILENO, buffer, size_t(got));
                continue;
            }
            return got == 0 || (errno != EAGAIN && errno != EINTR);
        }
    }
};

}  // namespace

void DetachedStarter::WatchExit(pid_t child, int errorPipe, ExitReport onFailure)
{
    const auto* app = QCoreApplication::instance();
    const int exitWatch = app && app->thread() == QThread::currentThread()
                              ? int(::syscall(SYS_pidfd_open, child, 0))
                              : -1;
    // What the program leaves to its own children (an opener starts the
    // application) keeps writing to the pipe after it ended: the pipe is
    // read until the last writer is gone, or they would die of SIGPIPE.
    auto errors = std::make_shared<ErrorPipe>();
    if (errorPipe >= 0) {
        errors->fd = errorPipe;
        auto* reader = new QSocketNotifier(errorPipe, QSocketNotifier::Read, this);
        reader->setObjectName(QLatin1String(kErrorReader));
        QObject::connect(reader, &QSocketNotifier::activated, reader, [reader, errors] {
            if (!errors->Drain())
                return;
            reader->setEnabled(false);
            reader->deleteLater();
            ::close(errors->fd);
            errors->fd = -1;
        });
    }
    if (exitWatch < 0) {
        unwatched_.push_back(child);
        return;
    }
    auto* notifier = new QSocketNotifier(exitWatch, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, child, exitWatch, errors, onFailure] {
        int status = 0;
        const bool ended = ::waitpid(child, &status, WNOHANG) == child;
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(exitWatch);
        if (!ended || !onFailure)
            return;
        const int code = WIFEXITED(status)     ? WEXITSTATUS(status)
                         : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                               : 0;
        if (code == 0)
            return;
        // The reader may not have had its turn yet.
        if (errors->fd >= 0)
            errors->Drain();
        onFailure(code, errors->kept);
    });
}

void DetachedStarter::ReapFinished()
{
    std::erase_if(unwatched_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace orv::platform
