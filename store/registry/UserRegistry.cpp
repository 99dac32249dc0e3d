/*
 * Each call opens its own QSettings on fileName_ in INI format, so nothing is held between calls.
 * Reads and removal first check that the file exists and give nothing, or success, when it does
 * not. Key and name are joined into one QSettings path; the typed readers go through read() and
 * the writers through write(), which creates the folder, syncs and narrows permissions.
 */
#include "store/registry/UserRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace orv {
namespace {

// QSettings takes "/" as its group separator; a Windows-style "\" path
// names the same key.
QString keyPath(const QString& key) {
    QString path = key;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators are dropped, so "\Software\Orvane" becomes "Software/Orvane".
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QString valuePath(const QString& key, const QString& name) {
    // For example key "Software\Orvane" and name "X" give "Software/Orvane/X".
    return keyPath(key) + QLatin1Char('/') + name;
}

}  // namespace

UserRegistry::UserRegistry() : UserRegistry(defaultFileName()) {}

UserRegistry::UserRegistry(QString fileName) : fileName_(std::move(fileName)) {}

QString UserRegistry::defaultFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/orvane/registry.ini");
}

bool UserRegistry::keyExists(const QString& key) const {
    if (!QFileInfo(fileName_).isFile())
        return false;
    QSettings settings(fileName_, QSettings::IniFormat);
    const QString path = keyPath(key);
    settings.beginGroup(path);
    // The key exists when its group holds a value or a subgroup; an empty group counts as absent.
    return !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
}

std::optional<QVariant> UserRegistry::read(const QString& key, const QString& name) const {
    if (!QFileInfo(fileName_).isFile())
        return std::nullopt;
    const QSettings settings(fileName_, QSettings::IniFormat);
    const QVariant value = settings.value(valuePath(key, name));
    // An absent value comes back as an invalid QVariant.
    if (!value.isValid())
        return std::nullopt;
    return value;
}

std::optional<QString> UserRegistry::readString(const QString& key, const QString& name) const {
    const auto value = read(key, name);
    if (!value)
        return std::nullopt;
    return value->toString();
}

std::optional<int> UserRegistry::readInteger(const QString& key, const QString& name) const {
    const auto value = read(key, name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    // Parsed from text, so " 42 " reads as 42, while "4.5" or "true" is no integer and gives
    // nothing.
    const int number = value->toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<bool> UserRegistry::readBool(const QString& key, const QString& name) const {
    const auto value = readInteger(key, name);
    // A nonzero integer is true; otherwise only "true" or "false" in any letter case count, and
    // any other text gives nothing.
    if (value)
        return *value != 0;
    const auto text = readString(key, name);
    if (text && (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                 || text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0))
        return text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return std::nullopt;
}

bool UserRegistry::write(const QString& key, const QString& name, const QVariant& value) {
    // The folder is the user's own: nobody else needs to read where the
    // user's windows stood.
    const QString dir = QFileInfo(fileName_).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return false;
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.setValue(valuePath(key, name), value);
    // sync() writes now, so status() reports this write; the file's permissions are narrowed once
    // it exists.
    settings.sync();
    QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::WriteOwner);
    return settings.status() == QSettings::NoError;
}

bool UserRegistry::writeString(const QString& key, const QString& name, const QString& value) {
    return write(key, name, value);
}

bool UserRegistry::writeInteger(const QString& key, const QString& name, int value) {
    return write(key, name, value);
}

bool UserRegistry::writeBool(const QString& key, const QString& name, bool value) {
    // Stored as 1 or 0, which readBool reads back through readInteger.
    return write(key, name, value ? 1 : 0);
}

bool UserRegistry::removeValue(const QString& key, const QString& name) {
    // No file means no value to remove, which counts as done.
    if (!QFileInfo(fileName_).isFile())
        return true;
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.remove(valuePath(key, name));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace orv
