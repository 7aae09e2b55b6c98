#pragma once

#include "Provider/ChangeNotifier.h"

class ExamQuestionAnswerProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
