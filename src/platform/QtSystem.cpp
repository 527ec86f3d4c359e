/*
 * Answers questions about locale, dates, paths and error texts from Qt and the C library. Locale
 * answers are looked up at each call, while the run's temporary folder is made once, by whichever
 * folder question comes first, and then kept.
 */
#include "platform/QtSystem.h"

#include <QDate>
#include <QDir>
#include <QLocale>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/PrivateTempDir.h"
#include "platform/RunFolder.h"

namespace fvx {
char SeparatorByte(const QString& separator) {
  if (separator.size() != 1) return '\0';
  const QChar c = separator.front();
  // Both this test and the apostrophe's must precede the ASCII limit: U+202F and U+2019 lie above
  // 0x80 and would otherwise give '\0'.
  if (c.isSpace()) return ' ';
  if (c == QChar(0x2019)) return '\'';
  return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
}

char QtSystem::DecimalSeparator() const { return SeparatorByte(QLocale::system().decimalPoint()); }

char QtSystem::ThousandSeparator() const { return SeparatorByte(QLocale::system().groupSeparator()); }

std::string QtSystem::ExecutablePath() const {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

QtSystem::QtSystem() = default;
QtSystem::~QtSystem() = default;

const RunFolder& QtSystem::Folder() const {
  std::call_once(made_, [this] {
    const PrivateFolder shared =
        OpenPrivateTempDir(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), QDir::tempPath().toStdString());
    // With an empty path RunFolder stops early and records no problem of its own, so the reason is
    // kept here.
    privateProblem_ = shared.problem;
    folder_ = std::make_unique<RunFolder>(shared.path, shared.ofThisRun);
  });
  return *folder_;
}

std::string QtSystem::TempPath() const { return Folder().Path(); }

std::string QtSystem::TempPathProblem() const {
  // Folder() has to run before privateProblem_ is read, since its first call fills it in.
  const RunFolder& folder = Folder();
  return folder.Path().empty() && privateProblem_.empty() ? folder.Problem() : privateProblem_;
}

int QtSystem::TempFolderLock() const { return Folder().LockDescriptor(); }

std::string ShortDateOf(const QLocale& locale, const QDate& date) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // "M/d/yy" becomes "M/d/yyyy"; a form that already has "yyyy" is left alone, as replacing each
  // "yy" in it would give eight letters.
  if (!format.contains(QStringLiteral("yyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return locale.toString(date, format).toStdString();
}

std::string QtSystem::ShortDate() const { return ShortDateOf(QLocale::system(), QDate::currentDate()); }

LocaleFacts LocaleFactsOf(const QLocale& locale) {
  LocaleFacts facts;
  facts.language = QLocale::languageToCode(locale.language()).toStdString();
  facts.territory = QLocale::territoryToCode(locale.territory()).toStdString();
  facts.metric = locale.measurementSystem() == QLocale::MetricSystem;
  facts.currencyCode = locale.currencySymbol(QLocale::CurrencyIsoCode).toStdString();
  return facts;
}

LocaleFacts QtSystem::Locale() const { return LocaleFactsOf(QLocale::system()); }

std::string QtSystem::ErrorText(int code) const { return QString::fromLocal8Bit(std::strerror(code)).toStdString(); }

// std::exit runs no destructor of the objects on the stack: the run's folder goes first.
void QtSystem::Terminate(int exitCode) {
  // Tests folder_ itself, since Folder() would make a folder just to remove it.
  if (folder_) folder_->Release();
  std::exit(exitCode);
}

}  // namespace fvx
