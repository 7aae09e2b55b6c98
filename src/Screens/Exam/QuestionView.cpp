#include "Screens/Exam/QuestionView.h"

#include "platform/JsonReader.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Exam/ExamActions.h"
#include "Widgets/FocusRing.h"
#include "Widgets/HtmlView.h"
#include "Widgets/Page.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Tappable.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
const QColor kLightBorder(0, 0, 0, 31);
const QColor kGreenAccent = QColor::fromRgba(0xFF69F0AE);
// The face of the row that the keyboard is on: a light tint, so that it is never taken for the
// chosen row, which keeps its white face and shows its border and mark.
const QColor kFocusFace = QColor::fromRgba(0xFFDCE5F7);
constexpr int kBoxPadding = 12;
constexpr int kFieldPadding = 10;
// An option row: its mark at the start, the text after it.
constexpr int kRowMargin = 12;
constexpr int kMarkSize = 22;
// The phone review's marker: a ring 20 across with a dot of its colour 3 pixels in.
constexpr int kRingSize = 20;
constexpr int kRingBorder = 2;
constexpr int kDotInset = 3;

// A white box around one piece of the question.
QWidget* whiteBox(QWidget* content, const QString& name)
{
    auto* box = new QWidget;
    box->setObjectName(name);
    Theme::fillBackground(box, Qt::white);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    layout->setSpacing(10);
    layout->addWidget(content);
    return box;
}

QStringList optionTexts(const std::optional<QString>& options)
{
    if (!options)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(options->toUtf8());
    QStringList out;
    if (!doc.isArray())
        return out;
    for (const QJsonValue& v : doc.array())
        out << jsonText(v);
    return out;
}
} // namespace

OptionRow::OptionRow(int number, const QString& html, Mark mark, QWidget* parent)
    : QWidget(parent), m_number(number), m_mark(mark), m_text(new HtmlView)
{
    setObjectName(QStringLiteral("optionRow"));
    setCursor(Qt::PointingHandCursor);
    // The keyboard's place shows on the face, apart from the chosen option's border and mark.
    FocusRing::leaveOut(this);
    makeTappable(this, QStringLiteral("Option %1").arg(number),
                 [this] { Q_EMIT tapped(m_number); });
    setHtml(html);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(kRowMargin + kMarkSize + 10, kRowMargin, kRowMargin, kRowMargin);
    row->addWidget(m_text);
}

void OptionRow::setHtml(const QString& html)
{
    m_text->setHtml(html);
    updateAccessibleName();
}

void OptionRow::updateAccessibleName()
{
    const QString spoken = m_marking ? m_marking->spoken : QString();
    setAccessibleName(spoken.isEmpty() ? m_text->plainText()
                                       : m_text->plainText() + QStringLiteral(", ") + spoken);
}

void OptionRow::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void OptionRow::setMarking(const std::optional<Marking>& marking)
{
    if (marking == m_marking)
        return;
    m_marking = marking;
    // Nothing to choose here, so neither the keyboard nor the pointer offers it.
    setFocusPolicy(m_marking ? Qt::NoFocus : Qt::StrongFocus);
    setCursor(m_marking ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A phone's answer sits in a card with a soft shadow; the text keeps to the card.
    const QMargins card = cardMargins();
    layout()->setContentsMargins(
        QMargins(kRowMargin + kMarkSize + 10, kRowMargin, kRowMargin, kRowMargin) + card);
    updateAccessibleName();
    update();
}

void OptionRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF markArea(kRowMargin, height() / 2.0 - kMarkSize / 2.0, kMarkSize, kMarkSize);
    if (m_marking) {
        paintMarking(p);
        return;
    }
    p.setBrush(FocusRing::marks(this) ? kFocusFace : Qt::white);
    if (m_mark == Mark::CheckCircle)
        p.setPen(QPen(m_chosen ? Theme::brandNavy : kLightBorder, m_chosen ? 1.5 : 1));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(box, 6, 6);

    if (m_mark == Mark::CheckCircle) {
        paintCheckCircle(p, markArea, m_chosen ? Theme::brandNavy : kLightBorder);
        return;
    }
    // A radio mark: green accent border and dot when chosen, grey border and white dot otherwise.
    p.setPen(QPen(m_chosen ? kGreenAccent : Theme::grey500, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(markArea.adjusted(1, 1, -1, -1));
    if (m_chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGreenAccent);
        p.drawEllipse(markArea.adjusted(6, 6, -6, -6));
    }
}

void OptionRow::paintCheckCircle(QPainter& p, const QRectF& area, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(area);
    QPainterPath check;
    check.moveTo(area.left() + 6, area.center().y());
    check.lineTo(area.left() + 9.5, area.bottom() - 6.5);
    check.lineTo(area.right() - 5.5, area.top() + 7);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
}

QMargins OptionRow::cardMargins() const
{
    if (!m_marking || m_mark != Mark::Radio)
        return {};
    return {ShadowCard::kShadow, 1, ShadowCard::kShadow, ShadowCard::kShadow + 1};
}

void OptionRow::paintMarking(QPainter& p)
{
    const QColor colour = m_marking->colour;
    const QRectF card = QRectF(rect()).marginsRemoved(cardMargins());
    const QRectF markArea(card.left() + kRowMargin, card.center().y() - kMarkSize / 2.0, kMarkSize,
                          kMarkSize);
    if (m_mark == Mark::CheckCircle) {
        // A white box whose thin border carries the answer's colour; the tick stays navy.
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        paintCheckCircle(p, markArea, Theme::brandNavy);
        return;
    }
    // A white card with a soft shadow; its marker is a ring in the answer's colour with a dot of
    // it three pixels in.
    paintShadowCard(p, card, 5, false);
    const QRectF ring(markArea.center().x() - kRingSize / 2.0,
                      markArea.center().y() - kRingSize / 2.0, kRingSize, kRingSize);
    p.setPen(QPen(colour, kRingBorder));
    p.setBrush(Qt::NoBrush);
    const qreal halfPen = kRingBorder / 2.0;
    p.drawEllipse(ring.adjusted(halfPen, halfPen, -halfPen, -halfPen));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(ring.adjusted(kDotInset, kDotInset, -kDotInset, -kDotInset));
}

void OptionRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_marking)
        return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped(m_number);
}

