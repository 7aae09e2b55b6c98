/*
 * Fetches a PDF from an address and shows it through a stacked layout of three views: a centred
 * progress circle, the page view and a failure view with an icon and one line of text. open starts
 * a fetch tagged with a serial number. Its callback loads the bytes into the file and passes the
 * outcome to setState, which picks the view and emits stateChanged. The page view is built over
 * m_file, so it has to be deleted before the file goes, which the destructor does.
 */
#include "Screens/Materials/PdfViewer.h"

#include "platform/Platform.h"
#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfSearch.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// Side of the failure view's document icon, used both to draw the icon and to size its label.
constexpr int kFailureIcon = 72;
} // namespace

// m_pages is handed m_file in the initializer list; m_file is declared before every widget
// pointer, so it is already constructed at that point.
PdfViewer::PdfViewer(PdfViewerController* controller, QWidget* parent)
    : QWidget(parent), m_stack(new QStackedLayout(this)), m_progress(new ProgressCircle),
      m_pages(new PdfPageView(m_file)), m_failure(new QWidget), m_message(new ElidedLabel)
{
    setObjectName(QStringLiteral("pdfViewer"));
    QWidget* loading = ProgressCircle::centred(m_progress);

    auto* picture = new QLabel;
    showIcon(picture, outlineIcon(OutlineIcon::PdfDocument, Theme::grey500, kFailureIcon),
             kFailureIcon);
    picture->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("pdfViewerMessage"));
    m_message->setFont(Theme::font(16, QFont::Medium));
    m_message->setAlignment(Qt::AlignCenter);
    auto* failureColumn = new QVBoxLayout(m_failure);
    failureColumn->addStretch();
    failureColumn->addWidget(picture);
    failureColumn->addWidget(m_message);
    failureColumn->addStretch();

    // The order of adding sets the indices: setState shows the loading view as index 0 for both
    // Empty and Loading.
    m_stack->addWidget(loading);
    m_stack->addWidget(m_pages);
    m_stack->addWidget(m_failure);
    m_pages->setAccessibleName(QStringLiteral("Document"));
    m_stack->setCurrentWidget(loading);

    // A null controller is allowed; the viewer then has no controller attached.
    if (controller)
        controller->attach(this);
}

PdfViewer::~PdfViewer()
{
    // The pages are drawn from the document, which goes with this object's members, before the
    // child widgets would.
    delete m_pages;
}

void PdfViewer::open(const QString& url)
{
    // A repeat call for the same address is skipped only while that document is loading or shown.
    // After a failure, or from Empty, the same address is fetched again.
    if (url == m_url && (m_state == State::Loading || m_state == State::Ready))
        return;
    m_url = url;
    // Each open raises the serial, and a callback whose captured serial is older returns at once.
    // For example, open(a) then open(b) gives serials 1 and 2, and a late answer for a sees 1 != 2
    // and is dropped.
    const int serial = ++m_serial;
    // The previous document is closed before the loading view shows, so it is not drawn while the
    // new one comes.
    m_file.close();
    setState(State::Loading);
    WebFetcher::Options options;
    options.maxBytes = kMaxDocumentBytes;
    const QUrl address(url);
    Platform::current().fetcher().fetch(
        address, options, this, [this, serial, address](const FetchResult& got) {
            if (serial != m_serial)
                return;
            if (!got.ok) {
                // No answer at all from a web address is a connection that failed: the student
                // asked for the document with a tap, so the snack bar says why it is not coming.
                if (got.status == 0 && WebFetcher::isWebAddress(address))
                    Navigator::current().showUnreachable();
                setState(State::Failed, QString::fromLatin1(kCannotFetchText));
                return;
            }
            // Bytes that arrive but do not parse end as Failed with the "could not be opened"
            // text, not the fetch text.
            m_file.load(got.bytes);
            if (m_file.status() == PdfFile::Status::Ready)
                setState(State::Ready);
            else
                setState(State::Failed, QString::fromLatin1(kCannotReadText));
        });
}

void PdfViewer::setState(State state, const QString& message)
{
    m_state = state;
    m_message->setText(message);
    m_message->setToolTip(message);
    switch (state) {
    case State::Empty:
    case State::Loading:
        m_stack->setCurrentIndex(0);
        break;
    case State::Ready:
        m_stack->setCurrentWidget(m_pages);
        break;
    case State::Failed:
        m_stack->setCurrentWidget(m_failure);
        break;
    }
    Q_EMIT stateChanged();
}
