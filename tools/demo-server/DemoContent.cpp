// Study materials, blogs and their media for the demo back end: the blog posts of a category page
// by page, and the stored files the client fetches below "/media": sample PDF documents and post
// pictures, drawn when first asked for.
#include "DemoServer.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace {

// A page of blog posts holds this many; page p takes the matching posts from index (p - 1) * 4 up
// to, but not including, p * 4.
constexpr int kPostsPerPage = 4;
// Body of each 404 reply in this file: an unknown material name, or a picture name that does not
// end in .png.
const QByteArray kNotFound = R"({"success":false,"message":"Not found"})";

// One sample document: its title and a writer of the text of page `n` (from 1), line by line.
struct SampleDocument {
    QString title;
    // The number of pages drawDocument draws; page is called with 1 through this count, so its
    // writer must accept each of those values.
    int pages = 1;
    std::function<QStringList(int)> page;
};

// Writes page n of the interpretation sets: a table whose figures depend on n and the company
// index c, then five questions. For n = 1 and c = 0 the base is 120 + 0 + 9 = 129, which gives
// 129, 143 and 129 + 22 + 5 = 156.
QStringList interpretationSet(int n)
{
    static const QStringList companies = {"Arvind Textiles", "Bharat Metals", "Coral Foods",
                                          "Delta Pharma", "Everest Cement"};
    QStringList lines = {QStringLiteral("Set %1: Sales of five companies (in crore rupees)").arg(n),
                         QString()};
    for (int c = 0; c < companies.size(); ++c) {
        const int base = 120 + 35 * c + 9 * n;
        // A field width of -18 pads the company name on the right to 18 characters before the year
        // figures.
        lines << QStringLiteral("%1   2021: %2   2022: %3   2023: %4")
                     .arg(companies[c], -18)
                     .arg(base)
                     .arg(base + 14 + c * 3)
                     .arg(base + 22 + (n % 4) * 5);
    }
    lines << QString() << QStringLiteral("Questions");
    // Question 1 asks about company n % 5 and question 5 about company (n + 2) % 5, so for n = 1
    // these are companies 1 and 3.
    lines << QStringLiteral(
                 "1. What is the percentage growth in the sales of %1 from 2021 to 2023?")
                 .arg(companies[n % companies.size()]);
    lines << QStringLiteral("2. What is the ratio of the total sales in 2022 to those in 2021?");
    lines << QStringLiteral("3. Which company shows the highest percentage increase in 2023?");
    // The fourth question spans two lines, and the second line is indented under its text.
    lines << QStringLiteral(
        "4. The average sales of the five companies in 2023 is what percentage");
    lines << QStringLiteral("   of the average sales in 2021?");
    lines << QStringLiteral("5. If the sales of %1 grow by 12 percent in 2024, what will they be?")
                 .arg(companies[(n + 2) % companies.size()]);
    lines << QString() << QStringLiteral("Hint: write each ratio as a fraction before you divide.");
    return lines;
}

// Page n shows entry (n - 1) % 6 of the fixed texts; the document has six pages, so each entry
// appears exactly once.
QStringList syllogismPage(int n)
{
    static const QList<QStringList> pages = {
        {"Rule 1: Two particular statements give no definite conclusion.",
         "Rule 2: Two negative statements give no definite conclusion.",
         "Rule 3: A negative statement makes the conclusion negative.",
         "Rule 4: If one statement is particular, the conclusion is particular."},
        {"Example: All pens are books. Some books are bags.",
         "Conclusion I: Some pens are bags. (does not follow)",
         "Conclusion II: Some bags are books. (follows: conversion of a particular statement)"},
        {"Possibility questions: a conclusion that can be true follows as a possibility.",
         "Draw the least overlapping diagram first, then test each conclusion."},
        {"Either-or pairs: two conclusions about the same terms, one of them negative,",
         "neither of which follows alone, make an either-or pair."},
        {"Practice: All cups are plates. No plate is a spoon. Some spoons are forks.",
         "Conclusion I: No cup is a spoon. Conclusion II: Some forks are not plates."},
        {"Answers to the practice set are on the last page of the syllogism booklet.",
         "Rule check: apply Rule 3 before you draw any diagram."},
    };
    QStringList lines = {QStringLiteral("Syllogism, part %1").arg(n), QString()};
    lines << pages[(n - 1) % pages.size()];
    return lines;
}

// Page n shows entry (n - 1) % 4; with four pages in the document, each sheet appears once.
QStringList formulaPage(int n)
{
    static const QList<QStringList> pages = {
        {"Percentage change = (new value - old value) / old value x 100",
         "Successive changes of a% and b%: a + b + ab/100 percent",
         "x is what percentage of y: x / y x 100"},
        {"Ratio a : b scaled by k stays a : b; compound ratio of a : b and c : d is ac : bd",
         "Dividing N in the ratio a : b gives N x a / (a + b) and N x b / (a + b)"},
        {"Profit percentage = profit / cost price x 100",
         "Discount percentage = discount / marked price x 100"},
        {"Simple interest = P x R x T / 100", "Compound amount = P (1 + R/100)^T",
         "Average of n numbers = sum / n"},
    };
    QStringList lines = {QStringLiteral("Formula sheet, page %1").arg(n), QString()};
    lines << pages[(n - 1) % pages.size()];
    return lines;
}

