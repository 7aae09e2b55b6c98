/*
 * Clears the saved session, then asks each already-created object in the state registry that is a
 * ChangeNotifier to forget its student data; other objects are passed over.
 */
#include "ForgetSignedInStudent.h"

#include "Provider/ChangeNotifier.h"
#include "Provider/StateRegistry.h"
#include "SavedSession.h"

void forgetSignedInStudent()
{
    clearSavedSession();
    StateRegistry::current().forEachCreated([](QObject& object) {
        if (auto* notifier = qobject_cast<ChangeNotifier*>(&object))
            notifier->forgetStudentData();
    });
}
