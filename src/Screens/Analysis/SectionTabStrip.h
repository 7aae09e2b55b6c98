#pragma once

#include <QList>
#include <QScrollArea>
#include <QStringList>

class QHBoxLayout;
class QPushButton;

// The strip of a full mock's analysis: the "Overall" chip before the first section, one chip per
// section, and the "ABC Analysis" button after the last. Without sections it is empty. The strip
// scrolls sideways when its chips are wider than the page.
class SectionTabStrip : public QScrollArea {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    explicit SectionTabStrip(Look look, QWidget* parent = nullptr);

    // Rebuilds the chips only when the names change.
    void setSections(const QStringList& names);
    // The analysis of all tests puts its own controls after the last chip in place of the
    // "ABC Analysis" button: `tail` is shown there while the strip has sections. Set it before
    // the first sections.
    void setTail(QWidget* tail);
    void setChipMetrics(int textPixels, int height, int spacing);

    // The chip whose text equals `selectedTab` shows as chosen ("Overall" or a section's name).
    void setSelectedTab(const QString& selectedTab);

    QPushButton* overallChip() const { return m_overall; }
    QList<QPushButton*> sectionChips() const { return m_chips; }
    QPushButton* abcButton() const { return m_abc; }

    // A chip's colours: navy filled when chosen, white with a grey border when not.
    static void styleChip(QPushButton* chip, bool selected);

Q_SIGNALS:
    void overallTapped();
    void sectionTapped(int index);
    void abcTapped();

private:
    QPushButton* chip(const QString& text);

    Look m_look;
    QWidget* m_row;
    QHBoxLayout* m_layout;
    QStringList m_names;
    QString m_selected;
    QPushButton* m_overall = nullptr;
    QPushButton* m_abc = nullptr;
    QList<QPushButton*> m_chips;
    QWidget* m_tail = nullptr;
    int m_chipPixels = 0;
    int m_chipHeight = 0;
};
