/*
 * Exports a two-page sample report as PDF, images, RTF and HTML and judges the results from
 * outside: PDFs through pdfinfo, pdftotext and pdfimages, images by comparing pixels, RTF and HTML
 * as text. ExportFormatsTest supplies a temporary folder and a newly prepared report,
 * ExportPreparedReport writes the file, and RunTool or ReadAll brings the content back for the
 * checks. The command-line tools are started by bare name, so they must be on the PATH. RtfEscaped
 * and HtmlEscaped are also tested alone on short texts, and the last test makes exports fail to
 * see what stays on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/report/ExportFormat.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/ReportSample.h"
#include "render/export/HtmlReportWriter.h"
#include "render/export/ReportExporter.h"
#include "render/export/RtfReportWriter.h"

namespace fvx {
namespace {

// Returns standard output only; error output and exit status are dropped. A tool that cannot start
// gives an empty string, so its absence shows up as failed text checks in the caller. The wait
// ends after 60,000 ms, one minute, at the latest.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// An unreadable file and an empty one both give an empty array, so callers compare with expected
// content.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest builds a new fixture object for each test, so `folder` starts empty and is removed
// with its files when the test ends.
class ExportFormatsTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }
  // Prepares a report anew on every call and returns it by value, so a test can change its copy
  // without affecting a later export. `rtf` asks for the report as prepared for RTF, which draws
  // fewer frames.
  PreparedReport Sample(bool rtf = false) { return test::SampleReport(folder.path().toStdString() + "/temp", rtf); }
  QTemporaryDir folder;
};

TEST_F(ExportFormatsTest, PdfHasTwoLetterPagesWithSelectableText) {
  std::string path = Path("report.pdf");
  ASSERT_TRUE(ExportPreparedReport(ExportFormat::Pdf, Sample(), path));
  QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
  // The word boundary keeps a count such as 20 from passing as 2. The size checked next is 8.5 x
  // 11 inches at 72 points an inch, 612 x 792.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();
  // The final "-" makes pdftotext write to standard output, where RunTool collects it; -layout
  // keeps the arrangement of the page.
  QString text = RunTool(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
  // The company text wraps inside its box, so its words are looked for one by one.
  QStringList expected = QString::fromUtf8(test::TrickyCompany).split(QLatin1Char(' '));
  // Unlike the company's words, these pieces are looked for whole, so a line break or an extra
  // space inside one fails the test.
  expected << QString::fromUtf8(test::TrickyName) << QStringLiteral("Q-17 <North>") << QStringLiteral("8,760 Hours")
           << QStringLiteral("$ 98,765") << QStringLiteral("No Speed Control :")
           << QStringLiteral("Brennivaldatronics Ferravix") << QStringLiteral("2/2") << QStringLiteral("Page:")
           << QStringLiteral("Cost graph") << QStringLiteral("Energy Estimation Report");  // texts of the SVG pictures
  for (const QString& piece : expected) {
    SCOPED_TRACE(piece.toStdString());
    EXPECT_TRUE(text.contains(piece)) << text.toStdString();
  }
}

// A PDF viewer shows the document information instead of the first line of the page; without a
// known author the document has none rather than a blank one.
TEST_F(ExportFormatsTest, PdfCarriesTitleAuthorAndCreator) {
  struct Case {
    const char* what;
    DocumentProperties properties;
    QStringList lines;
  };
  const Case cases[] = {
      {"as prepared",
       {},
       {QStringLiteral("Title:           Q-17 <North>"), QStringLiteral("Author:          Ann Smith"),
        QStringLiteral("Creator:         Brennivaldatronics Ferravix 1.03.00")}},
      {"non-ASCII",
       {"Ölmühle Å", "Jürgen O'Brien", "Brennivaldatronics Ferravix 1.03.00", "en"},
       {QStringLiteral("Title:           Ölmühle Å"), QStringLiteral("Author:          Jürgen O'Brien")}},
      {"no author",
       {"Q-17", "", "Brennivaldatronics Ferravix 1.03.00", "en"},
       {QStringLiteral("Title:           Q-17")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PreparedReport report = Sample();
    // An empty title means the case keeps the properties the sample was prepared with, so a case
    // that brings its own properties must give a title.
    if (!c.properties.title.empty()) report.properties = c.properties;
    const std::string path = Path("info.pdf");
    ASSERT_TRUE(ExportPreparedReport(ExportFormat::Pdf, report, path));
    // RunTool decodes the output as UTF-8, so pdfinfo is told to write that encoding; otherwise
    // the umlauts could arrive altered.
    const QString info = RunTool(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QString::fromStdString(path)});
    // The added newline ties the value to the end of its line: "Q-17" does not pass when the file
    // says "Q-17 <North>".
    for (const QString& line : c.lines) EXPECT_TRUE(info.contains(line + QLatin1Char('\n'))) << info.toStdString();
    // Works in both directions: a known author must have a line, and an empty one must have no
    // "Author:" label at all.
    EXPECT_EQ(info.contains(QStringLiteral("Author:")), !report.properties.author.empty()) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
  }
}

TEST_F(ExportFormatsTest, PdfKeepsSvgPicturesAsVectors) {
  std::string path = Path("vectors.pdf");
  ASSERT_TRUE(ExportPreparedReport(ExportFormat::Pdf, Sample(), path));
  // The output ends with a newline, and SkipEmptyParts drops the empty piece after it, which would
  // otherwise count as a fourth line.
  QStringList images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(path)})
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Two heading lines, then one line per embedded picture: only the PNG logo is one.
  EXPECT_EQ(images.size(), 3) << images.join(QLatin1Char('\n')).toStdString();
}

// The mean difference of two pictures of one size, over the three colour channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
  // RGB32 holds one QRgb per pixel, so the scan lines can be read as QRgb arrays whatever format a
  // file was decoded to.
  const QImage left = a.convertToFormat(QImage::Format_RGB32), right = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < left.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
             std::abs(qBlue(l[x]) - qBlue(r[x]));
    }
  }
  // Three channels per pixel are averaged: black against white gives 255, and a shift of 30 in red
  // alone on every pixel gives 30 / 3 = 10.
  return sum / (3.0 * left.width() * left.height());
}

TEST_F(ExportFormatsTest, ImagesHaveOnePicturePerPageAtPrintResolution) {
  // Lossless formats keep the drawn page exactly; GIF's palette and JPEG's compression stay close.
  const struct {
    ExportFormat format;
    const char* name;
    double tolerance;
  } table[] = {{ExportFormat::Gif, "r.gif", 2.0},
               {ExportFormat::Bmp, "r.bmp", 0.0},
               {ExportFormat::Jpeg, "r.jpg", 3.0},
               {ExportFormat::Tiff, "r.tif", 0.0}};
  PreparedReport sample = Sample();
  ReportPictures pictures(sample);
  ReportPainter painter(sample, pictures);
  // The reference pages come straight from the painter, without an export, at the resolution the
  // image files use, so they can be compared pixel by pixel.
  const QImage drawn[] = {painter.PageImage(0, ReportImageDpi), painter.PageImage(1, ReportImageDpi)};
  // An exact copy of the wrong page would differ by more than 5.0, which is above the widest
  // tolerance in the table, 3.0.
  ASSERT_GT(MeanDifference(drawn[0], drawn[1]), 5.0) << "the two pages differ, so a swapped page is seen";
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    std::string path = Path(c.name);
    ASSERT_TRUE(ExportPreparedReport(c.format, Sample(), path));
    // The exporter gets one path only; the second page is expected under the name SecondPagePath
    // derives from it.
    const std::string pages[] = {path, SecondPagePath(path)};
    for (int page = 0; page < 2; ++page) {
      SCOPED_TRACE(page + 1);
      QImageReader reader(QString::fromStdString(pages[page]));
      QImage image = reader.read();
      // Stops here on an unreadable file, because a null image has no pixels to compare.
      ASSERT_FALSE(image.isNull()) << pages[page] << ": " << reader.errorString().toStdString();
      // Letter paper at 150 dots an inch: 8.5 x 150 = 1275 and 11 x 150 = 1650.
      EXPECT_EQ(image.size(), QSize(1275, 1650));
      EXPECT_LE(MeanDifference(image, drawn[page]), c.tolerance) << "the file shows the page as drawn";
    }
    EXPECT_LT(path, SecondPagePath(path)) << "the second page sorts after the first";
  }
}

TEST_F(ExportFormatsTest, RtfKeepsEveryCharacterAndBalancesItsBraces) {
  std::string path = Path("r.rtf");
  ASSERT_TRUE(ExportPreparedReport(ExportFormat::Rtf, Sample(true), path));
  QByteArray rtf = ReadAll(QString::fromStdString(path));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  // The company text holds braces and a backslash, which RTF reads as markup, so the file must
  // contain its escaped form.
  EXPECT_TRUE(rtf.contains(RtfEscaped(QString::fromUtf8(test::TrickyCompany))));
  EXPECT_TRUE(rtf.contains("\\pngblip")) << "the logo and the graph are embedded";
  EXPECT_TRUE(rtf.contains("\\sbkpage"));
  int depth = 0;
  for (int at = 0; at < rtf.size(); ++at) {
    if (rtf[at] == '\\')
      ++at;
    else if (rtf[at] == '{')
      ++depth;
    else if (rtf[at] == '}')
      --depth;
    // Checked at every step because a group closed too early, as in "}{", would still end at depth
    // 0.
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0) << "braces balance";
}

// The frames and lines an RTF export leaves out are only the page frames and the savings box; the
// silver boxes around "To:" and "Prepared by:" stay, as drawing shapes placed on the page in twips.
TEST_F(ExportFormatsTest, RtfDrawsTheFramesAndLinesTheReportShows) {
  struct Case {
    const char* what;
    bool rtf;
    int shapes;
  };
  const Case cases[] = {{"prepared for RTF", true, 2}, {"prepared for every other format", false, 13}};
  // Captures left, top, right and bottom of a shape. [^}]* keeps the match from running past a
  // closing brace into a later shape, and the last two words require both positions to be relative
  // to the page.
  const QRegularExpression shape(
      QStringLiteral(R"(\\shpleft(\d+)\\shptop(\d+)\\shpright(\d+)\\shpbottom(\d+)[^}]*\\shpbxpage\\shpbypage)"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PreparedReport report = Sample(c.rtf);
    ReportPictures pictures(report);
    const QString rtf = QString::fromLatin1(RtfReport(report, pictures));
    QStringList boxes;
    for (auto match = shape.globalMatch(rtf); match.hasNext();) {
      const QRegularExpressionMatch found = match.next();
      boxes << found.captured(1) + u' ' + found.captured(2) + u' ' + found.captured(3) + u' ' + found.captured(4);
    }
    EXPECT_EQ(boxes.size(), c.shapes) << boxes.join(QStringLiteral(", ")).toStdString();
    // SHAPE2 at 13.2, 56.0 and PREPARED_BY_SHAPE at 118.6, 56.0 (mm in the band), each 72 x 30 mm.
    EXPECT_TRUE(boxes.contains(QStringLiteral("1315 4025 5397 5726")));
    // A millimetre is 1440 / 25.4 = 56.69 twips. The expected numbers include the band's place on
    // the page, 10 mm across and 15 mm down: 118.6 + 10 = 128.6 mm gives 7291, and 72 mm more
    // gives 11373; 56 + 15 = 71 mm gives 4025, and 30 mm more gives 5726.
    EXPECT_TRUE(boxes.contains(QStringLiteral("7291 4025 11373 5726")));
    // 12632256 is 0xC0C0C0, 192 in each channel. The count is 2 in both cases, so none of the
    // eleven additional shapes in the second case has this line colour.
    EXPECT_EQ(rtf.count(QStringLiteral("{\\sn lineColor}{\\sv 12632256}")), 2)
        << "silver, in RTF's blue-green-red order";
  }
}

TEST(RtfEscaped, EscapesControlCharactersAndWritesUnicode) {
  const std::pair<const char*, const char*> table[] = {
      {"a\\b{c}", "a\\\\b\\{c\\}"}, {"Öl\r\nx", "\\u214?l\\line x"},    {"€", "\\u8364?"},
      {"𝄞", "\\u-10188?\\u-8930?"}, {"\x1b[31m$\x7f\xc2\x9b", "[31m$"},
  };
  for (const auto& [text, expected] : table) {
    SCOPED_TRACE(text);
    EXPECT_EQ(RtfEscaped(QString::fromUtf8(text)), QByteArray(expected));
  }
}

TEST_F(ExportFormatsTest, HtmlEscapesEveryTextAndEmbedsPictures) {
  std::string path = Path("r.html");
  ASSERT_TRUE(ExportPreparedReport(ExportFormat::Html, Sample(), path));
  QString html = QString::fromUtf8(ReadAll(QString::fromStdString(path)));
  // Wrapped where the PDF wraps it.
  EXPECT_TRUE(html.contains(QStringLiteral("Acme &lt;Drives&gt; &amp; &quot;Sons&quot; {GmbH} C:\\Temp\nÖlmühle Å")));
  EXPECT_TRUE(html.contains(QStringLiteral("Jürgen O&#39;Brien")));
  // Unescaped, the project's "<North>" would be taken for a tag and not shown as text.
  EXPECT_FALSE(html.contains(QStringLiteral("<North>")));
  EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 2);
  EXPECT_TRUE(html.contains(QStringLiteral("data:image/svg+xml;base64,")));
  EXPECT_TRUE(html.contains(QStringLiteral("data:image/png;base64,")));
}

// A browser names the page, its tab and a PDF printed from it by the title: the project's, as the
// PDF's, not the file's name.
TEST_F(ExportFormatsTest, HtmlIsTitledAsThePdfInTheLanguageOfItsTexts) {
  // The file name has nothing in common with the project title, so a title taken from the path
  // would fail below.
  std::string path = Path("BFVQ_Project.html");
  ASSERT_TRUE(ExportPreparedReport(ExportFormat::Html, Sample(), path));
  QString html = QString::fromUtf8(ReadAll(QString::fromStdString(path)));
  EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">"))) << html.left(300).toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<title>Q-17 &lt;North&gt;</title>"))) << html.left(300).toStdString();
}

TEST(HtmlEscaped, ShowsControlCharactersAsReplacementCharacters) {
  // Escape, DEL and U+0085 (bytes C2 85) become one U+FFFD each, while newline and tab stay. The
  // literal is split before "b" because a \x escape takes in every hex digit that follows, so
  // "\x85b" would be read as one number.
  const std::pair<const char*, const char*> table[] = {
      {"\x1b[31m$", "\uFFFD[31m$"},
      {"a\x01\x7f\xc2\x85"
       "b",
       "a\uFFFD\uFFFD\uFFFD"
       "b"},
      {"line\nnext\ttab", "line\nnext\ttab"},
  };
  for (const auto& [text, expected] : table) {
    SCOPED_TRACE(text);
    EXPECT_EQ(HtmlEscaped(QString::fromUtf8(text)), QString::fromUtf8(expected));
  }
}

TEST_F(ExportFormatsTest, AFailedExportLeavesTheOldFileWholeAndNothingNew) {
  // The parent folders do not exist, and the export is expected to fail without creating the file.
  std::string missingFolder = Path("no/such/folder/r.pdf");
  EXPECT_FALSE(ExportPreparedReport(ExportFormat::Pdf, Sample(), missingFolder));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missingFolder)));

  // A name so long that no temporary file fits beside it makes every write fail, even for root.
  std::string old = Path((std::string(246, 'r') + ".bmp").c_str());
  {
    // The inner block closes the file, so the old content is on disk before the export is tried.
    QFile file(QString::fromStdString(old));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old report");
  }
  EXPECT_FALSE(ExportPreparedReport(ExportFormat::Bmp, Sample(), old));
  EXPECT_EQ(ReadAll(QString::fromStdString(old)), QByteArray("old report"));
  // Only files directly in the folder are counted, not subfolders, and the one left is the old
  // report.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no second page, no temporary file";
}

}  // namespace
}  // namespace fvx
