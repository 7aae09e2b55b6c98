#pragma once

#include "Provider/ChangeNotifier.h"

class StudyMateralsProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
