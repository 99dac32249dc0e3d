#pragma once

#include <QString>

namespace orv {

// The address a URL shortcut opens: "http://" put in front unless the
// address names a scheme ("http://", "https://", "ftp://"...).
QString UrlAddress(const QString& url);
// The "mailto:" address of a mail shortcut: subject, body, copy and blind
// copy always present in that order, each value percent-encoded as UTF-8
// (spaces as "%20") so that no value can end its field or add another.
QString MailAddress(const QString& to, const QString& subject, const QString& body,
                    const QString& copy, const QString& blindCopy);
// The window state of a file launch: STATUS + 1, or 1 when STATUS is not a
// decimal integer or the sum overflows.
int ShowCommandOfStatus(const QString& status);
// The folder part of a file path ("/usr/bin/app" gives "/usr/bin", "/app"
// gives "/", a bare name gives "").
QString DirectoryOfFile(const QString& file);

}  // namespace orv
