// The info blocks' rules that need no screen: calculator arithmetic and
// rounding, the field's key rule, the uptime and host texts, autoappend and
// the command-history file.
#include "infoblocks/CalculatorMath.h"
#include "infoblocks/InfoBlockTexts.h"
#include "platform/HostInfo.h"
#include "platform/TimeFormat.h"
#include "store/CommandHistory.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// gtest calls this overload found by argument lookup, so failing QString comparisons print the
// text in quotes instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orv {
namespace {

TEST(CalculatorRounding, HalvesGoAwayFromZeroAtTheGivenPlaces)
{
    // 1.005 is stored in binary slightly below 1.005, yet it must round up to 1.01; negative
    // places act as 0, so 2.345 at -3 gives 2.
    const struct {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {2.345, 2, 2.35},   {-2.345, 2, -2.35}, {1.005, 2, 1.01},  {0.004, 2, 0.0},
        {-0.004, 2, 0.0},   {2.5, 0, 3.0},      {-2.5, 0, -3.0},   {2.4999, 0, 2.0},
        {1.23456, 4, 1.2346}, {7.0, 2, 7.0},    {2.345, -3, 2.0},  // below 0 places: 0
        {1e300, 5, 1e300},  {123.456, 400, 123.456},                 // nothing left to round
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so each expected value only has to be
    // the nearest double.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundCalcValue(c.value, c.places), c.rounded)
            << c.value << " at " << c.places;
}

TEST(CalculatorPercent, DependsOnTheOperationPending)
{
    // With + or − pending, % takes that share of the first operand: 10 % of 200 is 20.
    EXPECT_DOUBLE_EQ(PercentOperand(CalcOp::Add, 200, 10), 20);
    EXPECT_DOUBLE_EQ(PercentOperand(CalcOp::Subtract, 200, 10), 20);
    // With × or ÷ pending, the percentage is only scaled: 10 / 100 = 0.1, whatever the first
    // operand.
    EXPECT_DOUBLE_EQ(PercentOperand(CalcOp::Multiply, 200, 10), 0.1);
    EXPECT_DOUBLE_EQ(PercentOperand(CalcOp::Divide, 200, 10), 0.1);
    EXPECT_DOUBLE_EQ(PercentOperand(CalcOp::None, 0, 50), 0.5);
}

// Keys typed into the pop-up calculator, and what it shows afterwards.
TEST(CalculatorEngine, KeySequences)
{
    // start seeds the engine as the field's value; keys are fed one character at a time and shown
    // is Entry() afterwards.
    const struct {
        double start;
        const char* keys;
        const char* shown;
    } cases[] = {
        {0, "12+30=", "42"},
        {0, "200+10%=", "220"},    // + then %: 10 % of 200
        {0, "200-10%=", "180"},
        {0, "50*10%=", "5"},       // × then %: 10 / 100
        {0, "50/10%=", "500"},
        {0, "2+3*4=", "20"},       // operations chain left to right
        {0, "9-+2=", "11"},        // a second operator replaces the first
        {0, "16q", "4"},
        {0, "4r", "0.25"},
        {0, "0r", "Error"},
        {0, "1/0=", "Error"},
        {0, "1/0=c5", "5"},        // clear leaves the error
        {0, "5_", "-5"},
        {0, "5_+8=", "3"},
        {0, "1.5*2=", "3"},
        {0, "1,5", "1.5"},         // the locale's separator (here ",") too
        {0, "1..5", "1.5"},
        {12.5, "*2=", "25"},       // starts from the field's value
        {12.5, "3", "3"},          // a digit starts a new number
        {0, "123", "123"},
        {0, "Q", "0"},             // letters in either case
        {0, "9Q", "3"},
    };
    // A fresh engine per case, with ',' passed as the locale's separator; every listed key must be
    // accepted.
    for (const auto& c : cases) {
        CalculatorEngine engine(c.start);
        for (const char* k = c.keys; *k; ++k)
            EXPECT_TRUE(engine.Key(QLatin1Char(*k), QLatin1Char(','))) << c.keys;
        EXPECT_EQ(engine.Entry(), QString::fromLatin1(c.shown)) << c.keys;
    }
    CalculatorEngine engine;
    // An unknown key is refused with false, and the following digits still go in.
    EXPECT_FALSE(engine.Key(QLatin1Char('x')));
    for (const char* k = "123"; *k; ++k)
        engine.Key(QLatin1Char(*k));
    // Backspace drops the last digit, 123 to 12; once the entry is empty it shows "0" rather than
    // "".
    engine.Backspace();
    EXPECT_EQ(engine.Entry(), "12");
    engine.Backspace();
    engine.Backspace();
    EXPECT_EQ(engine.Entry(), "0");
}

TEST(CalculatorField, AcceptsANumberWithAtMostThePlacesAfterTheSeparator)
{
    // The separator given is ',', so '.' is refused; a lone sign and an empty text are accepted as
    // partial input, and negative places count as 0.
    const struct {
        const char* text;
        int places;
        bool accepted;
    } cases[] = {
        {"", 2, true},       {"-", 2, true},     {"+3", 2, true},   {"12,34", 2, true},
        {"12,345", 2, false}, {"12,", 0, true},  {"12,3", 0, false}, {"1,2,3", 5, false},
        {"12.3", 2, false},  {"1-2", 2, false},  {"a", 2, false},   {"--1", 2, false},
        {",5", 2, true},     {"1,23", -1, false},  // below 0 places: 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCalculatorFieldText(QString::fromLatin1(c.text), QLatin1Char(','), c.places),
                  c.accepted)
            << c.text << " at " << c.places;
}

TEST(UptimeText, ShowsTheHoursWithinTheDayPastAnyWrap)
{
    const QLocale c(QLocale::C);
    // The C locale's long time format, with any zone part removed, is 24-hour with seconds.
    EXPECT_EQ(platform::LongTimeFormatWithoutZone(c), "HH:mm:ss");
    EXPECT_EQ(platform::LongTimeFormatWithoutZone(QLocale(QLocale::English, QLocale::UnitedStates)), "h:mm:ss AP");
    // One hour in milliseconds.
    const qint64 hour = 3600000;
    const struct {
        QString prefix;
        qint64 ms;
        QString text;
    } cases[] = {
        {"", 0, " 00:00:00"},
        {"Up:", 26 * hour, "Up: 02:00:00"},                      // whole days dropped
        {"Up:", 5 * hour + 7 * 60000 + 9999, "Up: 05:07:09"},
        // 2^32 ms, where a 32-bit millisecond count wraps, and beyond:
        {"Up:", 4294967296LL, "Up: 17:02:47"},
        {"Up:", 4294967296LL + 2 * hour, "Up: 19:02:47"},
        {"Up:", 400LL * 24 * hour + 23 * hour, "Up: 23:00:00"},
        {"Up:", -5, "Up: 00:00:00"},
    };
    // UptimeText joins prefix and time with one space, so an empty prefix leaves a leading space;
    // negative times show as zero.
    for (const auto& t : cases)
        EXPECT_EQ(UptimeText(t.prefix, t.ms, c), t.text) << t.ms;
    // The United States locale gives the 12-hour form, so 13 hours reads 1:00:00 PM.
    EXPECT_EQ(UptimeText("Up:", 13 * hour, QLocale(QLocale::English, QLocale::UnitedStates)),
              "Up: 1:00:00 PM");
}

TEST(HostText, NamesAndAddressFollowTheSwitches)
{
    const struct {
        bool host, user, address;
        QString text;
    } cases[] = {
        {false, false, false, ""},
        {true, false, false, "vm"},
        {false, true, false, "ann"},
        {true, true, false, "ann@vm"},
        {true, true, true, "ann@vm [192.0.2.7]"},
        {false, false, true, " [192.0.2.7]"},
        {true, false, true, "vm [192.0.2.7]"},
    };
    // The user name comes before '@' and the host, and the address goes in brackets after a space,
    // even when nothing precedes it.
    for (const auto& c : cases)
        EXPECT_EQ(HostText({c.host, c.user, c.address, "vm", "ann", "192.0.2.7"}), c.text);
    // An empty address still leaves its brackets.
    EXPECT_EQ(HostText({true, false, true, "vm", "ann", ""}), "vm []");
}

TEST(HostAddress, LoopbackIsNeverTheAnswer)
{
    using platform::OutwardIPv4;
    const platform::IPv4 loop = 0x7F000101, lan = 0xC0A80105, other = 0x0A000001;
    // Loopback entries are skipped and the first list is searched before the second.
    EXPECT_EQ(OutwardIPv4({loop, lan, other}, {other}), "192.168.1.5");
    EXPECT_EQ(OutwardIPv4({loop}, {0x7F000001, other}), "10.0.0.1");
    // When only loopback addresses are known, the answer is empty.
    EXPECT_EQ(OutwardIPv4({}, {0x7F000001}), "");
    EXPECT_EQ(OutwardIPv4({}, {}), "");
    // A real lookup on the machine running the test; whatever it returns, it must not be a
    // loopback address.
    const QString own = platform::LookUpOutwardIPv4(platform::ComputerName());
    EXPECT_FALSE(own.startsWith("127.")) << own.toStdString();
}

TEST(AutoAppend, TheFirstEntryFromTheTopThatBeginsWithTheCandidate)
{
    const QStringList entries = {"notepad", "netstat", "Nano", "ls -l"};
    // Prefixes compare without regard to case: "NA" matches "Nano", and the first entry from the
    // top wins when several match.
    EXPECT_EQ(AutoAppendMatch(entries, "n"), 0);
    EXPECT_EQ(AutoAppendMatch(entries, "ne"), 1);
    EXPECT_EQ(AutoAppendMatch(entries, "NA"), 2);
    EXPECT_EQ(AutoAppendMatch(entries, "ls "), 3);
    EXPECT_EQ(AutoAppendMatch(entries, "x"), std::nullopt);
    // An empty candidate matches nothing, even though every entry begins with it.
    EXPECT_EQ(AutoAppendMatch(entries, ""), std::nullopt);
    EXPECT_EQ(AutoAppendMatch({}, "n"), std::nullopt);
}

class CommandHistoryFile : public ::testing::Test {
protected:
    // "<missing>" stands for an absent file, so tests can tell an empty file from none.
    QByteArray Contents() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Put(const QByteArray& bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
    // Built from dir, which is declared first and so exists by now.
    QString path = dir.filePath("orv_elist_ann.dat");
};

TEST_F(CommandHistoryFile, RunAndLoadKeepTheNewestEntries)
{
    const struct {
        const char* name;
        QByteArray before;  // "<missing>": no file
        int size;
        QString command;
        QByteArray after;
    } cases[] = {
        {"size 3 with a, b, c then d", "a\r\nb\r\nc\r\n", 3, "d", "b\r\nc\r\nd\r\n"},
        {"size 0 keeps nothing", "a\r\nb\r\n", 0, "d", ""},
        {"CLHistory absent keeps 5", "1\r\n2\r\n3\r\n4\r\n5\r\n", 5, "6", "2\r\n3\r\n4\r\n5\r\n6\r\n"},
        {"missing file", "<missing>", 5, "xterm", "xterm\r\n"},
        {"duplicates and empty commands stay", "ls\r\n", 5, "ls", "ls\r\nls\r\n"},
        {"an empty command is an empty line", "ls\r\n", 5, "", "ls\r\n\r\n"},
        {"stored as typed", "", 5, "  echo 'a  b'  ", "  echo 'a  b'  \r\n"},
        {"lone CR and LF end lines too", "a\rb\nc", 5, "d", "a\r\nb\r\nc\r\nd\r\n"},
        {"pasted line breaks cannot add entries", "", 5, "rm x\r\ny", "rm x  y\r\n"},
        {"negative size keeps nothing", "a\r\n", -2, "b", ""},
    };
    // Each case starts from scratch: the file is removed, then rewritten unless before is
    // "<missing>".
    for (const auto& c : cases) {
        QFile::remove(path);
        if (c.before != "<missing>")
            Put(c.before);
        // Appending adds the command as a new last line; loading with size then trims the file to
        // its newest size lines, so a, b, c plus d at size 3 leaves b, c, d.
        AppendCommandHistory(path, c.command);
        const QStringList loaded = LoadCommandHistory(path, c.size);
        EXPECT_EQ(Contents(), c.after) << c.name;
        // The formatted loaded list must equal the file byte for byte, so load and file agree on
        // CRLF line ends and on trimming.
        EXPECT_EQ(FormatCommandHistory(loaded), c.after) << c.name;
    }
}

TEST_F(CommandHistoryFile, AMissingFileIsCreatedEmptyAndOwnerOnly)
{
    // Loading a missing file creates it empty, with read and write for the owner only.
    EXPECT_TRUE(LoadCommandHistory(path, 5).isEmpty());
    EXPECT_EQ(Contents(), "");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CommandHistoryFile, AFileThatCannotBeWrittenIsReported)
{
    // A folder where the file should be: neither readable as text nor
    // replaceable, whoever runs the test.
    ASSERT_TRUE(QDir().mkdir(path));
    // A directory at the path makes both appending and loading throw OrvError.
    EXPECT_THROW(AppendCommandHistory(path, "ls"), OrvError);
    EXPECT_THROW(LoadCommandHistory(path, 5), OrvError);
}

}  // namespace
}  // namespace orv
