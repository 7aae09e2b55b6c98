#pragma once

#include "Model/AbcAnalysisDataModel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class SharpPicture;
class QPushButton;
class LazyColumn;
class WrapRow;

// The red clock face that marks a topic.
SharpPicture topicClock(int size);

// The letters A (strong topics), B (moderate topics) and C (weak topics), each a header that can
// be tapped and, under the chosen letter, its topic names. Only the chosen letter's list shows,
// and only when it holds a name. On the desktop the letters stand in columns that wrap; on phones
// in boxes one under another.
class AbcLetters : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    // A topic's name wraps up to this many lines.
    static constexpr int kTopicLines = 3;

    explicit AbcLetters(Look look, QWidget* parent = nullptr);

    void setTopics(const TopicNames& strong, const TopicNames& moderate, const TopicNames& weak);
    void setSelectedLetter(const QString& letter);
    // The columns' width (desktop).
    void setColumnWidth(int width);

    QPushButton* header(int letter) const { return m_headers.value(letter); }
    // The names shown under a letter; empty while its list is closed.
    QStringList shownTopics(int letter) const;
    WrapRow* row() const { return m_row; }

Q_SIGNALS:
    void letterTapped(const QString& letter);

private:
    void refreshLists();

    Look m_look;
    WrapRow* m_row = nullptr;
    QList<QWidget*> m_boxes;
    QList<QPushButton*> m_headers;
    QList<QWidget*> m_lists;
    QList<LazyColumn*> m_names;
    QList<QStringList> m_topics = {{}, {}, {}};
    QString m_selected = QStringLiteral("A");
};
