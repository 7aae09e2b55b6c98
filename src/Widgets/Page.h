#pragma once

#include <QWidget>

class OverlayFrame;

// One entry of the navigation stack: a full page, or a dialog that lies over the page below it.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr) : QWidget(parent) {}

    // Asked before a back action pops this page; a page that refuses stays.
    virtual bool canPop() { return true; }

    // Dialogs leave the page below them in sight.
    virtual bool isOverlay() const { return false; }

    // Where the sheets and dialogs pushed over this page show: over the whole navigator, or, while
    // the page gives a frame, in that frame. A page whose frame comes or goes tells the navigator
    // (Navigator::reframeOverlays) before a frame it gave goes.
    virtual OverlayFrame* overlayFrame() const { return nullptr; }

    // The controls that Tab visits on this page, in reading order: the order of the layouts, top
    // to bottom and left to right, whatever order they were made in. A page shown inside another
    // (the frame's content page) is part of the one around it.
    QList<QWidget*> tabOrder() const;

    // Gives `widget` the focus as the keyboard moves it, and scrolls it into sight in the scroll
    // areas around it.
    static void focusInView(QWidget* widget, Qt::FocusReason reason);

protected:
    bool focusNextPrevChild(bool next) override;
};
