#pragma once

#include <QObject>

// Base of every shared state object: pages listen to `changed` and refresh from the fields.
class ChangeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notifyListeners() { Q_EMIT changed(); }

    // Drops whatever this object holds of the signed-in student, so that the next student who
    // signs in on this machine never sees it. Navigation state keeps its values.
    virtual void forgetStudentData() {}

Q_SIGNALS:
    void changed();
};

// Keeps overlapping loads of one list apart: each load takes a ticket, and only the reply to the
// newest ticket may touch the list. An older reply that arrives later is dropped.
class LatestRequest {
public:
    int start() { return ++m_serial; }
    bool isCurrent(int ticket) const { return ticket == m_serial; }

private:
    int m_serial = 0;
};
