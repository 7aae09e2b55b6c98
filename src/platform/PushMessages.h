#pragma once

#include <QString>

#include <functional>
#include <optional>

// The push-message service that gives the device token. This system has none, so the default
// source answers "no token" at once.
class PushTokenSource {
public:
    virtual ~PushTokenSource() = default;
    virtual void fetchToken(std::function<void(std::optional<QString>)> done) = 0;
};

class NoPushService : public PushTokenSource {
public:
    void fetchToken(std::function<void(std::optional<QString>)> done) override
    {
        done(std::nullopt);
    }
};
