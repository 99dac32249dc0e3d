#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace orv {

// The per-user settings that live outside the data files: the floating
// window's placement, the tips' start-up flag, the alarm program's folder.
// One INI file in the user's configuration folder; keys are paths such as
// "Software/Orvane/Floating Window" and names are the values under them.
// This is the only class that touches QSettings.
class UserRegistry {
public:
    // The file $XDG_CONFIG_HOME/orvane/registry.ini (~/.config when unset).
    UserRegistry();
    // A file of the caller's choice, for tests.
    explicit UserRegistry(QString fileName);

    const QString& fileName() const { return fileName_; }

    bool keyExists(const QString& key) const;
    std::optional<QString> readString(const QString& key, const QString& name) const;
    // Absent or not an integer: nothing.
    std::optional<int> readInteger(const QString& key, const QString& name) const;
    std::optional<bool> readBool(const QString& key, const QString& name) const;

    // False when the file could not be written; the caller decides whether
    // that matters (most registry values are conveniences).
    bool writeString(const QString& key, const QString& name, const QString& value);
    bool writeInteger(const QString& key, const QString& name, int value);
    bool writeBool(const QString& key, const QString& name, bool value);
    bool removeValue(const QString& key, const QString& name);

    static QString defaultFileName();

private:
    std::optional<QVariant> read(const QString& key, const QString& name) const;
    bool write(const QString& key, const QString& name, const QVariant& value);

    QString fileName_;
};

}  // namespace orv
