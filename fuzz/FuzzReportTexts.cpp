// Feeds hostile customer texts through the report and its RTF and HTML writers. The input is cut
// at NUL bytes into the customer's fields, the company and preparer texts and the currency symbol.
// The documents must stay well-formed whatever the texts hold: RTF groups balanced, no control
// word and no raw control character that came from a text; HTML with no tag, attribute or raw
// control character of a text's making.
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"
#include "render/ReportPictures.h"
#include "render/export/HtmlReportWriter.h"
#include "render/export/RtfReportWriter.h"

namespace {

// The customer texts the report prints, each filled from one piece of the input.
constexpr std::string fvx::ProjectCustomer::*kFields[] = {
    &fvx::ProjectCustomer::company,   &fvx::ProjectCustomer::preparedFor, &fvx::ProjectCustomer::title,
    &fvx::ProjectCustomer::address,   &fvx::ProjectCustomer::zip,         &fvx::ProjectCustomer::country,
    &fvx::ProjectCustomer::telephone, &fvx::ProjectCustomer::fax,         &fvx::ProjectCustomer::projectName};

std::vector<std::string> Pieces(std::string_view bytes) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; pieces.size() < 12;) {
    const std::size_t end = bytes.find('\0', start);
    pieces.emplace_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  pieces.resize(12);
  return pieces;
}

// The report's objects that show the customer's, the company's and the currency's texts; the rest
// of the layout is the program's own and only slows the search.
bool ShowsOutsideText(const fvx::ReportObject& object) {
  static const std::set<std::string> names = {"CUSTOMER_INFO_FIELD", "COMPANY_INFO_FIELD", "PREPBY_INFO_FIELD",
                                              "PROJECT_NO_FIELD",    "KWHR_FIELD",         "VFDCOST_FIELD"};
  return names.count(object.name) != 0;
}

fvx::PreparedReport Report(const std::vector<std::string>& texts) {
  fvx::ProjectState state;
  state.ApplicationCode = fvx::ApplicationCode::Fan;
  state.ShowCustomerInfo = true;
  state.CurrencySymbol = texts[11];
  fvx::ReportSources sources;
  for (std::size_t i = 0; i < std::size(kFields); ++i) sources.customer.*kFields[i] = texts[i];
  sources.companyInfo = texts[9];
  sources.preparedBy = texts[10];
  fvx::PreparedReport report = fvx::EstimationReport().Prepare(state, sources);
  for (fvx::PreparedPage& page : report.pages)
    std::erase_if(page.objects, [](const auto& o) { return !ShowsOutsideText(o); });
  return report;
}

bool IsRawControl(unsigned char byte) { return byte < 0x20 && byte != '\n'; }

// Groups balance, and every backslash starts an escape or a control word of the writer's own.
void CheckRtf(const QByteArray& rtf) {
  static const QRegularExpression own(QStringLiteral(R"(^\\([a-z]+-?[0-9]*) ?)"));
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (IsRawControl(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) __builtin_trap();
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) __builtin_trap();
    if (c != '\\') continue;
    if (i + 1 >= rtf.size()) __builtin_trap();
    if (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')
      ++i;
    else if (!own.match(QString::fromLatin1(rtf.mid(i, 40))).hasMatch())
      __builtin_trap();
  }
  if (depth != 0) __builtin_trap();
}

// A text's escaped form holds no markup at all.
void CheckEscapedText(const QString& escaped) {
  for (const QChar c : escaped) {
    if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') || c == QLatin1Char('\''))
      __builtin_trap();
    if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) ||
        (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
      __builtin_trap();
  }
}

// Every tag in the document is one the writer makes.
void CheckHtml(const QByteArray& html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression own(QStringLiteral(
      R"(^<(/?(html|head|body|title|style)|html lang="[a-z]+"|!DOCTYPE html|meta charset="utf-8"|div class="page"|/div|)"
      R"(div class="t" id="[A-Za-z0-9_]*" style="[^"<]*"|img class="p" alt="" style="[^"<]*" src="[^"<]*"|)"
      R"(svg class="f" id="[A-Za-z0-9_]*" style="[^"<]*" viewBox="[^"<]*"|/svg|(rect|line)( [a-z-]+="[^"<]*")*/)>$)"));
  const QString text = QString::fromUtf8(html);
  for (const QChar c : text) {
    if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) ||
        (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
      __builtin_trap();
  }
  for (auto match = tag.globalMatch(text); match.hasNext();) {
    if (!own.match(match.next().captured()).hasMatch()) __builtin_trap();
  }
}

}  // namespace

// Fontconfig keeps the fallback fonts it found for a character for the rest of the run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// AddressSanitizer's quarantine of freed memory (256 MB by default) would take half of the run's
// 512 MB alone; 16 MB still catches a use after free within the allocations of one input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

// The font database loads at the first text laid out and stays for the run: loaded here, it is
// not taken for a leak of the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  fvx::PreparedReport report = Report(std::vector<std::string>(12, "Warm-up"));
  fvx::ReportPictures pictures(report);
  fvx::RtfReport(report, pictures);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = Pieces({reinterpret_cast<const char*>(data), size});
  fvx::PreparedReport report = Report(texts);
  fvx::ReportPictures pictures(report);
  CheckRtf(fvx::RtfReport(report, pictures));
  CheckHtml(fvx::HtmlReport(report, pictures));
  for (const std::string& text : texts) CheckEscapedText(fvx::HtmlEscaped(QString::fromStdString(text)));
  return 0;
}
