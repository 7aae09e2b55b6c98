/*
 * Builds four count entries, each a coloured circle label and a text label, and places them in a
 * two-row grid. setCounts writes the numbers in the same fixed order, and count looks a number up
 * by the text of its label. The label and circle pairs and the row widgets are kept in lists, so
 * the spacing and the counts can be changed after construction.
 */
#include "Screens/Review/ReviewCounts.h"

#include "Widgets/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kCircle = 34;
const QColor kLabelText = Theme::argb(0x73000000);
} // namespace

ReviewCounts::ReviewCounts(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("reviewCounts"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    const QList<QPair<QString, QColor>> entries = {
        {QStringLiteral("Correct"), ReviewRules::rightGreen},
        {QStringLiteral("Incorrect"), ReviewRules::wrongRed},
        {QStringLiteral("Mark for review"), ReviewRules::markedPurple},
        {QStringLiteral("Not attempted"), ReviewRules::notAnsweredGrey}};
    // i % 2 picks the grid row and i / 2 the column: Correct (0) goes to row 0, column 0;
    // Incorrect (1) to row 1, column 0; Mark for review (2) to row 0, column 1; Not attempted (3)
    // to row 1, column 1.
    for (int i = 0; i < entries.size(); ++i) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* circle = new QLabel(QStringLiteral("0"));
        circle->setObjectName(QStringLiteral("countCircle"));
        circle->setAlignment(Qt::AlignCenter);
        circle->setFixedSize(kCircle, kCircle);
        circle->setFont(Theme::font(13, QFont::Bold));
        circle->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: white; border-radius: %2px; }")
                .arg(entries[i].second.name())
                .arg(kCircle / 2));
        auto* label = new QLabel(entries[i].first);
        label->setFont(Theme::font(13, QFont::Bold));
        label->setWordWrap(true);
        // With word wrap and no minimum width, a narrow column wraps the label instead of widening
        // the grid.
        label->setMinimumWidth(0);
        Theme::setTextColour(label, kLabelText);
        line->addWidget(circle);
        line->addWidget(label, 1);
        m_grid->addWidget(row, i % 2, i / 2);
        m_entries.append(qMakePair(label, circle));
        m_rows << row;
    }
    // Defaults: 5 pixels between a circle and its label, 10 between the rows.
    setSpacing(5, 10);
}

void ReviewCounts::setSpacing(int labelGap, int rowGap)
{
    m_grid->setVerticalSpacing(rowGap);
    for (QWidget* row : m_rows)
        static_cast<QHBoxLayout*>(row->layout())->setSpacing(labelGap);
}

void ReviewCounts::setCounts(const ReviewRules::Counts& counts)
{
    // This order matches the order of the entries built in the constructor, so values[i] goes to
    // the i-th circle.
    const QStringList values = {counts.correct, counts.incorrect, counts.marked,
                                counts.notAttempted};
    for (int i = 0; i < m_entries.size(); ++i) {
        m_entries[i].second->setText(values[i]);
        // The circle reads as its label and its number, for example "Correct 3".
        m_entries[i].second->setAccessibleName(m_entries[i].first->text() + QLatin1Char(' ') +
                                               values[i]);
    }
}

QString ReviewCounts::count(const QString& label) const
{
    for (const auto& entry : m_entries) {
        // The first entry whose label text matches exactly gives the answer.
        if (entry.first->text() == label)
            return entry.second->text();
    }
    return {};
}
