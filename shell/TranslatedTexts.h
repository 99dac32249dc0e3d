#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace orv {

// What a translated text is to its control.
enum class TextRole {
    Caption,      // a label's, button's or menu item's text, a box's title, a
                  // page's heading (its window title)
    Hint,         // the tooltip, which is also the accessible name: the
                  // controls with a hint often show only a glyph
    Tooltip,      // the tooltip alone
    Name,         // the accessible name
    Description,  // the accessible description
    Items,        // the comma-separated captions of a box's buttons
};

// The texts of a window (or of a part of one) that follow the interface
// language: each is set when it is given and again at every language change
// of the owner. A source is a string literal marked for lupdate
// (QT_TR_NOOP) in the owner's class, whose name is the translation context;
// a text without a translation keeps its source.
class TranslatedTexts final : public QObject {
public:
    explicit TranslatedTexts(QWidget* owner);

    // Gives control's role the translation of source, in place of what an
    // earlier call gave that role.
    template <typename Control>
    Control* Set(Control* control, TextRole role, const char* source)
    {
        SetText(control, role, source);
        return control;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Text {
        QPointer<QObject> control;
        TextRole role;
        const char* source;
    };
    void SetText(QObject* control, TextRole role, const char* source);
    void Apply(const Text& text) const;

    QWidget* owner_;
    std::vector<Text> texts_;
};

}  // namespace orv
