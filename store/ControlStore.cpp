/*
 * Sends each named-value read or write to one IniFile, always in the section held in
 * DataStore.Section, through file(). file() builds that IniFile on first use and builds a new one
 * whenever DataStore.Inifile.IniFilename has changed since.
 */
#include "store/ControlStore.h"

namespace orv {

TAHMControlStore::TAHMControlStore(const QString& iniFileName)
{
    DataStore.Inifile.IniFilename = iniFileName;
}

IniFile& TAHMControlStore::file() const
{
    // Comparing file names lets a caller set DataStore.Inifile.IniFilename after construction (the
    // default constructor leaves it empty) and have the next call use the new file. The const
    // readers can rebuild file_ because it is mutable.
    if (!file_ || file_->fileName() != DataStore.Inifile.IniFilename)
        file_ = std::make_shared<IniFile>(DataStore.Inifile.IniFilename);
    return *file_;
}

QString TAHMControlStore::ReadString(const QString& key, const QString& defaultValue) const
{
    return file().readString(DataStore.Section, key, defaultValue);
}

void TAHMControlStore::WriteString(const QString& key, const QString& value)
{
    file().writeString(DataStore.Section, key, value);
}

int TAHMControlStore::ReadInteger(const QString& key, int defaultValue) const
{
    return file().readInteger(DataStore.Section, key, defaultValue);
}

void TAHMControlStore::WriteInteger(const QString& key, int value)
{
    file().writeInteger(DataStore.Section, key, value);
}

bool TAHMControlStore::ReadBool(const QString& key, bool defaultValue) const
{
    return file().readBool(DataStore.Section, key, defaultValue);
}

void TAHMControlStore::WriteBool(const QString& key, bool value)
{
    file().writeBool(DataStore.Section, key, value);
}

}  // namespace orv
