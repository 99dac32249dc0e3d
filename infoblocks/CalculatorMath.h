#pragma once

#include <QChar>
#include <QString>

namespace orv {

// The calculator's value rounded to `places` decimals, halves away from
// zero: value × 10^places, plus 0.50000001 with the value's sign, truncated,
// divided back (the small excess carries 1.005 to 1.01 although its double is
// a little below). Fewer than 0 places count as 0; a value too large to carry
// a further decimal at that scale is left as it is.
double RoundCalcValue(double value, int places);

enum class CalcOp { None, Add, Subtract, Multiply, Divide };

// The second operand that "%" makes: after × or ÷ the second number as a
// percentage (divided by 100); after + or − that percentage of the first
// number; with no operation pending, the number divided by 100.
double PercentOperand(CalcOp op, double first, double second);

// Whether the number field may hold text: an optional leading sign, digits,
// at most one decimal separator and at most `places` digits after it.
bool IsCalculatorFieldText(const QString& text, QChar separator, int places);

// The pop-up calculator's arithmetic, driven key by key. The entry is kept
// as typed, with "." as the decimal point.
class CalculatorEngine {
public:
    explicit CalculatorEngine(double start = 0) { Start(start); }

    void Start(double value);
    void Digit(int digit);
    void Point();
    void ChangeSign();
    void Operator(CalcOp op);
    void Equals();
    void SquareRoot();
    void Percent();
    void Reciprocal();
    void Backspace();
    void Clear();
    // The keyboard keys: digits, "_" sign, "." or `separator`, "/", "*", "-",
    // "+", "Q" root, "%", "R" reciprocal, "=" equals, "C" clear; letters in
    // either case. False for any other character.
    bool Key(QChar key, QChar separator = QLatin1Char('.'));

    QString Entry() const { return error_ ? QStringLiteral("Error") : entry_; }
    double Value() const;
    bool Error() const { return error_; }
    CalcOp Pending() const { return pending_; }

private:
    void SetResult(double value);

    QString entry_;
    double accumulator_ = 0;
    CalcOp pending_ = CalcOp::None;
    bool fresh_ = true;  // the next digit starts a new number
    bool error_ = false;
};

}  // namespace orv
