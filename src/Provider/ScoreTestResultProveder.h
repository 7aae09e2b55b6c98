/*
 * A shared state adding no members to ChangeNotifier.
 */
#pragma once

#include "Provider/ChangeNotifier.h"

class ScoreTestResultProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
