#pragma once

#include "shell/InterfaceLanguage.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv::test {

// Switches the program's interface language within one test; the tests
// after it start in English whatever this one does.
class LanguageScope {
public:
    LanguageScope() = default;
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
    ~LanguageScope() { SetActiveLanguage(Language::English); }

    void Switch(Language language) { SetActiveLanguage(language); }
};

// A text of a window in both languages; a text without a translation has
// its English text in both columns.
template <typename Window>
struct TranslatedText {
    const char* what;
    std::function<QString(const Window&)> text;
    const char* english;
    const char* russian;
};

template <typename Window>
void ExpectTexts(const Window& window, const std::vector<TranslatedText<Window>>& rows,
                 Language language)
{
    for (const TranslatedText<Window>& row : rows)
        EXPECT_EQ(row.text(window).toStdString(),
                  language == Language::Russian ? row.russian : row.english)
            << row.what << " in " << LanguageCode(language).toStdString();
}

}  // namespace orv::test
