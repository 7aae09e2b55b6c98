#pragma once

#include "Provider/ChangeNotifier.h"

class BlogListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
