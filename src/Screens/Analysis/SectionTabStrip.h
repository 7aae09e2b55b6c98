#pragma once

#include <QScrollArea>
#include <QStringList>

class ChipStrip;
class QHBoxLayout;
class QPushButton;

// The strip of a full mock's analysis: the "Overall" chip, one chip per section, and the "ABC
// Analysis" button after them. Without sections it is empty. The strip scrolls sideways as one
// when it is wider than the page, the "Overall" chip and the buttons with the section chips. The
// section chips are painted by one view laid out whole in it, which paints only the chips in
// sight: a reply of thousands of sections costs what is in sight.
class SectionTabStrip : public QScrollArea {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    explicit SectionTabStrip(Look look, QWidget* parent = nullptr);

    // Shows the chips of these sections when they differ from those shown.
    void setSections(const QStringList& names);
    // The analysis of all tests puts its own controls after the last chip in place of the
    // "ABC Analysis" button: `tail` is shown there while the strip has sections.
    void setTail(QWidget* tail);
    void setChipMetrics(int textPixels, int height, int spacing);

    // Every chip whose text equals `selectedTab` shows as chosen ("Overall" or a section's name),
    // so sections of one name are chosen together.
    void setSelectedTab(const QString& selectedTab);

    QPushButton* overallChip() const { return m_overall; }
    // The section chips; a tap on chip i signals sectionTapped(i).
    ChipStrip* sectionChips() const { return m_chips; }
    QPushButton* abcButton() const { return m_abc; }

    // A chip's colours: navy filled when chosen, white with a grey border when not; its text in
    // `font`.
    static void styleChip(QPushButton* chip, bool selected, const QFont& font);

Q_SIGNALS:
    void overallTapped();
    void sectionTapped(int index);
    void abcTapped();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyMetrics();
    void fitChips();
    // Scrolls the chip the keyboard is on into sight.
    void showCurrentChip();

    Look m_look;
    QHBoxLayout* m_layout;
    QPushButton* m_overall;
    ChipStrip* m_chips;
    QPushButton* m_abc;
    QWidget* m_tail = nullptr;
    QStringList m_names;
    QString m_selected;
    int m_chipPixels = 0;
    int m_chipHeight = 0;
};
