#pragma once

#include <QList>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QHBoxLayout;
class QMenu;

namespace orv {

// One button of tbOrv or tbShortCuts: an image-only flat button carrying the
// number of its group or shortcut in Tag. A separator-style button is a
// narrow gap with no image that ignores clicks.
class BarButton final : public QToolButton {
    Q_OBJECT
public:
    enum class Style { Normal, Separator };

    BarButton(Style style, int tag, QWidget* parent = nullptr);

    Style ButtonStyle() const { return style_; }
    bool IsSeparator() const { return style_ == Style::Separator; }
    int Tag() const { return tag_; }
    // The hint text as built (a FILE shortcut's is name, CR LF, path).
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint, bool showHints);
    void ShowHint(bool show);
    // What a screen reader says of the button, whether hints show or not.
    void SetAccessibleTexts(const QString& name, const QString& description);
    int ImageIndex() const { return imageIndex_; }
    void SetImage(int index, const QIcon& image);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    int tag_;
    QString hint_;
    int imageIndex_ = -1;
};

// A row of bar buttons (tbOrv, tbShortCuts): flat, transparent, exactly as
// wide as its visible buttons. Rebuilt from scratch, never patched.
class BarToolBar final : public QWidget {
    Q_OBJECT
public:
    explicit BarToolBar(const QString& objectName, QWidget* parent = nullptr);

    // Removes every button. Buttons go away once control returns to the event
    // loop, so a rebuild started from a button's own handler is safe.
    void ClearButtons();
    BarButton* AddButton(BarButton::Style style, int tag);
    const QList<BarButton*>& Buttons() const { return buttons_; }
    // Tags of the buttons a user can see, in their order on the bar.
    QList<int> VisibleTags() const;
    // Shows the button of tag as current (pressed), every other as not.
    void SetCurrentTag(int tag);

    bool ShowHints() const { return showHints_; }
    void SetShowHints(bool show);
    // The popup menu every button of this toolbar shows on a right click
    // (pmShortcut on tbShortCuts); none leaves the click to the window.
    void SetButtonMenu(QMenu* menu) { buttonMenu_ = menu; }
    QMenu* ButtonMenu() const { return buttonMenu_; }

signals:
    void buttonClicked(orv::BarButton* button);
    void buttonMouseDown(orv::BarButton* button, Qt::MouseButton mouseButton);

private:
    QHBoxLayout* layout_;
    QList<BarButton*> buttons_;
    bool showHints_ = true;
    QMenu* buttonMenu_ = nullptr;
};

}  // namespace orv
