#pragma once

#include "store/IniFile.h"

#include <QString>

#include <memory>

namespace orv {

enum class TDataType { sIniFile };

struct TAHMStdDataStore {
    QString Section = QStringLiteral("ORV");
    TDataType Datatype = TDataType::sIniFile;
    struct {
        QString IniFilename;
    } Inifile;
};

// Named values in one section of one INI file. Each call is one whole-file
// read or write; nothing is cached. Writes throw WriteError.
class TAHMControlStore {
public:
    TAHMControlStore() = default;
    explicit TAHMControlStore(const QString& iniFileName);

    TAHMStdDataStore DataStore;

    QString ReadString(const QString& key, const QString& defaultValue) const;
    void WriteString(const QString& key, const QString& value);
    int ReadInteger(const QString& key, int defaultValue) const;
    void WriteInteger(const QString& key, int value);
    bool ReadBool(const QString& key, bool defaultValue) const;
    void WriteBool(const QString& key, bool value);

private:
    IniFile& file() const;
    mutable std::shared_ptr<IniFile> file_;  // follows DataStore.Inifile.IniFilename
};

}  // namespace orv
