#pragma once

#include <QWidget>

// One entry of the navigation stack: a full page, or a dialog that lies over the page below it.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr) : QWidget(parent) {}

    // Asked before a back action pops this page; a page that refuses stays.
    virtual bool canPop() { return true; }

    // Dialogs leave the page below them in sight.
    virtual bool isOverlay() const { return false; }
};