// Maps the requested file name to its document, built on the first call; a name that is not listed
// gets a 404 from material.
const QHash<QString, SampleDocument>& documents()
{
    static const QHash<QString, SampleDocument> all = {
        {"di-sets.pdf", {"Data Interpretation sets", 12, interpretationSet}},
        {"syllogism.pdf", {"Syllogism rules", 6, syllogismPage}},
        {"formulas.pdf", {"Formula sheet: percentages and ratios", 4, formulaPage}},
        {"mock-strategy.pdf",
         {"Full mock strategy notes", 3,
          [](int n) {
              // Every page of the strategy notes has the same text, apart from the page number in
              // its first line.
              return QStringList{QStringLiteral("Strategy notes, page %1").arg(n), QString(),
                                 "Round 1: answer every question you can solve in under a minute.",
                                 "Round 2: return to the long sets you marked for review.",
                                 "Round 3: check the questions marked for review once more."};
          }}},
    };
    return all;
}

// Renders every page of doc into an in-memory PDF: the title at the top of each page, the page's
// lines below it, and a footer with the page count.
QByteArray drawDocument(const SampleDocument& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so an A4 page is about 595 by 842 units, and the
    // margin of 48 and the footer at 800 fall inside it.
    writer.setResolution(72);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Zentrova demo"));
    QPainter p(&writer);
    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPixelSize(20);
    heading.setBold(true);
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPixelSize(11);
    for (int n = 1; n <= doc.pages; ++n) {
        // The writer starts with one page open, so a new page is needed only from the second page
        // on.
        if (n > 1)
            writer.newPage();
        p.setFont(heading);
        p.drawText(QPointF(48, 64), doc.title);
        p.setFont(body);
        // Body lines start 40 units below the title. The longest page, the 17 lines of an
        // interpretation set, ends at 104 + 16 x 18 = 392, well above the footer.
        double y = 104;
        for (const QString& line : doc.page(n)) {
            p.drawText(QPointF(48, y), line);
            y += 18;
        }
        p.drawText(
            QPointF(48, 800),
            QStringLiteral("Zentrova study material  -  page %1 of %2").arg(n).arg(doc.pages));
    }
    // Ending the painter completes the PDF in the buffer; before this the bytes are not a whole
    // file.
    p.end();
    return bytes;
}

// Serves a sample PDF by file name. It draws each document on its first request and then returns
// the cached bytes for the rest of the process. An unknown name returns 404 and leaves the cache
// unchanged.
DemoReply material(const QString& file)
{
    static QHash<QString, QByteArray> drawn;
    const auto doc = documents().constFind(file);
    if (doc == documents().cend())
        return {404, kNotFound};
    if (!drawn.contains(file))
        drawn.insert(file, drawDocument(*doc));
    return {200, drawn.value(file), "application/pdf"};
}

// A post picture: a soft gradient in a colour of the post's own with a few bars of a chart.
DemoReply blogPicture(const QString& file)
{
    static QHash<QString, QByteArray> drawn;
    // Any name ending in .png is accepted, so every post gets a picture; the name alone chooses
    // its colours and bars.
    if (!file.endsWith(QLatin1String(".png")))
        return {404, kNotFound};
    if (!drawn.contains(file)) {
        // The hue, 0 to 359, comes from the file name's hash. The second gradient stop lies 40
        // degrees further on and wraps, so a hue of 340 ends at 20.
        const int hue = int(qHash(file) % 360);
        // The image has no alpha channel, and the gradient below paints every pixel, so nothing of
        // the image's initial contents is left.
        QImage image(600, 360, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 600, 360);
        fill.setColorAt(0, QColor::fromHsv(hue, 90, 245));
        fill.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 150, 190));
        p.fillRect(image.rect(), fill);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        for (int i = 0; i < 6; ++i) {
            // Bar i shifts the hash 3i bits, giving a height of 60 to 219, so its top lies between
            // 101 and 260 and its base at 320. Bars sit 80 apart from x = 70, and the last one
            // ends at 520, inside the 600-wide image.
            const int h = 60 + int((qHash(file) >> (i * 3)) % 160);
            p.drawRoundedRect(QRectF(70 + i * 80, 320 - h, 50, h), 6, 6);
        }
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encodes the picture as PNG into bytes, which are cached under the file name.
        image.save(&buffer, "PNG");
        drawn.insert(file, bytes);
    }
    return {200, drawn.value(file), "image/png"};
}

} // namespace

// Registers the blog list and the two media handlers on the server s it is given.
static DemoHandlers content([](DemoServer& s) {
    // The posts of one category ("0" for every category), a few to a page; a page past the last
    // is an empty list.
    s.handle("/blogs/", [&s](const DemoRequest& r) -> DemoReply {
        // The posts are fetched on each request rather than once at registration.
        const QJsonArray all = s.fileJson("blogs").array();
        // A missing or non-numeric category gives 0, which matches every post; a missing page also
        // gives 0 and is raised to 1.
        const int category = r.field("category_id").toInt();
        const int page = qMax(1, r.field("page").toInt());
        QJsonArray matching;
        for (const QJsonValue& post : all) {
            if (category == 0 || post.toObject().value("category_id").toInt() == category)
                matching.append(post);
        }
        QJsonArray out;
        // For page 2 with six matching posts, i runs from 4 to min(6, 8) = 6, giving posts 4 and
        // 5; page 3 starts at 8 and gives none.
        for (int i = (page - 1) * kPostsPerPage;
             i < qMin(int(matching.size()), page * kPostsPerPage); ++i)
            out.append(matching.at(i));
        return {200, QJsonDocument(out).toJson(QJsonDocument::Compact)};
    });
    // Requested file names go to material for the materials media and to blogPicture for the blogs
    // media.
    s.handleMedia("materials", material);
    s.handleMedia("blogs", blogPicture);
});
