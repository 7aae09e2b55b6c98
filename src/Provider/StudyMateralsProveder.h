#pragma once

#include "Model/StudyMateralsModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>

// The student's study materials, and the document that the desktop page shows inline.
class StudyMateralsProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    bool showPdf = false;
    QString pdfUrl;
    QString pdfName;
    QList<StudyMateralsModelData::Data> materialsList;
    bool isLoading = false;

    void loadStudyMaterals();
    void clearData();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
