/*
 * Keeps one lazily made instance per registered type, reached through a single current registry.
 * object() builds an instance from its factory on first request and records the creation order;
 * forEachCreated visits instances in that order, and the destructor resets them in reverse.
 */
#include "Provider/StateRegistry.h"

namespace {
StateRegistry* g_current = nullptr;
}

StateRegistry::StateRegistry()
{
    // Only one registry may exist at a time.
    Q_ASSERT(!g_current);
    g_current = this;
}

StateRegistry::~StateRegistry()
{
    // Later objects may hold on to earlier ones, so they go first.
    for (auto it = m_creationOrder.crbegin(); it != m_creationOrder.crend(); ++it)
        m_entries.at(*it).instance.reset();
    g_current = nullptr;
}

StateRegistry& StateRegistry::current()
{
    Q_ASSERT(g_current);
    return *g_current;
}

QList<QByteArray> StateRegistry::registeredNames() const
{
    QList<QByteArray> names;
    // Names in registration order, created or not.
    for (const auto& type : m_order)
        names << m_entries.at(type).name;
    return names;
}

void StateRegistry::forEachCreated(const std::function<void(QObject&)>& f)
{
    for (const auto& type : m_creationOrder)
        f(*m_entries.at(type).instance);
}

QObject& StateRegistry::object(std::type_index type)
{
    auto it = m_entries.find(type);
    Q_ASSERT_X(it != m_entries.end(), "StateRegistry", "state object was never registered");
    Entry& entry = it->second;
    // Only the first request builds the instance and records it for teardown and forEachCreated.
    if (!entry.instance) {
        entry.instance = entry.factory();
        m_creationOrder.append(type);
        m_createdNames.append(entry.name);
    }
    return *entry.instance;
}
