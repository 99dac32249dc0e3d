/*
 * Builds the bar's rows of buttons. BarToolBar keeps its BarButtons in a fixed-size horizontal
 * layout and re-emits each button's click and mouse-down with the button attached. If a button
 * menu was set before a button was added, that button pops the menu up on a right click. BarButton
 * draws its own separators. The first BarButton ever built installs an accessibility factory, so
 * screen readers reach each bar button through BarButtonAccessible.
 */
#include "app/BarToolBar.h"

#include "app/ElidedText.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>

namespace orv {

namespace {
// Layout spacing and margins are zero. So a bar of three buttons and one separator is 3*26+8 = 86
// pixels wide.
constexpr int kButtonSize = 26;
constexpr int kSeparatorWidth = 8;
constexpr int kImageSize = 16;

// A bar button as a screen reader should meet it: a button that can be
// pressed, and, for the current group, shown pressed. (Qt's own view of a
// checkable tool button is a check box, which a group button is not.)
class BarButtonAccessible final : public QAccessibleWidget {
public:
    explicit BarButtonAccessible(BarButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* button = static_cast<const BarButton*>(widget());
        state.checkable = button->isCheckable();
        state.checked = button->isChecked();
        state.pressed = button->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // A disabled button ignores press, as it would a mouse click; every other action goes to
        // the base class.
        if (action == pressAction() && widget()->isEnabled())
            static_cast<BarButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* BarButtonAccessibleFactory(const QString& className, QObject* object)
{
    // The match is on the exact class name, so only BarButton gets this interface; returning null
    // lets Qt try its other factories.
    if (className == QLatin1String(BarButton::staticMetaObject.className()))
        return new BarButtonAccessible(static_cast<BarButton*>(object));
    return nullptr;
}

// Tooltips show the hint's line break as a plain new line.
QString TooltipText(const QString& hint)
{
    QString text = hint;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
}  // namespace

BarButton::BarButton(Style style, int tag, QWidget* parent)
    : QToolButton(parent), style_(style), tag_(tag)
{
    // A function-local static runs the lambda once per process, so the factory is installed only
    // once however often bars are rebuilt.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(BarButtonAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kImageSize, kImageSize));
    if (IsSeparator())
        setFixedSize(kSeparatorWidth, kButtonSize);
    else
        setFixedSize(kButtonSize, kButtonSize);
}

void BarButton::SetHint(const QString& hint, bool showHints)
{
    hint_ = hint;
    ShowHint(showHints);
}

void BarButton::ShowHint(bool show)
{
    setToolTip(show ? ElidedText(TooltipText(hint_), QToolTip::font()) : QString());
}

void BarButton::SetAccessibleTexts(const QString& name, const QString& description)
{
    setAccessibleName(name);
    setAccessibleDescription(description);
}

void BarButton::SetImage(int index, const QIcon& image)
{
    imageIndex_ = index;
    setIcon(image);
}

void BarButton::mousePressEvent(QMouseEvent* event)
{
    // mouseDown fires for every button, separators included, and before the base class handles the
    // press. Listeners therefore learn which button was pressed before any click follows.
    emit mouseDown(event->button());
    if (IsSeparator()) {
        // The ignored press passes on to the parent, so a separator never emits a click.
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void BarButton::paintEvent(QPaintEvent* event)
{
    if (!IsSeparator()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Inset 4 pixels at top and bottom, so the line spans the middle 18 of the 26 pixels.
    option.rect = rect().adjusted(0, 4, 0, -4);
    option.state |= QStyle::State_Horizontal;
    painter.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, option);
}

BarToolBar::BarToolBar(const QString& objectName, QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The widget's size is locked to the layout's size hint, so it follows every button that is
    // added or hidden.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

void BarToolBar::ClearButtons()
{
    // Buttons are hidden now but deleted later. Disconnecting from this stops a click still
    // pending from emitting buttonClicked for a button that was already cleared.
    for (BarButton* button : std::as_const(buttons_)) {
        layout_->removeWidget(button);
        button->hide();
        button->disconnect(this);
        button->deleteLater();
    }
    buttons_.clear();
}

BarButton* BarToolBar::AddButton(BarButton::Style style, int tag)
{
    auto* button = new BarButton(style, tag, this);
    layout_->addWidget(button);
    buttons_.append(button);
    if (!button->IsSeparator())
        connect(button, &QToolButton::clicked, this, [this, button] { emit buttonClicked(button); });
    connect(button, &BarButton::mouseDown, this,
            [this, button](Qt::MouseButton mouseButton) { emit buttonMouseDown(button, mouseButton); });
    // The menu is checked when the button is added, so a menu set later reaches only buttons added
    // after it. The lambda checks again in case the menu was cleared in the meantime.
    if (buttonMenu_) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this, [this, button](const QPoint& at) {
            if (buttonMenu_)
                buttonMenu_->popup(button->mapToGlobal(at));
        });
    }
    return button;
}

QList<int> BarToolBar::VisibleTags() const
{
    QList<int> tags;
    for (const BarButton* button : buttons_) {
        if (!button->isHidden())
            tags.append(button->Tag());
    }
    return tags;
}

void BarToolBar::SetCurrentTag(int tag)
{
    for (BarButton* button : std::as_const(buttons_)) {
        // Separators and tag 0 stay uncheckable. A tag no button has leaves every other button
        // checkable but unchecked.
        if (button->IsSeparator() || button->Tag() == 0)
            continue;
        button->setCheckable(true);
        button->setChecked(button->Tag() == tag);
    }
}

void BarToolBar::SetShowHints(bool show)
{
    showHints_ = show;
    for (BarButton* button : std::as_const(buttons_))
        button->ShowHint(show);
}

}  // namespace orv
