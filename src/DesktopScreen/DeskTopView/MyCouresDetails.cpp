/*
 * Shows one order in full: an app bar titled with the order number over a scrolling white body
 * that holds a TwoBlocks pair and a divider. The constructor builds both blocks, and each builder
 * stores the labels it makes in member pointers and lists. addressLines and amountRows read the
 * shown texts back from those labels in the order they were added. resizeEvent hands the window
 * width to the TwoBlocks and sizes the course text column from it. Both builders run in the
 * constructor body, after orderId and order are set, and read them there.
 */
#include "DesktopScreen/DeskTopView/MyCouresDetails.h"

#include "platform/DateFormat.h"
#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/HtmlView.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 16;
constexpr int kPictureSize = 100;
// The course texts column's share of the window width; a 1200 px window gives a 300 px column.
constexpr double kCourseTextShare = 0.25;

// A plain horizontal rule; for a QFrame line the stylesheet colour sets the colour the line is
// drawn in.
QFrame* dividerLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
    return line;
}

// An order without an id gives empty text, so the title reads "Order # " and the number label "#".
QString idText(const std::optional<int>& id)
{
    return id ? QString::number(*id) : QString();
}
} // namespace

// With id 42 the app bar reads "Order # 42"; the bar is made before the body and sits above it.
PopularCouresDetails::PopularCouresDetails(const std::optional<int>& id,
                                           const MyOrdersCoursesModel& shown)
    : orderId(id), order(shown), m_appBar(new AppBar(QStringLiteral("Order # ") + idText(id)))
{
    setObjectName(QStringLiteral("PopularCouresDetails"));
    Theme::fillBackground(this, Qt::white);

    // The two builders set separate members, so the unspecified order in which C++ evaluates these
    // arguments changes nothing.
    m_blocks = new TwoBlocks(makeLeftBlock(), makeRightBlock());
    auto* content = new QWidget;
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(16);
    page->addWidget(m_blocks);
    page->addWidget(dividerLine());
    // The stretch holds the blocks and divider at the top when the window is taller than the
    // content.
    page->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    // Stretch factor 1 gives the scroll body all the height left under the app bar.
    outer->addWidget(scrollBody(content, Qt::white), 1);
}

QWidget* PopularCouresDetails::makeLeftBlock()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 16, 16);
    column->setSpacing(12);

    m_number = Courses::plainLabel(18, QFont::Bold);
    m_number->setText(QStringLiteral("#") + idText(orderId));
    m_date = Courses::plainLabel(14);
    // A date that is missing or cannot be read shows as nothing rather than a wrong one.
    m_date->setText(DateFormat::localDateTime(order.created_at));
    auto* calendar = new QLabel;
    showIcon(calendar, outlineIcon(OutlineIcon::Calendar, Qt::darkGray, kIconSize), kIconSize);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    dateRow->addWidget(calendar);
    dateRow->addWidget(m_date, 1);
    column->addWidget(m_number);
    column->addLayout(dateRow);

    // The ID selector draws the border and rounding on this box only, not on the labels inside it.
    auto* addressBox = new QFrame;
    addressBox->setObjectName(QStringLiteral("addressBox"));
    addressBox->setStyleSheet(
        QStringLiteral("#addressBox { border: 1px solid #DDDDDD; border-radius: 6px; }"));
    auto* address = new QVBoxLayout(addressBox);
    address->setContentsMargins(12, 12, 12, 12);
    address->setSpacing(4);
    auto* heading = Courses::plainLabel(16, QFont::Bold);
    heading->setText(QStringLiteral("Address"));
    address->addWidget(heading);
    using Courses::textOf;
    // The first three lines are the signed-in student's own, not the order's.
    const QStringList lines = {
        Session::userName + QStringLiteral("   , "),
        Session::userEmail + QStringLiteral(" ,  "),
        Session::userMobile + QStringLiteral("  , "),
        textOf(order.address) + QStringLiteral("  ,") + textOf(order.landmark) +
            QStringLiteral(" ,") + textOf(order.city) + QStringLiteral(" "),
        textOf(order.state) + QStringLiteral("  ,") + textOf(order.pincode) + QStringLiteral("  "),
    };
    // Every line gets its own label, kept in m_addressLines so addressLines returns the five texts
    // in this order.
    for (const QString& text : lines) {
        auto* line = Courses::plainLabel(14);
        line->setText(text);
        address->addWidget(line);
        m_addressLines << line;
    }
    column->addWidget(addressBox);

    auto* paymentHeading = Courses::plainLabel(16, QFont::Bold);
    paymentHeading->setText(QStringLiteral("Payment Method"));
    m_payment = Courses::plainLabel(14);
    m_payment->setText(textOf(order.payment_method));
    column->addWidget(paymentHeading);
    column->addWidget(m_payment);
    column->addStretch();
    return block;
}

