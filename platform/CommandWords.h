#pragma once

#include <QStringList>

namespace orv::platform {

// A typed command line cut into words the way a POSIX shell cuts a simple
// command: blanks separate words; 'single quotes' keep everything literally;
// "double quotes" keep blanks and let a backslash escape \ " $ and `; a
// backslash outside quotes keeps the next character as it is. A "~" that
// starts a word unquoted, alone or before "/", is the home folder. Nothing
// else of the shell happens: no variables, globs, pipes or redirections. An
// unfinished quote runs to the end of the line.
QStringList SplitCommandWords(const QString& line);

}  // namespace orv::platform
