#include "support/LiveObjects.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <malloc.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

// Qt's table of hooks for debugging tools (exported by Qt Core, declared in its private
// qhooks_p.h): a version, the table's size, Qt's version, then the functions called as each
// QObject is made and as it goes.
extern quintptr Q_CORE_EXPORT qtHookData[];

// The address sanitizer's allocator interface; absent without it.
extern "C" {
size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                              void (*)(const volatile void*)) __attribute__((weak));
int __sanitizer_get_ownership(const volatile void*) __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void*) __attribute__((weak));
}

namespace {

enum HookIndex { HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };
using ObjectHook = void (*)(QObject*);

std::mutex g_mutex;
std::unordered_set<QObject*>* g_live = nullptr;
ObjectHook g_previousAdd = nullptr;
ObjectHook g_previousRemove = nullptr;

void added(QObject* object)
{
    {
        const std::lock_guard lock(g_mutex);
        if (g_live)
            g_live->insert(object);
    }
    if (g_previousAdd)
        g_previousAdd(object);
}

void removed(QObject* object)
{
    {
        const std::lock_guard lock(g_mutex);
        if (g_live)
            g_live->erase(object);
    }
    if (g_previousRemove)
        g_previousRemove(object);
}

// Reaches QObject::receivers, which Qt keeps for an object's own use, through a member pointer
// named by a class that makes it public.
struct ReceiverCount : QObject {
    using QObject::receivers;
};

} // namespace

LiveObjects::LiveObjects()
{
    const std::lock_guard lock(g_mutex);
    if (g_live || qtHookData[HookDataSize] <= RemoveQObject)
        return;
    g_live = new std::unordered_set<QObject*>;
    g_previousAdd = reinterpret_cast<ObjectHook>(qtHookData[AddQObject]);
    g_previousRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    m_tracking = true;
}

LiveObjects::~LiveObjects()
{
    if (!m_tracking)
        return;
    const std::lock_guard lock(g_mutex);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(g_previousAdd);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(g_previousRemove);
    delete g_live;
    g_live = nullptr;
}

LiveObjects::Census LiveObjects::census() const
{
    Census out;
    const std::lock_guard lock(g_mutex);
    if (!g_live)
        return out;
    QThread* const window = QCoreApplication::instance()->thread();
    for (QObject* object : *g_live) {
        const QByteArray name(object->metaObject()->className());
        // The workers of Qt's thread pools, and what lives in them, come and go on the pools'
        // own schedule.
        if (object->thread() != window || name == "QThreadPoolThread")
            continue;
        ++out[name];
    }
    return out;
}

int LiveObjects::total() const
{
    int n = 0;
    for (const int count : census())
        n += count;
    return n;
}

QString LiveObjects::difference(const Census& before, const Census& after)
{
    QStringList lines;
    Census all = before;
    all.insert(after);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const int was = before.value(it.key());
        const int is = after.value(it.key());
        if (was != is)
            lines << QStringLiteral("%1 %2 -> %3")
                         .arg(QString::fromLatin1(it.key()))
                         .arg(was)
                         .arg(is);
    }
    return lines.join(QLatin1Char('\n'));
}

int receiversOf(const QObject& object)
{
    const auto count = &ReceiverCount::receivers;
    int n = 0;
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // The form SIGNAL() gives: the code of a signal, then its signature.
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
        n += (object.*count)(signal.constData());
    }
    return n;
}

namespace {

// The sanitizer's own count is the sum of counts each thread keeps, and while a thread ends its
// part of the sum is not to be trusted: a count taken as the network access's thread ended, right
// after its connections were closed, was a megabyte off and right again a moment later, so a
// busy machine, which draws out the ending, failed a sound run. This count is kept as each block
// is allocated and freed, by whichever thread.
std::atomic<qint64> g_heapBytes{0};

void blockAllocated(const volatile void*, size_t size)
{
    g_heapBytes.fetch_add(qint64(size), std::memory_order_relaxed);
}

void blockFreed(const volatile void* block)
{
    if (block && __sanitizer_get_ownership(block))
        g_heapBytes.fetch_sub(qint64(__sanitizer_get_allocated_size(block)),
                              std::memory_order_relaxed);
}

bool countEveryBlock()
{
    if (!__sanitizer_install_malloc_and_free_hooks || !__sanitizer_get_current_allocated_bytes)
        return false;
    g_heapBytes = qint64(__sanitizer_get_current_allocated_bytes());
    return __sanitizer_install_malloc_and_free_hooks(blockAllocated, blockFreed) != 0;
}

} // namespace

qint64 heapBytesInUse()
{
    static const bool counting = countEveryBlock();
    if (counting)
        return g_heapBytes.load(std::memory_order_relaxed);
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}