OptionList::OptionList(OptionRow::Mark mark, QWidget* parent)
    : QWidget(parent), m_mark(mark), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
}

void OptionList::keyPressEvent(QKeyEvent* event)
{
    const QList<OptionRow*> shown = rows();
    const qsizetype at = shown.indexOf(QApplication::focusWidget());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        break;
    }
    // Past the first or the last option the key goes on to the scroll area, which shows the rest
    // of the question.
    const qsizetype target = at + step;
    if (at < 0 || step == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        target < 0 || target >= shown.size()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Page::focusInView(shown[target], step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void OptionList::setTexts(const QStringList& texts)
{
    while (m_rows.size() < texts.size()) {
        auto* row = new OptionRow(int(m_rows.size()) + 1, QString(), m_mark);
        row->text()->setFont(Theme::font(15));
        connect(row, &OptionRow::tapped, this, &OptionList::tapped);
        m_layout->addWidget(row);
        m_rows << row;
    }
    m_shown = int(texts.size());
    for (int k = 0; k < m_rows.size(); ++k) {
        if (k < texts.size())
            m_rows[k]->setHtml(texts[k]);
        m_rows[k]->setVisible(k < texts.size());
    }
    setVisible(m_shown > 0);
}

AnswerField::AnswerField(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("answerField"));
    setAccessibleName(QStringLiteral("Answer"));
    setPlaceholderText(QStringLiteral("Enter"));
    setInputMethodHints(Qt::ImhEmailCharactersOnly);
    setTabChangesFocus(true);
    // The typed answer keeps clear of the border, as the question's text does of its box.
    document()->setDocumentMargin(kFieldPadding);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 4px;"
                                 " background: white; }")
                      .arg(Theme::grey400.name()));
    viewport()->installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, &AnswerField::fitHeight);
    fitHeight();
}

bool AnswerField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Q_EMIT tapped();
    return QPlainTextEdit::eventFilter(watched, event);
}

void AnswerField::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeight();
}

void AnswerField::fitHeight()
{
    const int lines = qBound(3, int(document()->size().height()), 5);
    const int frame = 2 * frameWidth() + int(2 * document()->documentMargin()) + 4;
    setFixedHeight(lines * fontMetrics().lineSpacing() + frame);
}

QuestionView::QuestionView(Look look, StartTestProveder& session, QWidget* parent)
    : QWidget(parent), m_look(look), m_session(session), m_passage(new HtmlView),
      m_separator(new QWidget(this)), m_question(new HtmlView),
      m_options(new OptionList(look == Look::Desktop ? OptionRow::Mark::CheckCircle
                                                     : OptionRow::Mark::Radio)),
      m_field(new AnswerField)
{
    m_passage->setObjectName(QStringLiteral("passage"));
    m_question->setObjectName(QStringLiteral("question"));
    for (HtmlView* v : {m_passage, m_question})
        v->setFont(Theme::font(16));
    m_field->setFont(m_question->font());
    m_passageBox = whiteBox(m_passage, QStringLiteral("passageBox"));

    // The separator joins the layout only beside a passage, so it is this view's child from the
    // start.
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedWidth(1);
    Theme::fillBackground(m_separator, Theme::grey300);

    connect(m_options, &OptionList::tapped, this, [this](int number) {
        ExamActions::chooseOption(m_session, number);
        refreshChoice();
    });

    auto* fieldContent = new QWidget;
    auto* fieldColumn = new QVBoxLayout(fieldContent);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(10);
    fieldColumn->addWidget(m_field);
    if (look == Look::Desktop) {
        m_keyboard = new OnScreenKeyboard;
        m_keyboard->hide();
        m_keyboard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        fieldColumn->addWidget(m_keyboard);
        connect(m_keyboard, &OnScreenKeyboard::keyPressed, this, &QuestionView::keyPressed);
        connect(m_field, &AnswerField::tapped, this, &QuestionView::fieldTapped);
    }
    m_fieldBox =
        look == Look::Mobile ? whiteBox(fieldContent, QStringLiteral("fieldBox")) : fieldContent;

    m_questionColumn = new QWidget;
    m_questionColumn->setObjectName(QStringLiteral("questionColumn"));
    auto* column = new QVBoxLayout(m_questionColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(whiteBox(m_question, QStringLiteral("questionBox")));
    column->addWidget(m_options);
    column->addWidget(m_fieldBox);
    // The free height stays below the pieces, so none of them moves when another grows (the
    // on-screen keyboard opening under the field).
    column->addStretch(1);

    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(12, 12, 12, 12);

    // The field and the session's answer text follow each other; only the student's own edits
    // count as typing.
    connect(&session.answerController, &TextEditingController::textChanged, this,
            &QuestionView::syncFieldFromSession);
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (m_syncing)
            return;
        const QString text = m_field->toPlainText();
        m_syncing = true;
        m_session.answerController.setText(text);
        m_syncing = false;
        ExamActions::typeAnswer(m_session, text);
    });
    syncFieldFromSession();
    showQuestion(-1);
}

