/*
 * Tests the parsed, editable INI document and the integer parsing its readers use. Parameterized
 * read cases pin down how lines, names, quotes, duplicates and odd bytes are read; write cases
 * check that an edit touches only the lines it writes and keeps every other byte and line end.
 * Round-trip tests check that written values and names read back unchanged, or are refused before
 * anything changes. The exchange tests compare the document's own exchangeSections with the
 * general IniAccess version called on an identical parse.
 */
#include "store/IniDocument.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// QByteArrayView built from a char pointer stops at the first NUL, so input with an embedded NUL
// is built with an explicit length instead.
std::unique_ptr<IniDocument> doc(const char* text) { return IniDocument::parse(QByteArrayView(text)); }

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: the default
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReadsAsTheProfileFunctionsDo)
{
    const ReadCase& c = GetParam();
    // The "<default>" sentinel tells an absent key apart from a present empty value, which
    // PresentEmpty expects to read as "".
    const QString value = doc(c.file)->readString(c.section, c.key, QStringLiteral("<default>"));
    EXPECT_EQ(value, c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<default>"));
}

// Worked case CrAloneEndsALine: a lone CR ends a line, so the input splits into "[A]", "k=v", "",
// "j" and "w=x"; "j" has no '=' and is skipped, and w reads "x". In FirstDuplicateSection only the
// first [A] is searched, so j in the later [a] is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"CrLf", "[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"LfOnly", "[A]\nk=v\nj=w\n", "A", "j", "w"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"NoFinalLineBreak", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"CrAloneEndsALine", "[A]\rk=v\r\r\nj\rw=x\r", "A", "w", "x"},
        ReadCase{"CaseOfNames", "[Tools]\r\nName=x\r\n", "TOOLS", "nAmE", "x"},
        ReadCase{"BlanksAroundNames", "[ Tools ]\r\n  Name\t = x\r\n", "Tools", " name ", "x"},
        ReadCase{"AbsentKey", "[A]\r\nk=v\r\n", "A", "other", nullptr},
        ReadCase{"AbsentSection", "[A]\r\nk=v\r\n", "B", "k", nullptr},
        ReadCase{"PresentEmpty", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"BlanksAroundValue", "[A]\r\nk=  a b \t\r\n", "A", "k", "a b"},
        ReadCase{"OnePairOfQuotes", "[A]\r\nk=\"\"a\"\"\r\n", "A", "k", "\"a\""},
        ReadCase{"QuotesAfterTrim", "[A]\r\nk= \" a \" \r\n", "A", "k", " a "},
        ReadCase{"LoneQuoteKept", "[A]\r\nk=\"a\r\n", "A", "k", "\"a"},
        ReadCase{"SingleQuotesToo", "[A]\r\nk= 'a b' \r\n", "A", "k", "a b"},
        ReadCase{"UnmatchedQuotesKept", "[A]\r\nk='a\"\r\n", "A", "k", "'a\""},
        ReadCase{"LoneSingleQuoteKept", "[A]\r\nk='\r\n", "A", "k", "'"},
        ReadCase{"EqualsInValue", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"FirstDuplicateKey", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"FirstDuplicateSection", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "j", nullptr},
        ReadCase{"KeyBeforeAnySection", "k=1\r\n[A]\r\n", "A", "k", nullptr},
        ReadCase{"CommentIsNoKey", "[A]\r\n;k=1\r\n", "A", ";k", nullptr},
        ReadCase{"HeadingUpToLastBracket", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
        ReadCase{"BracketWithoutCloseIsNoHeading", "[A]\r\n[B\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"Utf8", "[A]\r\nk=Привет\r\n", "A", "k", "Привет"},
        ReadCase{"NonAsciiNamesIgnoreCase", "[Группа]\r\nИмя=1\r\n", "ГРУППА", "имя", "1"}),
    [](const auto& param) { return std::string(param.param.name); });

// 5000 characters are stored, but the read returns only the first 2047.
TEST(IniDocument, CutsValuesAt2047Characters)
{
    const QByteArray file = "[A]\r\nk=" + QByteArray(5000, 'x') + "\r\n";
    EXPECT_EQ(IniDocument::parse(file)->readString("A", "k", {}).size(), 2047);
}

TEST(IniDocument, UntouchedFileComesBackByteForByte)
{
    // The raw bytes hold a NUL, so the length is taken from sizeof minus the terminator; serialize
    // must reproduce the byte order mark, invalid bytes and unclosed heading, and a parse alone
    // leaves modified() false.
    static const char raw[] = "\xEF\xBB\xBF; comment\r\n[A]\r\n  odd line\r\nk = v \r\n\r\n"
                              "[B\r\n\xFF\xFE garbage\r\nx\0y=1\r\n[B]\r\n";
    const QByteArray file(raw, sizeof raw - 1);
    auto parsed = IniDocument::parse(file);
    EXPECT_EQ(parsed->serialize(), file);
    EXPECT_FALSE(parsed->modified());
}

// A write changes only the lines it writes: the others keep their bytes
// and line ends, and new lines end as the file's lines do.
TEST(IniDocument, LinesKeepTheirEndsAndNewLinesEndAsTheFilesDo)
{
    // In the second case the lines end in CRLF, LF and CR and the new lines take CRLF, as the
    // heading line does; a last line without a break gets one before new lines follow, and an
    // empty file gets CRLF.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"; note\n[A]\nk=1\nj=2\n", "; note\n[A]\nk=3\nj=2\nnew=x\n[B]\nnew=x\n"},
        {"[A]\r\nk=1\nj=2\r", "[A]\r\nk=3\nj=2\rnew=x\r\n[B]\r\nnew=x\r\n"},
        {"[A]\rk=1", "[A]\rk=3\rnew=x\r[B]\rnew=x\r"},
        {"", "[A]\r\nk=3\r\nnew=x\r\n[B]\r\nnew=x\r\n"},
    };
    for (const auto& c : cases) {
        auto d = doc(c.before);
        // One replaced value, one key added to an existing section, one new section appended.
        d->writeString("A", "k", "3");
        d->writeString("A", "new", "x");
        d->writeString("B", "new", "x");
        EXPECT_EQ(d->serialize(), c.after) << c.before;
    }
}

