#pragma once

#include "Provider/ChangeNotifier.h"

class LectureProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
