/*
 * Counts each forgotten student, clears the saved session, and then has every state object created
 * so far that is a ChangeNotifier drop its student data.
 */
#include "Session/ForgetSignedInStudent.h"

#include "Provider/ChangeNotifier.h"
#include "Provider/StateRegistry.h"
#include "Session/SavedSession.h"

namespace {
int g_forgotten = 0;
} // namespace

int forgottenStudents()
{
    return g_forgotten;
}

void forgetSignedInStudent()
{
    ++g_forgotten;
    clearSavedSession();
    StateRegistry::current().forEachCreated([](QObject& object) {
        if (auto* notifier = qobject_cast<ChangeNotifier*>(&object))
            notifier->forgetStudentData();
    });
}
