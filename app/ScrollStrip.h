#pragma once

#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace orv {

// tbScroll: a horizontal strip that scrolls its content (the group and
// shortcut toolbars) when it is wider than the strip. An arrow button stands
// at each end where content is cut off; pressing one scrolls by 16 pixels and
// repeats while it is held. The info-block toolbar stays at the right end.
class ScrollStrip final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 33;
    static constexpr int kStep = 16;
    // One notch of a mouse wheel over the strip scrolls this far.
    static constexpr int kWheelStep = 3 * kStep;

    explicit ScrollStrip(QWidget* parent = nullptr);

    // The row that holds tbOrv and tbShortCuts, left to right.
    QHBoxLayout* ContentLayout() const { return contentLayout_; }
    // The row at the right end that holds the info blocks.
    QHBoxLayout* TrailingLayout() const { return trailingLayout_; }

    int Offset() const { return offset_; }
    int MaxOffset() const;
    void ScrollBy(int pixels);
    QToolButton* LeftArrow() const { return left_; }
    QToolButton* RightArrow() const { return right_; }
    // Places content and arrows again after the content or the strip changed.
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ViewportWidth() const;
    void WatchWheel(QObject* widget);

    QWidget* viewport_;
    QWidget* content_;
    QWidget* trailing_;
    QHBoxLayout* contentLayout_;
    QHBoxLayout* trailingLayout_;
    QToolButton* left_;
    QToolButton* right_;
    int offset_ = 0;
    int wheelRest_ = 0;  // eighths of a degree short of a whole notch
};

}  // namespace orv
