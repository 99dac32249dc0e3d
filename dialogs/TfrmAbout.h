#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QLabel;
class QPushButton;

namespace orv {

// The About box: the logo, the version and what the program is built with.
// A click on the logo (or F1) opens the manual: there is no web page of the
// program to open instead.
class TfrmAbout final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 332;
    static constexpr int kHeight = 248;
    static constexpr int kLogoHeight = 63;

    // logoFile: the logo as a JPEG file; a missing or damaged one leaves the
    // logo's place empty.
    TfrmAbout(const QString& logoFile, std::function<void()> showManual, QWidget* parent = nullptr);

    const QImage& Logo() const { return logo_; }

    QLabel* imgLogo;
    QLabel* lblV;
    QLabel* lblVersion;
    QLabel* lblCredits;
    QPushButton* btnOK;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();

    QImage logo_;
    std::function<void()> showManual_;
};

}  // namespace orv
