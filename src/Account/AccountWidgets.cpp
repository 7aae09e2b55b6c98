/*
 * Builds the shared controls of the account forms. TextFormField stacks an optional label, a line
 * edit whose Enter key only moves focus, an error label shown after validate runs its Rule, and,
 * on request, an eye toggle and a character counter; validateAll checks a whole form. ActionButton
 * swaps its push button for a progress circle through a two-page stacked layout. LinkLine emits
 * clicked for a release anywhere on its text, and the Rules functions build the closures the
 * fields run.
 */
#include "Account/AccountWidgets.h"

#include "Account/EmailValidator.h"
#include "Widgets/FocusRing.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Tappable.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
const QColor kErrorRed = Theme::argb(0xFFD32F2F);
constexpr int kFieldHeight = 48;
constexpr int kButtonHeight = 48;
constexpr int kMinimumPasswordLength = 6;

// Enter moves on to the next control and never sends the form.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Skipping the base class for Return and Enter means the line edit's own Enter handling never
    // runs, so the edit emits no returnPressed for those keys.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            focusNextChild();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};
} // namespace

TextFormField::TextFormField(const QString& label, const QString& hint, Rule rule, QWidget* parent)
    : QWidget(parent), m_edit(new FieldEdit), m_error(new QLabel), m_rule(std::move(rule))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (!label.isEmpty()) {
        auto* title = new QLabel(label);
        title->setObjectName(QStringLiteral("fieldLabel"));
        title->setTextFormat(Qt::PlainText);
        title->setFont(Theme::font(16, QFont::Medium));
        layout->addWidget(title);
    }
    m_edit->setPlaceholderText(hint);
    // With no label the hint doubles as the accessible name, so a screen reader still has a name
    // for the field.
    m_edit->setAccessibleName(label.isEmpty() ? hint : label);
    m_edit->setMinimumHeight(kFieldHeight);
    m_edit->setFont(Theme::font(16));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black;"
                                         " border: 1px solid %1; border-radius: 4px;"
                                         " padding: 0 10px; }"
                                         "QLineEdit:focus { border: 2px solid %2; }")
                              .arg(Theme::grey400.name(), Theme::brandNavy.name()));
    // The field's own border shows where the typing goes, however the field was reached.
    FocusRing::leaveOut(m_edit);
    layout->addWidget(m_edit);

    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setFont(Theme::font(13));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(kErrorRed.name()));
    // Hidden until validate gives a message, so an untouched form shows no errors.
    m_error->hide();
    layout->addWidget(m_error);
}

void TextFormField::setLeadingIcon(OutlineIcon icon)
{
    m_edit->addAction(outlineIcon(icon, Theme::grey600), QLineEdit::LeadingPosition);
}

void TextFormField::addVisibilityToggle()
{
    // The echo mode is the only record of the hidden state: isObscured reads it back, and the eye
    // starts as EyeOff to match.
    m_edit->setEchoMode(QLineEdit::Password);
    m_eye = m_edit->addAction(outlineIcon(OutlineIcon::EyeOff, Theme::grey600),
                              QLineEdit::TrailingPosition);
    m_eye->setObjectName(QStringLiteral("visibilityToggle"));
    m_eye->setText(QStringLiteral("Show password"));
    m_eye->setToolTip(m_eye->text());
    connect(m_eye, &QAction::triggered, this, &TextFormField::toggleObscured);
}

void TextFormField::toggleObscured()
{
    // Flips the current echo mode; the icon and label then describe what a tap would do next, e.g.
    // a hidden field offers "Show password".
    const bool hide = !isObscured();
    m_edit->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    // A field without addVisibilityToggle has no eye, so only the echo mode changes.
    if (m_eye) {
        m_eye->setIcon(outlineIcon(hide ? OutlineIcon::EyeOff : OutlineIcon::Eye, Theme::grey600));
        m_eye->setText(hide ? QStringLiteral("Show password") : QStringLiteral("Hide password"));
        m_eye->setToolTip(m_eye->text());
    }
}

void TextFormField::limitLength(int count)
{
    // Typing stops at `count` characters; the counter label is created here and refreshed on every
    // text change, and once at once so it matches any text already set.
    m_edit->setMaxLength(count);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("fieldCounter"));
    m_counter->setAlignment(Qt::AlignRight);
    m_counter->setFont(Theme::font(12));
    m_counter->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey600.name()));
    layout()->addWidget(m_counter);
    connect(m_edit, &QLineEdit::textChanged, this, &TextFormField::updateCounter);
    updateCounter();
}

