#pragma once

#include "platform/PdfFile.h"

#include <QWidget>

class ElidedLabel;
class PdfPageView;
class PdfViewerController;
class ProgressCircle;
class QStackedLayout;

// Shows one PDF document fetched from an address: a progress circle while it comes, then its
// pages, or, when it cannot be fetched or read, an empty view with one line that says so. The
// controller it is given searches it.
class PdfViewer : public QWidget {
    Q_OBJECT
public:
    enum class State { Empty, Loading, Ready, Failed };

    // Documents larger than this are not fetched.
    static constexpr qint64 kMaxDocumentBytes = 100 * 1024 * 1024;
    static constexpr auto kCannotFetchText = "This document could not be loaded.";
    static constexpr auto kCannotReadText = "This document could not be opened.";

    explicit PdfViewer(PdfViewerController* controller, QWidget* parent = nullptr);
    ~PdfViewer() override;

    // Fetches and shows the document at `url`. The document already shown or on its way for the
    // same address stays.
    void open(const QString& url);
    const QString& url() const { return m_url; }
    State state() const { return m_state; }

    PdfFile& file() { return m_file; }
    PdfPageView* pageView() const { return m_pages; }
    ElidedLabel* messageLabel() const { return m_message; }

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state, const QString& message = QString());

    PdfFile m_file;
    QString m_url;
    State m_state = State::Empty;
    int m_serial = 0;
    QStackedLayout* m_stack;
    ProgressCircle* m_progress;
    PdfPageView* m_pages;
    QWidget* m_failure;
    ElidedLabel* m_message;
};
