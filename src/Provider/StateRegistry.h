#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// The shared state objects, one of each per process, reached by their type. Each is registered
// with a factory and made the first time somebody asks for it; it then lives as long as the
// registry.
class StateRegistry {
public:
    StateRegistry();
    ~StateRegistry();
    StateRegistry(const StateRegistry&) = delete;
    StateRegistry& operator=(const StateRegistry&) = delete;

    static StateRegistry& current();

    template <class T>
    void add(std::function<std::unique_ptr<T>()> factory = [] { return std::make_unique<T>(); })
    {
        Entry entry;
        entry.name = T::staticMetaObject.className();
        entry.factory = [factory = std::move(factory)]() -> std::unique_ptr<QObject> {
            return factory();
        };
        m_order.append(std::type_index(typeid(T)));
        m_entries.emplace(std::type_index(typeid(T)), std::move(entry));
    }

    template <class T> T& get() { return static_cast<T&>(object(std::type_index(typeid(T)))); }

    template <class T> bool isCreated() const
    {
        const auto it = m_entries.find(std::type_index(typeid(T)));
        return it != m_entries.end() && it->second.instance;
    }

    // Runs `f` on every object made so far, in the order they were made.
    void forEachCreated(const std::function<void(QObject&)>& f);

    // Class names in registration order, and in order of creation.
    QList<QByteArray> registeredNames() const;
    QList<QByteArray> createdNames() const { return m_createdNames; }

private:
    struct Entry {
        QByteArray name;
        std::function<std::unique_ptr<QObject>()> factory;
        std::unique_ptr<QObject> instance;
    };

    QObject& object(std::type_index type);

    std::unordered_map<std::type_index, Entry> m_entries;
    QList<std::type_index> m_order;
    QList<std::type_index> m_creationOrder;
    QList<QByteArray> m_createdNames;
};

// The shared state object of type T.
template <class T> T& state()
{
    return StateRegistry::current().get<T>();
}
