#pragma once

#include <QFrame>
#include <QString>

#include <functional>
#include <optional>

class ElevatedButtonWidget;
class ElidedLabel;
class LazyColumn;
class QLabel;

// A lecture's date line: its date as "yMMMd", "-" and its start time as "h:mm a", so 2024-01-05
// and 15:30:00 read "Jan 5, 2024-3:30 PM". A part that is missing or cannot be read is left out,
// dash included.
QString lectureDateLine(const std::optional<QString>& date,
                        const std::optional<QString>& startTime);

// One lecture of a list: its title over a calendar icon and its date line on the left, an action
// button ("Join", "Play") on the right. Only the button acts. Rows are bound again in place when
// a list scrolls.
class LectureRow : public QFrame {
    Q_OBJECT
public:
    LectureRow(const QString& buttonLabel, bool bordered, QWidget* parent = nullptr);

    void bind(const QString& title, const QString& dateLine, std::function<void()> onPressed);
    void setSizes(int titlePixels, int datePixels, int padding);

    QString title() const;
    ElidedLabel* titleLabel() const { return m_title; }
    QLabel* dateLabel() const { return m_date; }
    ElevatedButtonWidget* button() const { return m_button; }

private:
    ElidedLabel* m_title;
    QLabel* m_icon;
    QLabel* m_date;
    ElevatedButtonWidget* m_button;
    std::function<void()> m_onPressed;
    QString m_label;
};

// Replaces the rows of `list` with `count` bordered lecture rows whose button reads
// `buttonLabel`, each shown by `bind(row, index)`, made as they come into sight and bound again
// as the list scrolls.
void setLectureRows(LazyColumn* list, int count, const QString& buttonLabel,
                    std::function<void(LectureRow* row, int index)> bind);

// A subject of the lecture offer: the book picture, the subject's name and a forward arrow; the
// whole card is one button.
class SubjectCard : public QFrame {
    Q_OBJECT
public:
    explicit SubjectCard(QWidget* parent = nullptr);

    void bind(const QString& name, std::function<void()> onTap);
    void setSizes(int pictureBox, int namePixels);

    QString name() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_picture;
    ElidedLabel* m_name;
    QLabel* m_arrow;
    std::function<void()> m_onTap;
    int m_pictureBox = 0;
};