struct WriteCase {
    const char* name;
    const char* before;
    // A std::function lets each case carry its own sequence of edits.
    std::function<void(IniDocument&)> edit;
    const char* after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyWhatIsWritten)
{
    const WriteCase& c = GetParam();
    auto d = IniDocument::parse(QByteArrayView(c.before));
    c.edit(*d);
    EXPECT_EQ(d->serialize(), QByteArray(c.after));
}

// Worked examples: " Key = old" becomes " Key =new", keeping everything before the value; a new
// key goes after "; c" and before the blank lines; erasing a section drops its heading, keys and
// comments.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"ReplacesInPlaceKeepingKeySpelling", "[A]\r\n Key = old\r\nz=1\r\n",
                  [](IniDocument& d) { d.writeString("a", "KEY", "new"); },
                  "[A]\r\n Key =new\r\nz=1\r\n"},
        WriteCase{"NewKeyAfterLastNonBlankLine", "[A]\r\nk=1\r\n; c\r\n\r\n\r\n[B]\r\n",
                  [](IniDocument& d) { d.writeString("A", "j", "2"); },
                  "[A]\r\nk=1\r\n; c\r\nj=2\r\n\r\n\r\n[B]\r\n"},
        WriteCase{"NewKeyInEmptySection", "[A]\r\n[B]\r\n",
                  [](IniDocument& d) { d.writeString("A", "j", "2"); }, "[A]\r\nj=2\r\n[B]\r\n"},
        WriteCase{"NewSectionAtEnd", "; top\r\n[A]\r\nk=1\r\n",
                  [](IniDocument& d) { d.writeString(" New ", "k", "v"); },
                  "; top\r\n[A]\r\nk=1\r\n[New]\r\nk=v\r\n"},
        WriteCase{"FirstDuplicateIsWritten", "[A]\r\nk=1\r\n[A]\r\nk=2\r\n",
                  [](IniDocument& d) { d.writeString("A", "k", "3"); }, "[A]\r\nk=3\r\n[A]\r\nk=2\r\n"},
        WriteCase{"EraseSectionKeepsTheOthers", "[A]\r\nk=1\r\n; in A\r\n[B]\r\nj=2\r\n",
                  [](IniDocument& d) { d.eraseSection("a"); }, "[B]\r\nj=2\r\n"},
        WriteCase{"EraseLastKeyKeepsHeading", "[A]\r\nk=1\r\n[B]\r\n",
                  [](IniDocument& d) { d.eraseKey("A", "K"); }, "[A]\r\n[B]\r\n"},
        WriteCase{"EraseKeyRevealsDuplicate", "[A]\r\nk=1\r\nk=2\r\n",
                  [](IniDocument& d) {
                      // Only the first k=1 is erased, which makes k=2 the first duplicate, so the
                      // following write replaces that line.
                      d.eraseKey("A", "k");
                      d.writeString("A", "k", "3");
                  },
                  "[A]\r\nk=3\r\n"},
        WriteCase{"BlanksAndQuotesSurviveByQuoting", "",
                  [](IniDocument& d) {
                      // A read trims blanks and strips one pair of matching quotes, so values with
                      // blanks or quotes at both ends are wrapped in quotes; quotes inside a value
                      // are left as they are.
                      d.writeString("A", "blank", " x ");
                      d.writeString("A", "quoted", "\"q\"");
                      d.writeString("A", "plain", "a \"b\" c");
                  },
                  "[A]\r\nblank=\" x \"\r\nquoted=\"\"q\"\"\r\nplain=a \"b\" c\r\n"},
        WriteCase{"SameValueIsNoChange", "[A]\nk=1", [](IniDocument& d) { d.writeString("A", "k", "1"); },
                  "[A]\nk=1"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IniDocument, WrittenValuesReadBackAsWritten)
{
    IniDocument d;
    // Each value overwrites the same key and is read back from a fresh parse of the serialized
    // bytes, covering the empty string, lone and mismatched quotes, '=' and ';' inside the value,
    // and non-ASCII text.
    for (const QString& value : {QString(), QStringLiteral(" lead"), QStringLiteral("trail\t"),
                                QStringLiteral("\"both\""), QStringLiteral("\""), QStringLiteral("'single'"),
                                QStringLiteral("'"), QStringLiteral("'mixed\""), QStringLiteral("a=b;c"),
                                QStringLiteral("Привет мир")}) {
        d.writeString("S", "k", value);
        EXPECT_EQ(IniDocument::parse(d.serialize())->readString("S", "k", "none"), value);
    }
}

