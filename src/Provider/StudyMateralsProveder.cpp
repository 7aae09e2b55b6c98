/*
 * Keeps the student's study materials, a loading flag and the inline document's fields for
 * listening pages. A load empties the list, sets the flag and notifies, posts the student id and
 * page 1 to /study-materials, and on a reply that is still the latest fills materialsList from its
 * data array, clears the flag and notifies again.
 */
#include "Provider/StudyMateralsProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"

void StudyMateralsProveder::loadStudyMaterals()
{
    // A reply that arrives after a newer load has emptied the list belongs to no one.
    const int ticket = m_latest.start();
    clearData();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)}, {"page", "1"}};
    Platform::current().http().post(
        "/study-materials", form, this, [this, ticket](const HttpResult& reply) {
            if (!m_latest.isCurrent(ticket))
                return;
            const auto object = reply.object();
            // A reply without an object holding a data array, or whose rows fail to read, changes
            // nothing further.
            if (!object || !object->value("data").isArray())
                return;
            auto read =
                JsonReader::readList<StudyMateralsModelData::Data>(object->value("data").toArray());
            if (!read)
                return;
            materialsList = std::move(*read);
            Console::write(QString::number(materialsList.size()));
            isLoading = false;
            notifyListeners();
        });
}

void StudyMateralsProveder::clearData()
{
    materialsList.clear();
    notifyListeners();
}

void StudyMateralsProveder::forgetStudentData()
{
    // A fresh ticket that no reply carries, so a load still waiting finds its reply out of date.
    m_latest.start();
    materialsList.clear();
    isLoading = false;
    showPdf = false;
    pdfUrl.clear();
    pdfName.clear();
    notifyListeners();
}
