/*
 * Tests the base-file accessors. Groups live in sections named GROUPn, with GROUPxxx keys for
 * their settings and SHORTCUTmWORD keys for each shortcut's record, while the counts live in the
 * GROUPS section. Each test writes or seeds the file through baseWith, runs one operation on base,
 * and checks the values read back or the exact bytes on disk. Comparing raw bytes shows that
 * refused or out-of-range operations leave the file untouched.
 */
#include "TempDir.h"

#include "store/BaseFile.h"
#include "store/IniFile.h"
#include "store/StoreError.h"

namespace orv {
namespace {

class BaseFileTest : public test::TempDirTest {
protected:
    IniFile& baseWith(const QByteArray& text)
    {
        // baseWith overwrites the file and returns the same IniFile, which reads from that path.
        put(path("orv_base_u.dat"), text);
        return base;
    }
    QString at(int group, int shortcut, const char* word, const QString& fallback = "<absent>")
    {
        return ReadShortcutString(base, OrvNumber(group), OrvNumber(shortcut), word, fallback);
    }
    QString groups(const QString& key) { return base.readString("GROUPS", key, "<absent>"); }
    // A shortcut whose every record key holds its own name and a tag.
    static TORVShortcut tagged(const QString& tag)
    {
        TORVShortcut s;
        // Each value is the tag followed by the field's distance from File, counted in QStrings,
        // so every key of the record gets a different value and a swapped or shifted key would
        // show.
        for (QString* field : {&s.File, &s.Command, &s.Parameters, &s.Dir, &s.Visible, &s.Action,
                               &s.Status, &s.CD, &s.Icon, &s.IconNumber, &s.HotKey, &s.Launched,
                               &s.Type, &s.CType, &s.Name, &s.Wait, &s.URL, &s.Param1, &s.MailTo,
                               &s.MailCopy, &s.MailBCopy, &s.MailBody, &s.MailSubj, &s.TextToSend})
            *field = tag + QString::number(field - &s.File);
        return s;
    }
    static TORVShortcut emptyFile()
    {
        // This is what a position with no keys reads as: every field empty and Type "FILE".
        TORVShortcut s;
        s.Type = "FILE";
        return s;
    }

