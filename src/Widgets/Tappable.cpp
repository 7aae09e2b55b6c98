/*
 * Makes any widget act as a button. makeTappable gives it strong focus and an accessible name, and
 * attaches a child filter object that holds the action and runs it on Space, Return or Enter. An
 * accessibility factory, installed once, recognises widgets by that child and presents them as
 * buttons whose press action runs the same callback.
 */
#include "Widgets/Tappable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Carries the widget's action and turns Space and Enter into it.
class TapKeys : public QObject {
public:
    TapKeys(QWidget* widget, std::function<void()> activate)
        : QObject(widget), m_activate(std::move(activate))
    {
        setObjectName(QStringLiteral("tapKeys"));
    }

    void activate() const
    {
        // An empty action is skipped, so a press then does nothing.
        if (m_activate)
            m_activate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                switch (key->key()) {
                case Qt::Key_Space:
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    if (!key->isAutoRepeat())
                        activate();
                    // The key is consumed even when auto-repeated, so a held key acts once and
                    // reaches no other handler.
                    return true;
                default:
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_activate;
};

TapKeys* tapKeysOf(QObject* object)
{
    // Only direct children are searched, so a tappable child widget's filter is never taken for
    // its parent's.
    return object->findChild<TapKeys*>(QStringLiteral("tapKeys"), Qt::FindDirectChildrenOnly);
}

// What assistive technology sees of a tappable widget: a button with its name, which it can
// press.
class TappableAccessible : public QAccessibleWidget {
public:
    explicit TappableAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        // Press comes first in the list, ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (TapKeys* keys = tapKeysOf(widget()))
            keys->activate();
    }
};

QAccessibleInterface* tappableFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Widgets without the filter get null back, which leaves them to other factories.
    if (widget && tapKeysOf(widget))
        return new TappableAccessible(widget);
    return nullptr;
}

} // namespace

void makeTappable(QWidget* widget, const QString& name, std::function<void()> activate)
{
    // The static initialiser installs the factory on the first call only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tappableFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAccessibleName(name);
    widget->installEventFilter(new TapKeys(widget, std::move(activate)));
}
