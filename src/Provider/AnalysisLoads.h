#pragma once

#include "platform/HttpTransport.h"
#include "Provider/ChangeNotifier.h"
#include "Widgets/Navigator.h"

// Whether a reply of an analysis or review load is still awaited: not when a newer load of its
// kind has started since (the student picked another test, section or filter) or the student has
// signed out, and not when it never reached the back end, which the student is told about since
// every one of these loads follows a tap of theirs.
inline bool stillAwaited(const HttpResult& reply, const LatestRequest& latest, int ticket)
{
    if (!latest.isCurrent(ticket))
        return false;
    if (reply.isTransportFailure()) {
        Navigator::current().showUnreachable();
        return false;
    }
    return true;
}
