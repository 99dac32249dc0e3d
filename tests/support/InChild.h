#pragma once

#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

// The user that owns nothing, for checks that need permissions to count.
inline constexpr uid_t kNobody = 65534;

// Runs check in a forked child that a hang ends after ten seconds, as the
// user given when the tests run as root (0: as they run; permissions do not
// stop root). Returns its exit code: 0 the check held, 1 it did not, 2 the
// user could not be taken, 4 it threw, 100 + the signal that ended it.
inline int InChild(const std::function<bool()>& check, uid_t asUser = 0)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        if (asUser != 0 && ::geteuid() == 0 && (::setgid(asUser) != 0 || ::setuid(asUser) != 0))
            ::_exit(2);
        try {
            ::_exit(check() ? 0 : 1);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace orv::test