void TextFormField::updateCounter()
{
    // Reads e.g. "7/50" for seven characters under a limit of 50.
    m_counter->setText(QStringLiteral("%1/%2").arg(m_edit->text().size()).arg(m_edit->maxLength()));
}

bool TextFormField::validate()
{
    // A field with no rule always passes and clears any earlier message.
    const QString message = m_rule ? m_rule(m_edit->text()) : QString();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    return message.isEmpty();
}

QString TextFormField::errorText() const
{
    return m_error->text();
}

bool validateAll(const QList<TextFormField*>& fields)
{
    bool valid = true;
    // validate runs before the && so that every field shows its own message even after one has
    // failed; with no fields the result is true.
    for (TextFormField* field : fields)
        valid = field->validate() && valid;
    return valid;
}

ActionButton::ActionButton(const QString& label, QWidget* parent)
    : QWidget(parent), m_stack(new QStackedLayout(this)), m_button(new QPushButton(label)),
      m_progress(new ProgressCircle)
{
    m_button->setObjectName(QStringLiteral("actionButton"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setMinimumHeight(kButtonHeight);
    m_button->setFont(Theme::font(16, QFont::Bold));
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                       " border-radius: 3px; }")
            .arg(Theme::brandNavy.name()));
    connect(m_button, &QPushButton::clicked, this, &ActionButton::clicked);

    auto* progressBox = new QWidget;
    auto* progressLayout = new QHBoxLayout(progressBox);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(m_progress, 0, Qt::AlignCenter);
    // Insertion order fixes the indices setBusy and isBusy rely on: 0 is the button, 1 the
    // progress circle.
    m_stack->addWidget(m_button);
    m_stack->addWidget(progressBox);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The fixed height keeps the widget the same size when the smaller circle takes the button's
    // place.
    setFixedHeight(kButtonHeight);
}

void ActionButton::setBusy(bool busy)
{
    m_stack->setCurrentIndex(busy ? 1 : 0);
}

bool ActionButton::isBusy() const
{
    return m_stack->currentIndex() == 1;
}

LinkLine::LinkLine(const QString& lead, const QString& link, const QColor& leadColor,
                   const QColor& linkColor, int pixelSize, bool bold, QWidget* parent)
    : QWidget(parent), m_icon(new QLabel), m_lead(new QLabel(lead)), m_link(new QLabel(link))
{
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_icon);
    m_icon->hide();
    const QFont font = Theme::font(pixelSize, bold ? QFont::Bold : QFont::Normal);
    // Lead and link get the same font and plain text, differing only in colour.
    for (auto [label, color] : {std::pair{m_lead, leadColor}, std::pair{m_link, linkColor}}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
        layout->addWidget(label);
    }
    // An empty lead is hidden so the link stands alone, as in backToLoginLink.
    m_lead->setVisible(!lead.isEmpty());
    layout->addStretch();
    makeTappable(this, text(), [this] { Q_EMIT clicked(); });
}

void LinkLine::setIcon(const QIcon& icon, int size)
{
    showIcon(m_icon, icon, size);
    m_icon->show();
}

QString LinkLine::text() const
{
    return m_lead->text() + m_link->text();
}

void LinkLine::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the line before release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

LinkLine* backToLoginLink(QWidget* parent)
{
    auto* link = new LinkLine(QString(), QStringLiteral("BACK TO LOGIN"), Theme::brandNavy,
                              Theme::brandNavy, 16, false, parent);
    link->setObjectName(QStringLiteral("backToLogin"));
    link->setIcon(outlineIcon(OutlineIcon::BackArrow, Theme::brandNavy, 30), 30);
    return link;
}

LinkLine* resendCodeLine(QWidget* parent)
{
    return new LinkLine(QStringLiteral("DIDN'T RECEIVE OTP ? "), QStringLiteral("RESEND"),
                        Theme::argb(0xFF666666), Theme::argb(0xFF348CB9), 16, true, parent);
}

namespace Rules {

TextFormField::Rule email(const QString& required, const QString& invalid)
{
    return [required, invalid](const QString& text) {
        if (text.isEmpty())
            return required;
        // An empty text gets `required` before the syntax check, so the two messages never both
        // apply.
        return isValidEmail(text) ? QString() : invalid;
    };
}

TextFormField::Rule password(const QString& required)
{
    return [required](const QString& text) {
        if (text.isEmpty())
            return required;
        // Length counts UTF-16 units: "abcde" fails with the fixed message, "abcdef" passes.
        return text.size() < kMinimumPasswordLength
                   ? QStringLiteral("Password should be atleast 6 characters")
                   : QString();
    };
}

TextFormField::Rule required(const QString& message)
{
    return [message](const QString& text) { return text.isEmpty() ? message : QString(); };
}

} // namespace Rules