void QuestionView::syncFieldFromSession()
{
    if (m_syncing || m_field->toPlainText() == m_session.answerController.text())
        return;
    m_syncing = true;
    m_field->setPlainText(m_session.answerController.text());
    m_field->moveCursor(QTextCursor::End);
    m_syncing = false;
}

void QuestionView::setWindowSize(int width, int height)
{
    if (width == m_windowWidth && height == m_windowHeight)
        return;
    m_windowWidth = width;
    m_windowHeight = height;
    arrange();
}

void QuestionView::setKeyboardShown(bool shown)
{
    m_keyboardShown = shown;
    if (m_keyboard)
        m_keyboard->setVisible(shown && !m_fieldBox->isHidden());
}

void QuestionView::showQuestion(int index)
{
    m_index = index;
    const bool valid = index >= 0 && index < m_session.questionList.size();
    const StartTestModel::QuestionList q =
        valid ? m_session.questionList[index] : StartTestModel::QuestionList();
    m_questionColumn->setVisible(valid);
    const QString paragraph = q.paragraph.value_or(QString());
    m_passage->setHtml(paragraph);
    m_question->setHtml(q.question.value_or(QString()));

    const bool oneLiner = valid && q.isOneLiner();
    m_options->setTexts(valid && !oneLiner ? optionTexts(q.options) : QStringList());
    m_fieldBox->setVisible(oneLiner);
    setKeyboardShown(m_keyboardShown);
    refreshChoice();
    arrange();
    // Laid out now and from the top (the scroll area around measures the question at the width
    // it will have), before a box inside lays itself out, or paints, at the width it had.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

void QuestionView::refreshChoice()
{
    const int i = m_index;
    const int chosen = i >= 0 && i < m_session.selectedAnswers.size()
                           ? ExamActions::chosenOption(m_session.selectedAnswers[i])
                           : 0;
    for (OptionRow* row : m_options->rows())
        row->setChosen(row->number() == chosen);
}

void QuestionView::arrange()
{
    const bool passage = !m_passage->html().isEmpty() && m_questionColumn->isVisibleTo(this);
    const int w = m_windowWidth;
    // Wide desktop windows put the passage beside the question, each a fraction of the window.
    const bool beside = m_look == Look::Desktop && passage && w >= 1000;
    const bool separator = beside && w > 1000;
    QList<int> arrangement;
    arrangement << passage << beside << separator << (beside ? w : 0)
                << (separator ? m_windowHeight : 0) << (m_keyboard ? w : 0);
    if (arrangement == m_arranged)
        return;
    m_arranged = arrangement;
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    m_passageBox->setVisible(passage);
    m_separator->setVisible(separator);
    if (beside) {
        const int part = int(w / 3.5);
        m_layout->setDirection(QBoxLayout::LeftToRight);
        m_passageBox->setFixedWidth(part);
        m_questionColumn->setFixedWidth(part);
        m_separator->setFixedHeight(m_windowHeight);
        m_layout->addWidget(m_passageBox, 0, Qt::AlignTop);
        m_layout->addStretch();
        if (separator)
            m_layout->addWidget(m_separator, 0, Qt::AlignTop);
        m_layout->addStretch();
        m_layout->addWidget(m_questionColumn, 0, Qt::AlignTop);
    } else {
        m_layout->setDirection(QBoxLayout::TopToBottom);
        for (QWidget* piece : {m_passageBox, m_questionColumn}) {
            piece->setMinimumWidth(0);
            piece->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        m_layout->addWidget(m_passageBox);
        m_layout->addWidget(m_questionColumn);
        m_layout->addStretch();
    }
    // Half the window wide, unless the question column is narrower than that.
    if (m_keyboard) {
        m_keyboard->setFixedHeight(300);
        m_keyboard->setMaximumWidth(w / 2);
    }
}