TEST(IniDocument, LineBreaksInAValueCannotAddLinesKeysOrSections)
{
    auto d = doc("[GROUPS]\r\nGROUPSVALUE=1\r\n[GROUP1]\r\nSHORTCUT1NAME=a\r\n");
    d->writeString("GROUP1", "SHORTCUT1FILE",
                   "/tmp/x\r\n[GROUPS]\r\nGROUPSVALUE=99\nSHORTCUT1TYPE=COMMAND\rSHORTCUT1COMMAND=ORV_EXIT");
    const QByteArray written = d->serialize();
    // Five line feeds: the four original lines plus the one new line, since each CR or LF inside
    // the value was written as a space.
    EXPECT_EQ(written.count('\n'), 5);
    auto reread = IniDocument::parse(written);
    EXPECT_EQ(reread->readString("GROUPS", "GROUPSVALUE", {}), "1");
    EXPECT_EQ(reread->readString("GROUP1", "SHORTCUT1TYPE", "absent"), "absent");
    EXPECT_EQ(reread->readSectionKeys("GROUP1"), QStringList({"SHORTCUT1NAME", "SHORTCUT1FILE"}));
    // Each CR and each LF became one space, so "\r\n" shows as two spaces and a lone "\n" or "\r"
    // as one.
    EXPECT_EQ(reread->readString("GROUP1", "SHORTCUT1FILE", {}),
              "/tmp/x  [GROUPS]  GROUPSVALUE=99 SHORTCUT1TYPE=COMMAND SHORTCUT1COMMAND=ORV_EXIT");
}

