/*
 * Checks MailAddress, which builds a mailto address from recipient, subject, body, copy and blind
 * copy. As the cases show, the four query fields always appear in the order subject, Body, cc,
 * bcc, even when empty. Subject and body are percent-encoded as UTF-8, with "%20" for a space and
 * '&', '=', '#', '?', '@', '+', '%' and line breaks encoded. In the recipient only '?' and '=' are
 * encoded, and commas in recipient and copy lists stay as they are.
 */
#include "launch/LaunchText.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

struct MailCase {
    const char* name;
    QString to, subject, body, copy, blindCopy;
    QString expected;
};

// Gives the test framework the case's name instead of a dump of the struct's bytes.
void PrintTo(const MailCase& mailCase, std::ostream* out)
{
    *out << mailCase.name;
}

class MailAddressCases : public ::testing::TestWithParam<MailCase> {};

// Each value is one header field of the address: whatever it holds must come
// back from the mail program as that field, never as a new field.
TEST_P(MailAddressCases, KeepsEveryValueInItsOwnField)
{
    const MailCase& c = GetParam();
    EXPECT_EQ(MailAddress(c.to, c.subject, c.body, c.copy, c.blindCopy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailAddressCases,
    ::testing::Values(
        MailCase{"AllEmpty", "", "", "", "", "", "mailto:?subject=&Body=&cc=&bcc="},
        MailCase{"SpacesAsPercent20", "a@b.org", "two words", "", "", "",
                 "mailto:a@b.org?subject=two%20words&Body=&cc=&bcc="},
        MailCase{"AmpersandInSubject", "a@b.org", "A & B", "rest", "", "",
                 "mailto:a@b.org?subject=A%20%26%20B&Body=rest&cc=&bcc="},
        MailCase{"HashInBodyKeepsTheCopies", "a@b.org", "", "issue #5", "c@d.org", "e@f.org",
                 "mailto:a@b.org?subject=&Body=issue%20%235&cc=c@d.org&bcc=e@f.org"},
        MailCase{"CraftedFieldStaysInTheSubject", "a@b.org", "hi&bcc=evil@x.org", "", "", "",
                 "mailto:a@b.org?subject=hi%26bcc%3Devil%40x.org&Body=&cc=&bcc="},
        MailCase{"QueryInRecipient", "a@b.org?cc=evil@x.org", "", "", "", "",
                 "mailto:a@b.org%3Fcc%3Devil@x.org?subject=&Body=&cc=&bcc="},
        MailCase{"NonAsciiAsUtf8", "a@b.org", QString::fromUtf8("Привет"), QString::fromUtf8("é€"), "", "",
                 "mailto:a@b.org?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&Body=%C3%A9%E2%82%AC&cc=&bcc="},
        MailCase{"PercentAndPlusLiteral", "a@b.org", "100% + 1", "line1\r\nline2", "", "",
                 "mailto:a@b.org?subject=100%25%20%2B%201&Body=line1%0D%0Aline2&cc=&bcc="},
        MailCase{"SeveralRecipients", "a@b.org,c@d.org", "", "", "x@y.org,z@w.org", "",
                 "mailto:a@b.org,c@d.org?subject=&Body=&cc=x@y.org,z@w.org&bcc="}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orv::test
