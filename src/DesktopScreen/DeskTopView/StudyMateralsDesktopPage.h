#pragma once

#include "Widgets/Page.h"

class CardGrid;
class ElidedLabel;
class EmptyListView;
class PdfSearchTools;
class PdfViewer;
class PdfViewerController;
class ProgressCircle;
class QScrollArea;
class QStackedLayout;
class QToolButton;
class QVBoxLayout;

// The desktop frame's "Notes" page: the study materials as cards in lines, or, once one is
// chosen, its document inside the content area with a bar over its top left corner (back arrow,
// title, search, clear, previous, next). Which of the two shows, and which document, is kept by
// the state object; the search lives as long as this page.
class StudyMateralsDesktopPage : public Page {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 120;

    explicit StudyMateralsDesktopPage(QWidget* parent = nullptr);

    ProgressCircle* progress() const { return m_progress; }
    QScrollArea* listArea() const { return m_listArea; }
    CardGrid* cards() const { return m_cards; }
    EmptyListView* emptyView() const { return m_empty; }
    QWidget* inlineViewer() const { return m_inline; }
    QWidget* viewerBar() const { return m_bar; }
    QToolButton* backButton() const { return m_back; }
    ElidedLabel* titleLabel() const { return m_title; }
    PdfViewer* viewer() const { return m_viewer; }
    PdfSearchTools* searchTools() const { return m_searchTools; }
    PdfViewerController* pdfViewerController() const { return m_pdfViewerController; }
    int sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void applySizes();
    void open(int index);
    void placeBar();
    QWidget* buildInlineViewer();

    PdfViewerController* m_pdfViewerController;
    QStackedLayout* m_stack;
    ProgressCircle* m_progress;
    QScrollArea* m_listArea;
    QVBoxLayout* m_listColumn;
    CardGrid* m_cards;
    EmptyListView* m_empty;
    QWidget* m_inline = nullptr;
    QWidget* m_bar = nullptr;
    QToolButton* m_back = nullptr;
    ElidedLabel* m_title = nullptr;
    PdfViewer* m_viewer = nullptr;
    PdfSearchTools* m_searchTools = nullptr;
};
