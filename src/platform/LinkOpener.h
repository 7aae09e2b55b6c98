#pragma once

#include <QString>
#include <QUrl>

// Opens web, telephone, e-mail and chat addresses in the system. Addresses that come from the
// back end are opened only when they are web addresses with a host; telephone and e-mail links
// come only from the build settings.
class LinkOpener {
public:
    enum class Source { Setting, BackEnd };

    virtual ~LinkOpener() = default;

    // Writes the address to the console and opens it; writes "Could not launch <address>" and
    // returns false when it cannot be opened or is refused.
    bool launch(const QString& address, Source source);

protected:
    virtual bool open(const QUrl& url) = 0;
};

class SystemLinkOpener : public LinkOpener {
protected:
    bool open(const QUrl& url) override;
};
