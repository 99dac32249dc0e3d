/*
 * Holds the calculator's number logic, separate from any widget. It covers rounding for the field,
 * the "%" operand, the check on field text and CalculatorEngine's key-by-key state. The engine
 * state is the entry text, an accumulator, one pending operator, a fresh flag and an error flag.
 * Any step that produces a non-finite number sets the error flag. After that every step is ignored
 * until Clear or Start.
 */
#include "infoblocks/CalculatorMath.h"

#include <cmath>

namespace orv {

double RoundCalcValue(double value, int places)
{
    const double scale = std::pow(10.0, std::max(0, places));
    // When places is large enough that the scale or the product overflows, the finite check
    // returns the value unchanged. Example: -2.345 at 2 places gives -234.5 - 0.50000001, which
    // truncates to -235 and divides back to -2.35.
    const double scaled = value * scale;
    // Past 2^52 a double holds no fraction to round away.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    return std::trunc(scaled + std::copysign(0.50000001, value)) / scale;
}

double PercentOperand(CalcOp op, double first, double second)
{
    switch (op) {
    case CalcOp::Add:
    // Example: 200 + 10 % gives 20, and "=" then gives 220. Percent leaves the pending operator in
    // place, so that "=" completes the addition.
    case CalcOp::Subtract: return first * second / 100.0;
    case CalcOp::Multiply:
    case CalcOp::Divide:
    case CalcOp::None: break;
    }
    return second / 100.0;
}

bool IsCalculatorFieldText(const QString& text, QChar separator, int places)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool seenSeparator = false;
    int decimals = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // The separator is tested before digits, so a second separator falls to the final branch
        // and refuses the text. An empty text or a lone sign passes with 0 decimals.
        if (c == separator && !seenSeparator)
            seenSeparator = true;
        else if (c >= u'0' && c <= u'9')
            decimals += seenSeparator ? 1 : 0;
        else
            return false;
    }
    return decimals <= std::max(0, places);
}

void CalculatorEngine::Start(double value)
{
    Clear();
    SetResult(value);
}

void CalculatorEngine::SetResult(double value)
{
    if (!std::isfinite(value)) {
        error_ = true;
        return;
    }
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows "0.3". A negative zero is
    // shown as "0". The entry becomes fresh, so the next digit starts a new number.
    entry_ = QString::number(value, 'g', 15);
    if (entry_ == QLatin1String("-0"))
        entry_ = QStringLiteral("0");
    fresh_ = true;
}

double CalculatorEngine::Value() const { return error_ ? 0 : entry_.toDouble(); }

void CalculatorEngine::Digit(int digit)
{
    if (error_)
        return;
    const QChar c = QChar(u'0' + digit);
    // "-0" can arise when Backspace shortens "-0.", and the digit then keeps the sign. Entries
    // stop growing at 20 characters.
    if (fresh_ || entry_ == QLatin1String("0"))
        entry_ = c;
    else if (entry_ == QLatin1String("-0"))
        entry_ = QLatin1Char('-') + c;
    else if (entry_.size() < 20)
        entry_ += c;
    fresh_ = false;
}

void CalculatorEngine::Point()
{
    if (error_)
        return;
    // A fresh entry becomes "0.", so typing "." then "5" gives "0.5".
    if (fresh_) {
        entry_ = QStringLiteral("0.");
        fresh_ = false;
    } else if (!entry_.contains(u'.')) {
        entry_ += u'.';
    }
}

void CalculatorEngine::ChangeSign()
{
    if (error_ || entry_ == QLatin1String("0"))
        return;
    entry_ = entry_.startsWith(u'-') ? entry_.mid(1) : QLatin1Char('-') + entry_;
}

void CalculatorEngine::Operator(CalcOp op)
{
    if (error_)
        return;
    // Operations chain left to right; an operator typed right after another
    // only replaces it.
    if (pending_ != CalcOp::None && !fresh_)
        Equals();
    if (error_)
        return;
    accumulator_ = Value();
    pending_ = op;
    fresh_ = true;
}

void CalculatorEngine::Equals()
{
    if (error_ || pending_ == CalcOp::None)
        return;
    const double second = Value();
    double result = 0;
    switch (pending_) {
    case CalcOp::Add: result = accumulator_ + second; break;
    case CalcOp::Subtract: result = accumulator_ - second; break;
    case CalcOp::Multiply: result = accumulator_ * second; break;
    // Division by zero, and any overflow to infinity, reach SetResult as non-finite values and set
    // the error flag. The pending operator is cleared first, so a repeated "=" does nothing.
    case CalcOp::Divide: result = second == 0 ? NAN : accumulator_ / second; break;
    case CalcOp::None: break;
    }
    pending_ = CalcOp::None;
    SetResult(result);
}

void CalculatorEngine::SquareRoot()
{
    if (!error_)
        SetResult(Value() < 0 ? NAN : std::sqrt(Value()));
}

void CalculatorEngine::Percent()
{
    if (!error_)
        SetResult(PercentOperand(pending_, accumulator_, Value()));
}

void CalculatorEngine::Reciprocal()
{
    if (!error_)
        SetResult(Value() == 0 ? NAN : 1.0 / Value());
}

void CalculatorEngine::Backspace()
{
    // A computed or started value cannot be edited digit by digit. Removing the last digit, or
    // leaving only "-", gives "0".
    if (error_ || fresh_)
        return;
    entry_.chop(1);
    if (entry_.isEmpty() || entry_ == QLatin1String("-"))
        entry_ = QStringLiteral("0");
}

void CalculatorEngine::Clear()
{
    entry_ = QStringLiteral("0");
    accumulator_ = 0;
    pending_ = CalcOp::None;
    fresh_ = true;
    error_ = false;
}

bool CalculatorEngine::Key(QChar key, QChar separator)
{
    // Lowercasing lets "Q", "R" and "C" work too. "-" subtracts; "_" changes the sign. Both "."
    // and the locale separator enter the point.
    const QChar c = key.toLower();
    if (c >= u'0' && c <= u'9')
        Digit(c.unicode() - u'0');
    else if (c == u'.' || c == separator)
        Point();
    else if (c == u'_')
        ChangeSign();
    else if (c == u'/')
        Operator(CalcOp::Divide);
    else if (c == u'*')
        Operator(CalcOp::Multiply);
    else if (c == u'-')
        Operator(CalcOp::Subtract);
    else if (c == u'+')
        Operator(CalcOp::Add);
    else if (c == u'q')
        SquareRoot();
    else if (c == u'%')
        Percent();
    else if (c == u'r')
        Reciprocal();
    else if (c == u'=')
        Equals();
    else if (c == u'c')
        Clear();
    else
        return false;
    return true;
}

}  // namespace orv
