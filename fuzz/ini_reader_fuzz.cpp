// Any bytes as an INI file, in any of its encodings (UTF-8, UTF-16 with a
// byte-order mark, a Windows code page): reading must never crash or hang,
// an untouched file comes back byte for byte, counts stay inside what a
// group or shortcut number holds, and writing gives a file that reads back
// as written.
#include "fuzz/FuzzTarget.h"
#include "store/BaseFile.h"
#include "store/IniDocument.h"
#include "store/StoreError.h"

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv;
    using fuzz::Check;
    auto doc = IniDocument::parse(bytes);

    // Untouched, every file comes back as it was, in both code pages.
    Check(doc->serialize() == bytes);
    setenv("ORV_CODEPAGE", bytes.size() % 2 ? "1251" : "1252", 1);
    Check(IniDocument::parse(bytes)->serialize() == bytes);

    // The base file's readers on whatever the bytes hold.
    const int groups = GroupCount(*doc);
    Check(groups >= -128 && groups <= 127);
    for (int g = 1; g <= std::min(groups, 3); ++g) {
        const int count = ShortcutCount(*doc, OrvNumber(g), 1);
        Check(count >= -128 && count <= 127);
        for (int s = 1; s <= std::min(count, 3); ++s)
            ReadShortcutRecord(*doc, OrvNumber(g), OrvNumber(s));
        ReadGroupRecord(*doc, OrvNumber(g));
    }

    // Names and a value taken from the input itself.
    const qsizetype third = bytes.size() / 3;
    const QString section = QString::fromUtf8(bytes.first(third));
    const QString key = QString::fromUtf8(bytes.sliced(third, third));
    const QString value = QString::fromUtf8(bytes.sliced(2 * third));
    for (const QString& name : {section, QStringLiteral("GROUP1"), QStringLiteral("GROUPS")}) {
        for (const QString& k : doc->readSectionKeys(name))
            doc->readInteger(name, k, 0);
        doc->readSectionPairs(name);
    }
    try {
        doc->writeString(section, key, value);
        auto reread = IniDocument::parse(doc->serialize());
        QString expected = value;
        expected.replace(u'\r', u' ').replace(u'\n', u' ');
        const QString got = reread->readString(section, key, QStringLiteral("<absent>"));
        Check(got == expected.left(got.size()) && (got.size() == expected.size() || got.size() >= 2046));
    } catch (const OrvError&) {
        // A name that could not be read back is refused.
    }

    // Moving sections by lines writes what pair-by-pair writing would; a
    // key that could not be written back refuses the move both ways (the
    // file's update is then dropped whole).
    auto fast = IniDocument::parse(bytes);
    auto general = IniDocument::parse(bytes);
    const auto refused = [](const auto& exchange) {
        try {
            exchange();
            return false;
        } catch (const OrvError&) {
            return true;
        }
    };
    const bool fastRefused = refused([&] { fast->exchangeSections(QStringLiteral("GROUP1"), QStringLiteral("GROUP2")); });
    const bool generalRefused = refused(
        [&] { general->IniAccess::exchangeSections(QStringLiteral("GROUP1"), QStringLiteral("GROUP2")); });
    Check(fastRefused == generalRefused);
    if (!fastRefused)
        Check(fast->serialize() == general->serialize());
}