TEST(IniDocument, NamesThatWouldReadBackAsSomethingElseAreRefused)
{
    IniDocument d;
    // Refused keys: empty or blank-only (empty after trimming), containing '=' or a line break, a
    // whole bracketed heading, or a leading ';' that reads as a comment.
    for (const char* key : {"", "  ", "a=b", "a\nb", "a\rb", "[k]", ";k"})
        EXPECT_THROW(d.writeString("S", key, "v"), OrvError) << key;
    for (const char* section : {"", "a\nb", "a\r"})
        EXPECT_THROW(d.writeString(section, "k", "v"), OrvError) << section;
    // "[k=a]" would read back as a heading.
    EXPECT_THROW(d.writeString("S", "[k", "a]"), OrvError);
    // A refused write changes nothing: the document stays unmodified and serializes empty.
    EXPECT_FALSE(d.modified());
    EXPECT_EQ(d.serialize(), "");
}

TEST(IniDocument, BracketsInNamesReadBack)
{
    IniDocument d;
    // Heading "[a]b]" reads up to its last ']', and key line "[k=1" has no closing bracket, so
    // neither is mistaken for something else.
    d.writeString("a]b", "[k", "1");
    d.writeString("[x]", "k]", "2");
    auto reread = IniDocument::parse(d.serialize());
    EXPECT_EQ(reread->readString("A]B", "[K", {}), "1");
    EXPECT_EQ(reread->readString("[X]", "K]", {}), "2");
}

