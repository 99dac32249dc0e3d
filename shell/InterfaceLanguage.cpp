#include "shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace orv {

namespace {
Language active = Language::English;
std::unique_ptr<QTranslator> translator;
}  // namespace

Language ActiveLanguage() { return active; }

QString LanguageCode(Language language)
{
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

void SetActiveLanguage(Language language)
{
    if (language == active)
        return;
    active = language;
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/orvane_") + LanguageCode(language) + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(translator.get());
    // Installing posts the change to every window; delivered now, a caller
    // that shows a menu or a dialog next shows it in the new language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace orv
