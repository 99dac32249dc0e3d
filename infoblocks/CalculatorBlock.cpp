/*
 * Shows one number in a line edit and lets a pop-up calculator replace it. CalculatorBlock reads
 * the number from the edit's text, mapping the locale separator to ".". OpenCalculator seeds the
 * popup's CalculatorEngine with that number and places the popup beside the field. The popup
 * drives the engine from its buttons and keys and redraws the display after each step. Its result
 * signal, sent at "=" and when it hides, goes to SetValue, which formats the number back into the
 * field to the configured places.
 */
#include "infoblocks/CalculatorBlock.h"

#include "shell/TranslatedTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace orv {

namespace {
// Only the first character of the locale's decimal point is used, both for typing and for display.
QChar Separator() { return QLocale().decimalPoint().at(0); }

// Answers only Acceptable or Invalid, never Intermediate. Text that IsCalculatorFieldText accepts,
// including an empty field or a lone sign, can stay in the edit; Value() reads such text as 0.
class CalculatorValidator final : public QValidator {
public:
    CalculatorValidator(int places, QObject* parent) : QValidator(parent), places_(places) {}
    State validate(QString& input, int&) const override
    {
        return IsCalculatorFieldText(input, Separator(), places_) ? Acceptable : Invalid;
    }

private:
    int places_;
};
}  // namespace