    IniFile base{path("orv_base_u.dat")};
};

TEST_F(BaseFileTest, MissingFileIsAnEmptyStore)
{
    EXPECT_EQ(GroupCount(base), 0);
    EXPECT_EQ(ShortcutCount(base, 1), 0);
    // The third argument is the value returned when the count key is missing.
    EXPECT_EQ(ShortcutCount(base, 1, 1), 1);
    EXPECT_EQ(ReadShortcutRecord(base, 1, 1), emptyFile());
    // The group record's sixth field is its shortcut count, which reads as "0" when missing.
    EXPECT_EQ(ReadGroupRecord(base, 1), (TORVGroup{"", "", "", "", "", "0"}));
    EXPECT_TRUE(ReadGroupBool(base, 1, "GROUPVISIBLE", true));
}

TEST_F(BaseFileTest, AccessorsNameSectionsAndKeysByNumber)
{
    WriteShortcutString(base, 2, 3, "NAME", "Editor");
    WriteShortcutInteger(base, 2, 3, "HOTKEY", 0x4041);
    WriteShortcutBool(base, 2, 3, "VISIBLE", false);
    WriteGroupString(base, -1, "GROUPNAME", "odd");
    EXPECT_EQ(base.readString("GROUP2", "SHORTCUT3NAME", {}), "Editor");
    // Section and key names are matched without regard to case, and the integer 0x4041 is stored
    // in decimal as 16449.
    EXPECT_EQ(base.readString("group2", "shortcut3hotkey", {}), "16449");
    // A negative group number still forms a section name, here GROUP-1.
    EXPECT_EQ(base.readString("GROUP-1", "GROUPNAME", {}), "odd");
    EXPECT_FALSE(ReadShortcutBool(base, 2, 3, "VISIBLE", true));
    EXPECT_EQ(ReadShortcutInteger(base, 2, 3, "HOTKEY", 0), 0x4041);
}

TEST_F(BaseFileTest, ValuesReadAsTheirForms)
{
    baseWith("[GROUP1]\nSHORTCUT1VISIBLE=2\nSHORTCUT2VISIBLE=yes\nSHORTCUT1WAIT=0x1F\n"
             "SHORTCUT2WAIT=$1f\nSHORTCUT3WAIT=\nSHORTCUT1NAME=\n");
    // Any nonzero number reads as true; "yes" is not a number, so the fallback is returned, as the
    // next two lines show for both fallbacks.
    EXPECT_TRUE(ReadShortcutBool(base, 1, 1, "VISIBLE", false));
    EXPECT_FALSE(ReadShortcutBool(base, 1, 2, "VISIBLE", false));
    EXPECT_TRUE(ReadShortcutBool(base, 1, 2, "VISIBLE", true));
    // A 0x prefix and a $ prefix both mark hexadecimal, so 1F reads as 31; an empty value gives
    // the fallback.
    EXPECT_EQ(ReadShortcutInteger(base, 1, 1, "WAIT", 0), 31);
    EXPECT_EQ(ReadShortcutInteger(base, 1, 2, "WAIT", 0), 31);
    EXPECT_EQ(ReadShortcutInteger(base, 1, 3, "WAIT", 5), 5);
    // A key that is present with an empty value returns "" rather than the fallback.
    EXPECT_EQ(ReadShortcutString(base, 1, 1, "NAME", "d"), "");
}

TEST_F(BaseFileTest, CountsOutsideWhatANumberHoldsAreBounded)
{
    baseWith("[GROUPS]\nGROUPSVALUE=100000\nGROUP1SHORTCUTS=-999\nGROUP2SHORTCUTS=junk\n");
    // Counts are bounded to -128..127, so 100000 reads as 127 and -999 as -128.
    EXPECT_EQ(GroupCount(base), 127);
    EXPECT_EQ(ShortcutCount(base, 1), -128);
    // A count that is not a number gives the fallback.
    EXPECT_EQ(ShortcutCount(base, 2, 1), 1);
}

TEST_F(BaseFileTest, ShortcutRecordWritesAllKeysInOrderAndNothingElse)
{
    baseWith("[GROUP1]\nSHORTCUT1ICON2=keep\nSHORTCUT1NAME=old\n");
    WriteShortcutRecord(base, 1, 1, tagged("v"));
    EXPECT_EQ(ReadShortcutRecord(base, 1, 1), tagged("v"));
    EXPECT_EQ(at(1, 1, "ICON2"), "keep");
    // mid(2) drops ICON2 and NAME, which were already in the file and keep their places; what
    // remains are the keys the write added, in the order they were written, with CTYPE last.
    const QStringList written = base.readSectionKeys("GROUP1").mid(2);
    EXPECT_EQ(written.join(','), "SHORTCUT1FILE,SHORTCUT1COMMAND,SHORTCUT1PARAMETERS,SHORTCUT1DIR,"
                                 "SHORTCUT1VISIBLE,SHORTCUT1ACTION,SHORTCUT1STATUS,SHORTCUT1CD,"
                                 "SHORTCUT1ICON,SHORTCUT1ICONNUMBER,SHORTCUT1HOTKEY,SHORTCUT1LAUNCHED,"
                                 "SHORTCUT1TYPE,SHORTCUT1WAIT,SHORTCUT1URL,SHORTCUT1PARAM1,"
                                 "SHORTCUT1MAILTO,SHORTCUT1MAILCOPY,SHORTCUT1MAILBCOPY,SHORTCUT1MAILBODY,"
                                 "SHORTCUT1MAILSUBJ,SHORTCUT1TEXTTOSEND,SHORTCUT1CTYPE");
}

TEST_F(BaseFileTest, GroupRecordRoundTripsWithItsCount)
{
    // The last field, "7", is stored as GROUP4SHORTCUTS in the GROUPS section, not in the GROUP4
    // section.
    const TORVGroup group{"Tools", "0", "SEPARATOR", "/i.png", "3", "7"};
    WriteGroupRecord(base, 4, group);
    EXPECT_EQ(ReadGroupRecord(base, 4), group);
    EXPECT_EQ(groups("GROUP4SHORTCUTS"), "7");
}

TEST_F(BaseFileTest, AppendCountsUpAndLeavesKeysAbsent)
{
    // Each append raises the count by one and returns the new number; no record keys are written
    // for it.
    EXPECT_EQ(AppendGroup(base), 1);
    EXPECT_EQ(AppendGroup(base), 2);
    EXPECT_EQ(AppendShortcut(base, 2), 1);
    EXPECT_EQ(groups("GROUPSVALUE"), "2");
    EXPECT_EQ(groups("GROUP2SHORTCUTS"), "1");
    EXPECT_TRUE(base.readSectionKeys("GROUP2").isEmpty());
}

TEST_F(BaseFileTest, The128thGroupOrShortcutIsRefusedAndNothingWritten)
{
    // CRLF line ends are used so that any rewrite would change the bytes compared below.
    const QByteArray full = "[GROUPS]\r\nGROUPSVALUE=127\r\nGROUP1SHORTCUTS=127\r\nGROUP2SHORTCUTS=1\r\n"
                            "[GROUP2]\r\nSHORTCUT1NAME=x\r\n";
    baseWith(full);
    EXPECT_THROW(AppendGroup(base), OrvError);
    EXPECT_THROW(AppendShortcut(base, 1), OrvError);
    EXPECT_THROW(MoveShortcutToGroup(base, 2, 1, 1), OrvError);
    EXPECT_EQ(contents(path("orv_base_u.dat")), full);
    try {
        // The refusal carries a text meant for the user, and that text is checked here.
        AppendShortcut(base, 1);
    } catch (const OrvError& e) {
        EXPECT_EQ(e.text(), "A group can hold at most 127 shortcuts.");
    }
}

TEST_F(BaseFileTest, DeleteShortcutClosesTheGapAndLeavesTheLastPositionEmpty)
{
    baseWith("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=3\n[GROUP1]\n"
             "SHORTCUT1NAME=a\nSHORTCUT2NAME=b\nSHORTCUT2TYPE=URL\n"
             "SHORTCUT3NAME=c\nSHORTCUT3TYPE=COMMAND\nSHORTCUT3HOTKEY=16449\nSHORTCUT3LAUNCHED=12\n"
             "SHORTCUT3ICON2=stays\n");
    // The records after position 2 move down by one, but only the record keys move: ICON2 of
    // shortcut 3 stays at position 3, while position 2 has none.
    DeleteShortcut(base, 1, 2);
    EXPECT_EQ(groups("GROUP1SHORTCUTS"), "2");
    EXPECT_EQ(at(1, 1, "NAME"), "a");
    EXPECT_EQ(at(1, 2, "NAME"), "c");
    EXPECT_EQ(at(1, 2, "TYPE"), "COMMAND");
    EXPECT_EQ(at(1, 2, "HOTKEY"), "16449");
    EXPECT_EQ(at(1, 2, "LAUNCHED"), "12");
    EXPECT_EQ(at(1, 2, "ICON2"), "<absent>");
    // Position 3: every record key written, empty, and TYPE FILE.
    EXPECT_EQ(ReadShortcutRecord(base, 1, 3), emptyFile());
    EXPECT_EQ(at(1, 3, "NAME"), "");
    EXPECT_EQ(at(1, 3, "ICON2"), "stays");
}

TEST_F(BaseFileTest, DeletingTheOnlyShortcut)
{
    // GROUPSVALUE is missing here, but the group's own count of 1 is enough for the delete.
    baseWith("[GROUPS]\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1NAME=a\nSHORTCUT1TYPE=URL\n");
    DeleteShortcut(base, 1, 1);
    EXPECT_EQ(ShortcutCount(base, 1), 0);
    EXPECT_EQ(at(1, 1, "TYPE"), "FILE");
    EXPECT_EQ(at(1, 1, "NAME"), "");
}

TEST_F(BaseFileTest, DeleteShortcutWithANegativeCountDoesNothing)
{
    // A negative count leaves no valid position, so the bytes stay identical.
    const QByteArray text = "[GROUPS]\r\nGROUP1SHORTCUTS=-1\r\n[GROUP1]\r\nSHORTCUT1NAME=a\r\n";
    baseWith(text);
    DeleteShortcut(base, 1, 1);
    EXPECT_EQ(contents(path("orv_base_u.dat")), text);
}

TEST_F(BaseFileTest, OperationsOnItemsThatAreNotThereChangeNothing)
{
    // Two groups; group 1 holds two shortcuts, group 2 none.
    const QByteArray text = "[GROUPS]\r\nGROUPSVALUE=2\r\nGROUP1SHORTCUTS=2\r\nGROUP2SHORTCUTS=0\r\n"
                            "[GROUP1]\r\nSHORTCUT1NAME=a\r\nSHORTCUT2NAME=b\r\n[GROUP2]\r\nGROUPNAME=two\r\n";
    const std::pair<const char*, std::function<void(IniFile&)>> cases[] = {
        {"delete a shortcut past the count", [](IniFile& f) { DeleteShortcut(f, 1, 3); }},
        {"delete shortcut 0", [](IniFile& f) { DeleteShortcut(f, 1, 0); }},
        {"delete from an empty group", [](IniFile& f) { DeleteShortcut(f, 2, 1); }},
        {"swap with a shortcut past the count", [](IniFile& f) { SwapShortcuts(f, 1, 2, 3); }},
        {"swap the last group down", [](IniFile& f) { SwapGroups(f, 2); }},
        {"swap group 0", [](IniFile& f) { SwapGroups(f, 0); }},
        {"delete a group past the count", [](IniFile& f) { DeleteGroup(f, 3); }},
        {"delete group 0", [](IniFile& f) { DeleteGroup(f, 0); }},
        {"move a shortcut past the count", [](IniFile& f) { MoveShortcutToGroup(f, 1, 3, 2); }},
        {"move into a group past the count", [](IniFile& f) { MoveShortcutToGroup(f, 1, 1, 3); }},
    };
    // Each case starts from a fresh copy of the file, so a change made by one case cannot hide
    // another's.
    for (const auto& [name, operation] : cases) {
        baseWith(text);
        operation(base);
        EXPECT_EQ(contents(path("orv_base_u.dat")), text) << name;
    }
}

TEST_F(BaseFileTest, AppendingAfterANegativeCountStartsAtOne)
{
    // Negative counts count as zero when appending, so the first new group and shortcut are both
    // number 1.
    baseWith("[GROUPS]\nGROUPSVALUE=-1\nGROUP1SHORTCUTS=-3\n");
    EXPECT_EQ(AppendGroup(base), 1);
    EXPECT_EQ(AppendShortcut(base, 1), 1);
    EXPECT_EQ(GroupCount(base), 1);
    EXPECT_EQ(ShortcutCount(base, 1), 1);
}

TEST_F(BaseFileTest, SwapShortcutsWritesTheDefaultTypeExplicitly)
{
    baseWith("[GROUPS]\nGROUP1SHORTCUTS=2\n[GROUP1]\nSHORTCUT1NAME=a\nSHORTCUT2NAME=b\nSHORTCUT2TYPE=URL\n");
    SwapShortcuts(base, 1, 1, 2);
    EXPECT_EQ(at(1, 1, "NAME"), "b");
    EXPECT_EQ(at(1, 1, "TYPE"), "URL");
    EXPECT_EQ(at(1, 2, "NAME"), "a");
    // The fallback "absent" differs from "FILE", so the "FILE" read back must be stored; the next
    // check confirms the key exists.
    EXPECT_EQ(at(1, 2, "TYPE", "absent"), "FILE");
    EXPECT_TRUE(base.readSectionKeys("GROUP1").contains("SHORTCUT2TYPE"));
}

TEST_F(BaseFileTest, SwapGroupsExchangesSettingsShortcutsAndCounts)
{
    // The "; note" line is a comment line and is not among the pairs read back below.
    baseWith("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=2\n[GROUP1]\nGROUPNAME=one\n; note\n"
             "SHORTCUT1NAME=a\nSHORTCUT2NAME=b\n[GROUP2]\nSHORTCUT1NAME=c\nGROUPNAME=two\n[OTHER]\nx=1\n");
    SwapGroups(base, 1);
    // GROUP2 had no count key, so after the exchange group 1's count is written as 0.
    EXPECT_EQ(groups("GROUP1SHORTCUTS"), "0");
    EXPECT_EQ(groups("GROUP2SHORTCUTS"), "2");
    EXPECT_EQ(base.readSectionPairs("GROUP1"), (QList<IniPair>{{"SHORTCUT1NAME", "c"}, {"GROUPNAME", "two"}}));
    EXPECT_EQ(base.readSectionPairs("GROUP2"),
              (QList<IniPair>{{"GROUPNAME", "one"}, {"SHORTCUT1NAME", "a"}, {"SHORTCUT2NAME", "b"}}));
    // Both sections were erased and written anew at the end of the file.
    EXPECT_TRUE(contents(path("orv_base_u.dat")).endsWith(
        "[OTHER]\nx=1\n[GROUP2]\nGROUPNAME=one\nSHORTCUT1NAME=a\nSHORTCUT2NAME=b\n"
        "[GROUP1]\nSHORTCUT1NAME=c\nGROUPNAME=two\n"));
}

TEST_F(BaseFileTest, SwapGroupsRefusesALineItCouldNotWriteBackAndLeavesTheFile)
{
    // A byte-order mark in the middle of the file starts a key that would
    // read back as a section heading once written on its own line.
    const QByteArray odd = "[GROUPS]\r\nGROUPSVALUE=2\r\n[GROUP1]\r\nGROUPNAME=one\r\n"
                           "\xEF\xBB\xBF[ORV]\xC3\xBF=x\r\n[GROUP2]\r\nGROUPNAME=two\r\n";
    baseWith(odd);
    // The refusal comes before any write, so the bytes are unchanged and group 1 still reads as
    // before.
    EXPECT_THROW(SwapGroups(base, 1), OrvError);
    EXPECT_EQ(contents(path("orv_base_u.dat")), odd);
    EXPECT_EQ(ReadGroupString(base, 1, "GROUPNAME", ""), "one");
}

TEST_F(BaseFileTest, DeleteGroupMovesTheLaterGroupsDown)
{
    baseWith("[GROUPS]\nGROUPSVALUE=3\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=1\nGROUP3SHORTCUTS=2\n"
             "[GROUP1]\nGROUPNAME=one\nSHORTCUT1NAME=a\n[GROUP2]\nGROUPNAME=two\nSHORTCUT1NAME=b\n"
             "[GROUP3]\nGROUPNAME=three\nSHORTCUT1NAME=c\nSHORTCUT2NAME=d\nSHORTCUT2LAUNCHED=4\n");
    // Group 3 becomes group 2 along with its shortcuts and launch counts; its old section is
    // removed and zero counts are written at 3 and one past it, at 4.
    DeleteGroup(base, 2);
    EXPECT_EQ(GroupCount(base), 2);
    EXPECT_EQ(ReadGroupString(base, 1, "GROUPNAME", {}), "one");
    EXPECT_EQ(ReadGroupString(base, 2, "GROUPNAME", {}), "three");
    EXPECT_EQ(at(1, 1, "NAME"), "a");
    EXPECT_EQ(at(2, 2, "NAME"), "d");
    EXPECT_EQ(at(2, 2, "LAUNCHED"), "4");
    EXPECT_EQ(groups("GROUP2SHORTCUTS"), "2");
    EXPECT_EQ(groups("GROUP3SHORTCUTS"), "0");
    EXPECT_EQ(groups("GROUP4SHORTCUTS"), "0");
    EXPECT_TRUE(base.readSectionKeys("GROUP3").isEmpty());
    EXPECT_TRUE(base.readSectionKeys("GROUP4").isEmpty());
    EXPECT_FALSE(contents(path("orv_base_u.dat")).contains("[GROUP3]"));
    // The next append reuses number 3 and starts with no shortcuts.
    const OrvNumber added = AppendGroup(base);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(ShortcutCount(base, added), 0);
}

TEST_F(BaseFileTest, ClearGroupKeepsTheGroupSettings)
{
    baseWith("[GROUPS]\nGROUP1SHORTCUTS=2\n[GROUP1]\nGROUPNAME=n\nGROUPVISIBLE=0\nGROUPTYPE=NORMAL\n"
             "GROUPICON=/i\nGROUPICONNUMBER=2\nSHORTCUT1NAME=a\nSHORTCUT2NAME=b\n");
    // Only the shortcut keys are removed; the five group settings stay and the count becomes 0.
    ClearGroup(base, 1);
    EXPECT_EQ(ReadGroupRecord(base, 1), (TORVGroup{"n", "0", "NORMAL", "/i", "2", "0"}));
    EXPECT_EQ(base.readSectionKeys("GROUP1").size(), 5);
}

TEST_F(BaseFileTest, MoveShortcutToAnotherGroupAppendsIt)
{
    baseWith("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=4\n");
    WriteShortcutRecord(base, 1, 1, tagged("moved"));
    // Group 2 held 4 shortcuts, so the moved record becomes its fifth, and group 1's position
    // reads as an empty FILE record.
    MoveShortcutToGroup(base, 1, 1, 2);
    EXPECT_EQ(ShortcutCount(base, 1), 0);
    EXPECT_EQ(ShortcutCount(base, 2), 5);
    EXPECT_EQ(ReadShortcutRecord(base, 2, 5), tagged("moved"));
    EXPECT_EQ(ReadShortcutRecord(base, 1, 1), emptyFile());
}

TEST_F(BaseFileTest, MoveShortcutWithinItsGroupPutsItLast)
{
    baseWith("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=3\n[GROUP1]\nSHORTCUT1NAME=a\nSHORTCUT2NAME=b\nSHORTCUT3NAME=c\n");
    // A move within the same group removes the record and appends it, so a, b, c becomes b, c, a
    // with the count unchanged.
    MoveShortcutToGroup(base, 1, 1, 1);
    EXPECT_EQ(ShortcutCount(base, 1), 3);
    EXPECT_EQ(QStringList({at(1, 1, "NAME"), at(1, 2, "NAME"), at(1, 3, "NAME")}),
              QStringList({"b", "c", "a"}));
}

TEST_F(BaseFileTest, OperationsOnAFullBaseStayInsideTheNumbers)
{
    // 127 groups of 127: every loop reaches its last position and one past it.
    base.transact([](IniAccess& ini) {
        ini.writeInteger("GROUPS", "GROUPSVALUE", 127);
        for (int g = 126; g <= 127; ++g) {
            ini.writeInteger("GROUPS", GroupCountKey(OrvNumber(g)), 127);
            for (int s = 1; s <= 127; ++s)
                WriteShortcutString(ini, OrvNumber(g), OrvNumber(s), "NAME", QString::number(g * 1000 + s));
        }
    });
    // Removing the first of 127 shifts 126 records down, so 127127 ends up at position 126 and the
    // count drops to 126.
    DeleteShortcut(base, 127, 1);
    EXPECT_EQ(at(127, 126, "NAME"), "127127");
    EXPECT_EQ(ShortcutCount(base, 127), 126);
    // Group 127 moves down to 126 with its already shifted shortcuts, so its position 1 holds
    // 127002.
    DeleteGroup(base, 126);
    EXPECT_EQ(GroupCount(base), 126);
    EXPECT_EQ(at(126, 1, "NAME"), "127002");
    // As with GROUP4SHORTCUTS in DeleteGroupMovesTheLaterGroupsDown, a zero count is written one
    // past the old last group, here 128.
    EXPECT_EQ(groups("GROUP128SHORTCUTS"), "0");
}

TEST_F(BaseFileTest, RaiseLaunchedCountsFromAbsent)
{
    // A missing LAUNCHED counts as 0; each call stores and returns the raised value.
    EXPECT_EQ(RaiseLaunched(base, 1, 2), 1);
    EXPECT_EQ(RaiseLaunched(base, 1, 2), 2);
    EXPECT_EQ(at(1, 2, "LAUNCHED"), "2");
}

}  // namespace
}  // namespace orv
