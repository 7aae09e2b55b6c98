/*
 * Runs StudyMateralsProveder against a scripted backend. A load posts the signed-in student and
 * page one to /study-materials and fills materialsList from the reply's data array. A reply that
 * cannot be read leaves the busy flag set and the list empty. forgetStudentData clears the list
 * and the open PDF state together.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

class TestStudyMateralsProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsTheStudentAndPageOne()
    {
        TestApp app;
        Session::studentId = 42;
        Session::apiToken = "tok";
        // The second element has only an id, so its missing optional fields must stay unset rather
        // than make the load fail.
        app.backend().onJson("/study-materials", R"({"data":[
            {"id":1,"name":"DI sets","batch_id":3,"materials":"pdf/di.pdf"},{"id":2}]})");
        StudyMateralsProveder& materials = state<StudyMateralsProveder>();
        materials.loadStudyMaterals();
        // isLoading is set before the reply arrives and clears once the reply has been read.
        QVERIFY(materials.isLoading);
        QTRY_VERIFY(!materials.isLoading);

        const RecordedRequest sent = app.backend().last("/study-materials");
        // The field names are compared in order, so the request carries exactly these two fields
        // and no token field.
        QCOMPARE(sent.fieldNames(), QStringList({"student_id", "page"}));
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(sent.field("page"), QString("1"));
        QCOMPARE(materials.materialsList.size(), 2);
        QCOMPARE(*materials.materialsList.at(0).materials, QString("pdf/di.pdf"));
        QVERIFY(!materials.materialsList.at(1).name);
    }

    void aFailedLoadKeepsTheBusyFlag_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        // Each row breaks the expected shape in one way: a bare list instead of an object, no data
        // key, a batch id given as text, and a reply the transport drops.
        QTest::newRow("bare array") << ScriptedReply::json(R"([{"id":1}])");
        QTest::newRow("data missing") << ScriptedReply::json(R"({"status":"Success"})");
        QTest::newRow("batch as text") << ScriptedReply::json(R"({"data":[{"batch_id":"3"}]})");
        QTest::newRow("transport failure") << ScriptedReply::dropped();
    }
    void aFailedLoadKeepsTheBusyFlag()
    {
        QFETCH(ScriptedReply, reply);
        TestApp app;
        app.backend().on("/study-materials", reply);
        // The test waits on callFinished rather than on the busy flag, because the flag never
        // clears on these failures.
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        StudyMateralsProveder& materials = state<StudyMateralsProveder>();
        materials.loadStudyMaterals();
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(materials.isLoading);
        QVERIFY(materials.materialsList.isEmpty());
    }

    void forgetsTheMaterialsAndTheOpenDocument()
    {
        TestApp app;
        app.backend().onJson("/study-materials", R"({"data":[{"id":1}]})");
        StudyMateralsProveder& materials = state<StudyMateralsProveder>();
        materials.loadStudyMaterals();
        QTRY_VERIFY(!materials.isLoading);
        materials.showPdf = true;
        materials.pdfUrl = "http://127.0.0.1/media/pdf/di.pdf";
        materials.pdfName = "DI sets";
        materials.forgetStudentData();
        QVERIFY(materials.materialsList.isEmpty());
        // The open document's flag, address and name are all reset along with the list.
        QVERIFY(!materials.showPdf && materials.pdfUrl.isEmpty() && materials.pdfName.isEmpty());
    }
};

QTEST_MAIN(TestStudyMateralsProveder)
#include "tst_studymateralsproveder.moc"
