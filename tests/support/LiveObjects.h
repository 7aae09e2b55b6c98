#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

// Every QObject of the window's thread made while a LiveObjects lives, counted by class: the
// objects that are still alive, whoever holds them, parented or not. Qt tells it through the
// object hooks it keeps for debugging tools, one tracker at a time. Two counts taken some work
// apart tell what that work made and kept. The workers of Qt's thread pools, and the objects of
// other threads, are left out: they come and go on a schedule of their own.
class LiveObjects {
public:
    using Census = QMap<QByteArray, int>;

    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    // False when this Qt offers no object hooks; the counts are then empty.
    bool isTracking() const { return m_tracking; }
    // The tracked objects alive now, by class name.
    Census census() const;
    int total() const;

    // "QThread 5 -> 65", one line a class whose count differs, or "" when none does.
    static QString difference(const Census& before, const Census& after);

private:
    bool m_tracking = false;
};

// The connections made to every signal of `object`.
int receiversOf(const QObject& object);

// The bytes of the heap in use: counted block by block as they are allocated and freed when the
// address sanitizer runs (from its count at the first call), else as the allocator counts them,
// small blocks and large ones alike. Compare two counts, not a count with a figure.
qint64 heapBytesInUse();
