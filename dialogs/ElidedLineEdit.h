#pragma once

#include <QLineEdit>

namespace orv {

// A line edit for paths: while it has no focus a long value shows elided
// in the middle ("/home/…/file.exe"), with the whole value as its tooltip
// and accessible description; with the focus it shows and edits the whole.
// value() is always the whole text; valueChanged comes for every change,
// by the user or by setValue.
class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);

    const QString& value() const { return value_; }
    void setValue(const QString& value);

signals:
    void valueChanged(const QString& value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowValue();
    void TextEdited(const QString& text);

    QString value_;
};

}  // namespace orv
