#pragma once

#include "infoblocks/CalculatorMath.h"

#include <QFrame>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace orv {

// The pop-up calculator: a display and a button for every operation, also
// worked from the keyboard. It starts from a value; Value() is what it
// shows, and `result` fires at each "=" and when it closes.
class CalculatorPopup final : public QFrame {
    Q_OBJECT
public:
    explicit CalculatorPopup(QWidget* parent = nullptr);

    void Start(double value);
    const CalculatorEngine& Engine() const { return engine_; }
    QLabel* Display() const { return display_; }

signals:
    void result(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Press(const std::function<void(CalculatorEngine&)>& action, bool equals = false);
    void Show();

    CalculatorEngine engine_;
    QLabel* display_;
};

// jceCalculator: a field holding one number, with a button that opens the
// pop-up calculator. Typing accepts digits, the decimal separator and a
// sign, and never more decimals than the set number of places.
class CalculatorBlock final : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorBlock(QWidget* parent = nullptr);

    // Rounding on or off and the number of places (below 0 counts as 0).
    void Configure(bool round, int places);
    double Value() const;
    void SetValue(double value);
    void OpenCalculator();

    QLineEdit* Edit() const { return edit_; }
    QToolButton* Button() const { return button_; }
    // Made when the calculator first opens: most sessions never open it.
    CalculatorPopup* Popup();

private:
    QString Format(double value) const;

    QLineEdit* edit_;
    QToolButton* button_;
    CalculatorPopup* popup_ = nullptr;
    bool round_ = false;
    int places_ = 2;
};

}  // namespace orv