CalculatorPopup::CalculatorPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), display_(new QLabel(this))
{
    setObjectName(QStringLiteral("calculatorPopup"));
    auto* texts = new TranslatedTexts(this);
    texts->Set(this, TextRole::Name, QT_TR_NOOP("Calculator"));
    setFrameShape(QFrame::StyledPanel);
    display_->setObjectName(QStringLiteral("calculatorDisplay"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::StyledPanel);
    display_->setFrameShadow(QFrame::Sunken);
    texts->Set(display_, TextRole::Name, QT_TR_NOOP("Calculator display"));
    display_->setMinimumWidth(160);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    display_->setFont(big);

    using E = CalculatorEngine;
    const QString sep = QString(Separator());
    // One row per button: its label, its hint text for translation, the engine step it runs,
    // whether it is "=", and its grid cell. Row 4 leaves column 1 empty for the wide "0", and
    // column 4 of rows 3 and 4 holds the tall "=".
    const struct {
        QString text;
        const char* name;  // null: the text names the button
        std::function<void(E&)> action;
        bool equals;
        int row, column;
    } buttons[] = {
        {QStringLiteral("\u2190"), QT_TR_NOOP("Backspace"), [](E& e) { e.Backspace(); }, false, 0, 0},
        {QStringLiteral("C"), QT_TR_NOOP("Clear"), [](E& e) { e.Clear(); }, false, 0, 1},
        {QStringLiteral("\u221A"), QT_TR_NOOP("Square root"), [](E& e) { e.SquareRoot(); }, false, 0, 3},
        {QStringLiteral("1/x"), QT_TR_NOOP("Reciprocal"), [](E& e) { e.Reciprocal(); }, false, 0, 4},
        {QStringLiteral("7"), nullptr, [](E& e) { e.Digit(7); }, false, 1, 0},
        {QStringLiteral("8"), nullptr, [](E& e) { e.Digit(8); }, false, 1, 1},
        {QStringLiteral("9"), nullptr, [](E& e) { e.Digit(9); }, false, 1, 2},
        {QStringLiteral("/"), QT_TR_NOOP("Divide"), [](E& e) { e.Operator(CalcOp::Divide); }, false, 1, 3},
        {QStringLiteral("%"), QT_TR_NOOP("Percent"), [](E& e) { e.Percent(); }, false, 1, 4},
        {QStringLiteral("4"), nullptr, [](E& e) { e.Digit(4); }, false, 2, 0},
        {QStringLiteral("5"), nullptr, [](E& e) { e.Digit(5); }, false, 2, 1},
        {QStringLiteral("6"), nullptr, [](E& e) { e.Digit(6); }, false, 2, 2},
        {QStringLiteral("*"), QT_TR_NOOP("Multiply"), [](E& e) { e.Operator(CalcOp::Multiply); }, false, 2, 3},
        {QStringLiteral("\u00B1"), QT_TR_NOOP("Change sign"), [](E& e) { e.ChangeSign(); }, false, 2, 4},
        {QStringLiteral("1"), nullptr, [](E& e) { e.Digit(1); }, false, 3, 0},
        {QStringLiteral("2"), nullptr, [](E& e) { e.Digit(2); }, false, 3, 1},
        {QStringLiteral("3"), nullptr, [](E& e) { e.Digit(3); }, false, 3, 2},
        {QStringLiteral("-"), QT_TR_NOOP("Subtract"), [](E& e) { e.Operator(CalcOp::Subtract); }, false, 3, 3},
        {QStringLiteral("="), QT_TR_NOOP("Equals"), [](E& e) { e.Equals(); }, true, 3, 4},
        {QStringLiteral("0"), nullptr, [](E& e) { e.Digit(0); }, false, 4, 0},
        {sep, QT_TR_NOOP("Decimal point"), [](E& e) { e.Point(); }, false, 4, 2},
        {QStringLiteral("+"), QT_TR_NOOP("Add"), [](E& e) { e.Operator(CalcOp::Add); }, false, 4, 3},
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (const auto& b : buttons) {
        auto* button = new QToolButton(this);
        button->setText(b.text);
        // Digit buttons have no translated name, so their own label serves as accessible name and
        // tooltip.
        if (b.name)
            texts->Set(button, TextRole::Hint, b.name);
        else {
            button->setAccessibleName(b.text);
            button->setToolTip(b.text);
        }
        // Buttons never take focus, so key presses keep reaching the popup's keyPressEvent.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(30, 26);
        // The table is local to the constructor, so the step and flag are copied into the lambda
        // rather than referenced.
        const auto action = b.action;
        const bool equals = b.equals;
        connect(button, &QToolButton::clicked, this, [this, action, equals] { Press(action, equals); });
        // "0" spans two columns, "=" two rows, as on a desk calculator.
        grid->addWidget(button, b.row, b.column, b.text == QLatin1String("=") ? 2 : 1,
                        b.text == QLatin1String("0") ? 2 : 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(display_);
    layout->addLayout(grid);
}

void CalculatorPopup::Start(double value)
{
    engine_.Start(value);
    Show();
}

void CalculatorPopup::Show()
{
    // The engine keeps "." internally; the display swaps in the locale separator. The "Error" text
    // has no "." and is shown unchanged.
    QString text = engine_.Entry();
    text.replace(QLatin1Char('.'), Separator());
    display_->setText(text);
    display_->setAccessibleDescription(text);
}

// Every button and key goes through here, so the display always matches the engine. Only an "="
// that ends without an error hands the value out.
void CalculatorPopup::Press(const std::function<void(CalculatorEngine&)>& action, bool equals)
{
    action(engine_);
    Show();
    if (equals && !engine_.Error())
        emit result(engine_.Value());
}

void CalculatorPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter act as "=". Escape clears the engine here and does not close the popup.
        Press([](CalculatorEngine& e) { e.Equals(); }, true);
        return;
    case Qt::Key_Backspace:
        Press([](CalculatorEngine& e) { e.Backspace(); });
        return;
    case Qt::Key_Escape:
        Press([](CalculatorEngine& e) { e.Clear(); });
        return;
    default:
        break;
    }
    // Any other single character goes to the engine's keyboard map. A typed "=" reports the value
    // like the "=" button. Keys the engine refuses pass on to QFrame.
    const QString text = event->text();
    if (text.size() == 1) {
        const QChar key = text.at(0);
        if (engine_.Key(key, Separator())) {
            Show();
            if (key == u'=' && !engine_.Error())
                emit result(engine_.Value());
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

// Closing the popup, however it happens, writes back the value on display, even mid-entry, unless
// the engine is in error.
void CalculatorPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (!engine_.Error())
        emit result(engine_.Value());
}

CalculatorBlock::CalculatorBlock(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)),
      popup_(new CalculatorPopup(this))
{
    setObjectName(QStringLiteral("jceCalculator"));
    auto* texts = new TranslatedTexts(this);
    const char* tip = QT_TR_NOOP("Calculator: type a number, or open the calculator with the button");
    texts->Set(this, TextRole::Name, QT_TR_NOOP("Calculator"));
    texts->Set(this, TextRole::Tooltip, tip);
    edit_->setObjectName(QStringLiteral("edtCalculator"));
    texts->Set(edit_, TextRole::Name, QT_TR_NOOP("Calculator value"));
    texts->Set(edit_, TextRole::Tooltip, tip);
    edit_->setAlignment(Qt::AlignRight);
    edit_->setFocusPolicy(Qt::ClickFocus);
    edit_->setText(QStringLiteral("0"));
    button_->setObjectName(QStringLiteral("btnCalculator"));
    button_->setText(QStringLiteral("="));
    texts->Set(button_, TextRole::Hint, QT_TR_NOOP("Open the calculator"));
    button_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    Configure(false, 2);
    connect(button_, &QToolButton::clicked, this, &CalculatorBlock::OpenCalculator);
    connect(popup_, &CalculatorPopup::result, this, &CalculatorBlock::SetValue);
}

// The value is read before places_ and the validator change, so that SetValue can reformat it
// under the new settings. The old validator is deleted before its replacement is set.
void CalculatorBlock::Configure(bool round, int places)
{
    const double value = Value();
    round_ = round;
    places_ = qMax(0, places);
    delete edit_->validator();
    edit_->setValidator(new CalculatorValidator(places_, edit_));
    SetValue(value);
}

double CalculatorBlock::Value() const
{
    // Text that does not parse, such as "" or "-", counts as 0.
    QString text = edit_->text();
    text.replace(Separator(), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

// With rounding, trailing zeros stay: 2.5 at 2 places gives "2.50". Without rounding, up to 15
// significant digits are kept, then cut to the places. For example, 1/3 first gives
// "0.333333333333333", is then rounded to "0.33", and 2.5 stays "2.5".
QString CalculatorBlock::Format(double value) const
{
    const double shown = round_ ? RoundCalcValue(value, places_) : value;
    QString text = round_ ? QString::number(shown, 'f', places_) : QString::number(shown, 'g', 15);
    // Without rounding the field still keeps to its number of decimals.
    if (!round_ && text.contains(QLatin1Char('e')))
        text = QString::number(shown, 'f', places_);
    if (!round_ && text.contains(QLatin1Char('.')) &&
        text.size() - text.indexOf(QLatin1Char('.')) - 1 > places_)
        text = QString::number(RoundCalcValue(shown, places_), 'f', places_);
    if (text.contains(QLatin1Char('.')))
        while (text.endsWith(QLatin1Char('0')) && !round_)
            text.chop(1);
    // Covers text whose decimals were all chopped, such as "3.00" becoming "3." and then "3".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), Separator());
}

void CalculatorBlock::SetValue(double value) { edit_->setText(Format(value)); }

void CalculatorBlock::OpenCalculator()
{
    // The popup is seeded from the field and sized before placing, so its width and height are
    // final for the checks below. Its right edge lines up with the field's.
    popup_->Start(Value());
    popup_->adjustSize();
    // Below the field, or above it when the bar stands at the bottom edge.
    QPoint place = mapToGlobal(QPoint(width() - popup_->width(), height()));
    if (const QScreen* screen = this->screen()) {
        // The whole screen geometry is used, not just its available area. The x position is
        // clamped so the popup stays within the screen horizontally.
        const QRect area = screen->geometry();
        if (place.y() + popup_->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        place.setX(qBound(area.left(), place.x(), area.right() - popup_->width()));
    }
    popup_->move(place);
    popup_->show();
}

}  // namespace orv
