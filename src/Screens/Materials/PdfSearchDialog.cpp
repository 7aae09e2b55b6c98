/*
 * A page that asks for a search text. Every edit of the field goes to the edited callback. "Yes",
 * or Return or Enter in the field, runs accept. accept shows an error under an empty field;
 * otherwise it hands the text to onSearch and pops the page. "No" pops the page without searching.
 * On each show, the focus goes to the field with the cursor after any starting text.
 */
#include "Screens/Materials/PdfSearchDialog.h"

#include "Widgets/FocusRing.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// Field height in text lines, and the padding in pixels added to it twice.
constexpr int kFieldLines = 2;
constexpr int kFieldPadding = 12;
const QColor kErrorRed = Theme::argb(0xFFD32F2F);
} // namespace

PdfSearchDialog::PdfSearchDialog(const QString& text, std::function<void(const QString&)> edited,
                                 std::function<void(const QString&)> onSearch, QWidget* parent)
    : DialogPage(parent), m_field(new QPlainTextEdit(text)), m_error(new QLabel),
      m_no(new QPushButton(QStringLiteral("No"))), m_yes(new QPushButton(QStringLiteral("Yes"))),
      m_onSearch(std::move(onSearch))
{
    setObjectName(QStringLiteral("pdfSearchDialog"));
    auto* title = new QLabel(QStringLiteral("Search"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setFont(Theme::font(20, QFont::Medium));
    cardLayout()->addWidget(title);

    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setAccessibleName(QStringLiteral("Search text"));
    m_field->setFont(Theme::font(16));
    // Tab moves the focus on to the buttons instead of typing a tab into the field.
    m_field->setTabChangesFocus(true);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no horizontal scrolling, a long text wraps onto the second line and past that scrolls
    // vertically.
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setStyleSheet(
        QStringLiteral("#searchField { border: 1px solid %1; border-radius: 4px; "
                       "padding: 4px 6px; }"
                       "#searchField:focus { border: 2px solid %2; }")
            .arg(Theme::grey500.name(), Theme::brandNavy.name()));
    // The field's own border shows where the typing goes, however the field was reached.
    FocusRing::leaveOut(m_field);
    const int lineHeight = QFontMetrics(m_field->font()).lineSpacing();
    // For example, a line spacing of 20 gives 2 * 20 + 2 * 12 = 64 pixels.
    m_field->setFixedHeight(kFieldLines * lineHeight + 2 * kFieldPadding);
    // The filter sees Return and Enter before the field would insert a line break.
    m_field->installEventFilter(this);
    // The navigator focuses the page it pushes: the focus goes on to the field, so that the
    // first letters typed are not lost.
    setFocusProxy(m_field);
    cardLayout()->addWidget(m_field);

    m_error->setObjectName(QStringLiteral("searchError"));
    m_error->setFont(Theme::font(12));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(kErrorRed.name()));
    m_error->hide();
    cardLayout()->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The stretch in front pushes both buttons to the right, "No" before "Yes".
    for (QPushButton* b : {m_no, m_yes}) {
        styleRaised(b);
        buttons->addWidget(b);
    }
    cardLayout()->addLayout(buttons);

    // edited is moved into the lambda so it lives as long as the connection; an empty callback is
    // skipped.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this, edited = std::move(edited)] {
        if (edited)
            edited(m_field->toPlainText());
    });
    // "No" leaves without calling onSearch, though edits already went to edited.
    connect(m_no, &QPushButton::clicked, this, [this] { Navigator::current().popIfTop(this); });
    connect(m_yes, &QPushButton::clicked, this, &PdfSearchDialog::accept);
    setMainButton(m_yes);
}

void PdfSearchDialog::showEvent(QShowEvent* event)
{
    DialogPage::showEvent(event);
    // Focus is set again on every show, with the cursor after the starting text so that typing
    // adds to it.
    m_field->setFocus();
    m_field->moveCursor(QTextCursor::End);
}

bool PdfSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The field wraps a long text onto its second line, but a search text has no line breaks:
    // Enter stands for "Yes".
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            // Returning true keeps the key from the field, so no line break is typed.
            return true;
        }
    }
    return DialogPage::eventFilter(watched, event);
}

void PdfSearchDialog::accept()
{
    // The text is taken as typed: a text of only spaces is not empty and is searched as it is.
    const QString text = m_field->toPlainText();
    if (text.isEmpty()) {
        m_error->setText(QString::fromLatin1(kEmptyFieldText));
        m_error->show();
        m_field->setFocus();
        return;
    }
    // An error left from an earlier empty try is hidden before the page goes.
    m_error->hide();
    if (m_onSearch)
        m_onSearch(text);
    // onSearch runs before the pop, while the dialog and its field still exist.
    Navigator::current().popIfTop(this);
}
