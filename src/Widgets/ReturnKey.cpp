/*
 * An application-wide event filter turns a Return or Enter key press on an enabled button into a
 * click and consumes it. The press must carry no modifier other than the keypad's, and check boxes
 * and radio buttons are passed over.
 */
#include "Widgets/ReturnKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || qobject_cast<QCheckBox*>(button) ||
            qobject_cast<QRadioButton*>(button))
            return false;
        // An auto-repeated press is still consumed but clicks nothing, so holding the key clicks
        // once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

QPointer<ReturnPresses> g_presses;

} // namespace

namespace ReturnKey {

void install(QApplication& app)
{
    // The guarded pointer makes a later install do nothing while the filter, owned by the
    // application, lives.
    if (g_presses)
        return;
    g_presses = new ReturnPresses(&app);
    app.installEventFilter(g_presses);
}

} // namespace ReturnKey