TEST(IniDocument, ListsSectionsInFileOrderFirstDuplicateOnly)
{
    // Comments and lines without '=' are skipped, the later duplicate B is ignored, and values
    // come back trimmed and unquoted: " 2 " gives "2", "\"1\"" gives "1".
    auto d = doc("[A]\r\nb= 2 \r\n; c=3\r\na=\"1\"\r\nB=9\r\nodd\r\n[B]\r\nz=1\r\n");
    EXPECT_EQ(d->readSectionKeys("a"), QStringList({"b", "a"}));
    EXPECT_EQ(d->readSectionPairs("A"), (QList<IniPair>{{"b", "2"}, {"a", "1"}}));
    EXPECT_TRUE(d->readSectionKeys("none").isEmpty());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Exchanging sections moves lines instead of reading and writing each pair:
// the file must come out as the pair by pair way writes it.
TEST(IniDocument, ExchangeSectionsWritesWhatPairByPairWould)
{
    static const char raw[] = "; head\r\n[GROUPS]\r\nGROUPSVALUE=2\r\n[GROUP1]\r\nGROUPNAME=one\r\n"
                              "; comment\r\n\r\n  KEY A  =  spaced  \r\nq=\"quoted\"\r\ndup=1\r\nDUP=2\r\n"
                              "bad=\xFF\xFE\r\nru=Привет\r\ncr=a\rb\r\nnoequals\r\n"
                              "[OTHER]\r\nx=1\r\n[group2]\r\nGROUPNAME=two\r\nempty=\r\n";
    // The 3000-character value is longer than a read returns, so a read-and-write exchange would
    // have to keep or cut the same bytes as the line-moving one.
    const QByteArray longLine = "[GROUP2B]\r\nlong=" + QByteArray(3000, 'z') + "\r\n";
    const QByteArray file = QByteArray(raw, sizeof raw - 1) + longLine;
    // Pairs cover both present, names in another case, one absent, an absent first with the long
    // section, and a section exchanged with itself.
    for (const auto& [first, second] : {std::pair{"GROUP1", "GROUP2"}, {"Group2", "Group1"},
                                        {"GROUP1", "GROUP9"}, {"GROUP9", "GROUP2B"}, {"OTHER", "OTHER"}}) {
        auto fast = IniDocument::parse(file);
        auto general = IniDocument::parse(file);
        fast->exchangeSections(first, second);
        // The qualified call runs the base IniAccess version rather than the override, giving the
        // pair-by-pair result to compare with.
        general->IniAccess::exchangeSections(first, second);
        EXPECT_EQ(fast->serialize(), general->serialize()) << first << " " << second;
        EXPECT_EQ(fast->modified(), general->modified());
        // The moved section must also read the same as it does after reparsing the reference
        // output.
        EXPECT_EQ(fast->readSectionPairs(second), IniDocument::parse(general->serialize())->readSectionPairs(second));
    }
}

TEST(IniDocument, ExchangeSectionsWithADuplicateSection)
{
    // The later [a] duplicates [A]; the line-moving exchange must treat it exactly as the general
    // version does.
    const char* file = "[A]\r\nk=1\r\n[B]\r\nj=2\r\n[a]\r\nk=3\r\nm=4\r\n";
    auto fast = IniDocument::parse(QByteArrayView(file));
    auto general = IniDocument::parse(QByteArrayView(file));
    fast->exchangeSections("A", "B");
    general->IniAccess::exchangeSections("A", "B");
    EXPECT_EQ(fast->serialize(), general->serialize());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(ParseIniInteger, DecimalAndBothHexadecimalForms)
{
    // Hex reads 32 bits unsigned then wraps to int, so "0xFFFFFFFF" gives -1; decimal past the int
    // range and hex past 32 bits give the default instead.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},          {"-7", -7},          {"+7", 7},          {"0x1F", 31},
        {"0X1f", 31},        {"$1F", 31},         {"$ff", 255},       {"0xFFFFFFFF", -1},
        {"$80000000", int(0x80000000u)},          {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},         {"2147483648", -99}, {"0x100000000", -99},
        {"0x", -99},         {"$", -99},          {"", -99},          {"abc", -99},
        {"1.5", -99},        {"12ab", -99},       {"0x1G", -99},      {"--1", -99},
        {"٣", -99},  // an Arabic-Indic digit is no decimal digit here
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseIniInteger(QString::fromUtf8(text), -99), expected) << text;
}

TEST(IniAccess, BooleansReadAsIntegers)
{
    // Booleans go through the integer reader: "yes" and the empty value are no integer and give
    // the passed default, while 0x10 is nonzero and reads true.
    auto d = IniDocument::parse(QByteArrayView("[A]\r\nt=2\r\nf=0\r\nw=yes\r\nh=0x10\r\ne=\r\n"));
    EXPECT_TRUE(d->readBool("A", "t", false));
    EXPECT_FALSE(d->readBool("A", "f", true));
    EXPECT_TRUE(d->readBool("A", "w", true));
    EXPECT_FALSE(d->readBool("A", "w", false));
    EXPECT_TRUE(d->readBool("A", "h", false));
    EXPECT_TRUE(d->readBool("A", "e", true));
    // A boolean is written as the integer 1, as the read back of f shows.
    d->writeBool("A", "f", true);
    d->writeInteger("A", "n", -12);
    EXPECT_EQ(d->readString("A", "f", {}), "1");
    EXPECT_EQ(d->readString("A", "n", {}), "-12");
}

}  // namespace
}  // namespace orv