QWidget* PopularCouresDetails::makeRightBlock()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(10);

    // Without a course, m_courseBox and m_courseTexts stay null, and resizeEvent checks for that.
    if (order.course) {
        const auto& course = *order.course;
        // The box shades under a press and does nothing more.
        m_courseBox = new ShadowCard(TapCard::kRadius);
        auto* picture = new CoursePicture;
        picture->setFixedSize(kPictureSize, kPictureSize);
        picture->setStoredPath(course.image);
        m_courseTexts = new QWidget;
        auto* texts = new QVBoxLayout(m_courseTexts);
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(6);
        m_courseName = Courses::plainLabel(16, QFont::Bold);
        m_courseName->setText(Courses::textOf(course.course_name));
        texts->addWidget(m_courseName);
        // The subtitle is HTML, cut to two lines; a course without one gets no row between name
        // and price.
        if (course.subtitle) {
            auto* subtitle = new HtmlView;
            subtitle->setMaximumLines(2);
            subtitle->setFont(Theme::font(14));
            subtitle->setHtml(*course.subtitle);
            texts->addWidget(subtitle);
        }
        m_coursePrice = Courses::plainLabel(15, QFont::Bold);
        m_coursePrice->setText(Courses::priceText(course.full_price));
        texts->addWidget(m_coursePrice);
        texts->addStretch();
        auto* row = new QHBoxLayout(m_courseBox);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(12);
        // Top alignment keeps the 100 px picture level with the name when the texts are taller
        // than the picture.
        row->addWidget(picture, 0, Qt::AlignTop);
        row->addWidget(m_courseTexts);
        row->addStretch();
        column->addWidget(m_courseBox);
    }

    // The stretch on column 0 pushes the amounts in column 1 to the right edge.
    auto* amounts = new QGridLayout;
    amounts->setHorizontalSpacing(12);
    amounts->setVerticalSpacing(8);
    amounts->setColumnStretch(0, 1);
    // Each call adds a row under the last one, whatever its index, and records the label pair so
    // amountRows can return the rows in the same order.
    auto addAmount = [&](const QString& label, const std::optional<double>& amount) {
        auto* name = Courses::plainLabel(15);
        name->setText(label);
        auto* value = Courses::plainLabel(15, QFont::Bold);
        value->setText(Courses::amountText(amount));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int row = amounts->rowCount();
        amounts->addWidget(name, row, 0);
        amounts->addWidget(value, row, 1);
        m_amounts.append(qMakePair(name, value));
    };
    // Dividers span both columns and are not recorded, so amountRows never includes them.
    auto addDivider = [&] { amounts->addWidget(dividerLine(), amounts->rowCount(), 0, 1, 2); };
    addAmount(QStringLiteral("Subtotal"), order.subtotal);
    // An order without a discount, or whose discount is missing, has no "Discount" row.
    if (order.coupon_discount.value_or(0) > 0)
        addAmount(QStringLiteral("Discount"), order.coupon_discount);
    addAmount(QStringLiteral("Tax"), order.tax_price);
    addDivider();
    addAmount(QStringLiteral("Final Amount"), order.total_price);
    addDivider();
    column->addLayout(amounts);
    column->addStretch();
    return block;
}

QStringList PopularCouresDetails::addressLines() const
{
    QStringList lines;
    for (const QLabel* line : m_addressLines)
        lines << line->text();
    return lines;
}

// For an order without a discount this returns three pairs: Subtotal, Tax and Final Amount.
QList<QPair<QString, QString>> PopularCouresDetails::amountRows() const
{
    QList<QPair<QString, QString>> rows;
    for (const auto& [label, amount] : m_amounts)
        rows.append(qMakePair(label->text(), amount->text()));
    return rows;
}

void PopularCouresDetails::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The width comes from WindowSize, not from this page, so the layout follows the whole window.
    const int w = WindowSize::width(this);
    m_blocks->arrange(w);
    // Null for orders without a course, whose page has no course column to size.
    if (m_courseTexts)
        m_courseTexts->setFixedWidth(qRound(w * kCourseTextShare));
}
