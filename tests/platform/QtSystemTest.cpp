/*
 * Checks what the program learns from the system: separators, dates, units and currency of a
 * locale, error texts, and its own paths. The locale rules are tested through free functions that
 * take a QLocale or its text, so many countries can be tried in one run, while QtSystem itself
 * answers for the locale the process runs under.
 */
#include "platform/QtSystem.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <cerrno>
#include <filesystem>

namespace fvx {
namespace {

// CTest runs every test under en_US.UTF-8.
TEST(QtSystem, GivesTheSeparatorsOfTheNumericLocale) {
  QtSystem system;
  EXPECT_EQ(system.DecimalSeparator(), '.');
  EXPECT_EQ(system.ThousandSeparator(), ',');
}

// A separator must fit one char. Typographic spaces and quotation marks, which take several bytes
// in UTF-8, are therefore turned into their plain ASCII counterparts.
TEST(QtSystem, TurnsEachLocalesSeparatorsIntoBytes) {
  const struct {
    QLocale::Language language;
    QLocale::Territory territory;
    char decimal, thousand;
  } cases[] = {
      {QLocale::German, QLocale::Germany, ',', '.'},
      {QLocale::English, QLocale::UnitedStates, '.', ','},
      {QLocale::French, QLocale::France, ',', ' '},        // a narrow no-break space
      {QLocale::German, QLocale::Switzerland, '.', '\''},  // a right single quotation mark
  };
  for (const auto& c : cases) {
    const QLocale locale(c.language, c.territory);
    SCOPED_TRACE(locale.name().toStdString());
    EXPECT_EQ(SeparatorByte(locale.decimalPoint()), c.decimal);
    EXPECT_EQ(SeparatorByte(locale.groupSeparator()), c.thousand);
  }
  // Zero stands for no usable separator, both for an empty text and for a character without a
  // counterpart.
  EXPECT_EQ(SeparatorByte(QString()), '\0');
  EXPECT_EQ(SeparatorByte(QStringLiteral("\u066B")), '\0') << "the Arabic decimal separator";
}

TEST(QtSystem, GivesTheSystemsErrorText) {
  QtSystem system;
  EXPECT_EQ(system.ErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(system.ErrorText(ENOSPC), "No space left on device");
}

TEST(QtSystem, KnowsItsOwnFileAndAPrivateTempFolder) {
  QtSystem system;
  EXPECT_EQ(std::filesystem::path(system.ExecutablePath()).filename(), "render_tests");
  const std::string temp = system.TempPath();
  ASSERT_FALSE(temp.empty());
  EXPECT_TRUE(std::filesystem::is_directory(temp));
  // The comparison is exact: 0700, so a single right for group or others fails it.
  EXPECT_EQ(std::filesystem::status(temp).permissions(), std::filesystem::perms::owner_all);
}

TEST(QtSystem, WritesTheDateInTheShortForm) {
  const std::string date = QtSystem().ShortDate();
  // Today's date varies, so only its two slashes are checked, as in 1/3/2027.
  EXPECT_EQ(std::count(date.begin(), date.end(), '/'), 2) << date;
}

// A project file's date names its century: the short form's two-digit year is written with four.
TEST(QtSystem, TheShortDateHasAFourDigitYear) {
  // Day and month differ and have one digit each, so a swapped order or lost zero padding shows.
  const QDate date(2027, 1, 3);
  const struct {
    QLocale locale;
    const char* shown;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "1/3/2027"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "03/01/2027"},
      {QLocale(QLocale::German, QLocale::Germany), "03.01.2027"},
      {QLocale(QLocale::Japanese, QLocale::Japan), "2027/01/03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(ShortDateOf(c.locale, date), c.shown);
  }
}

TEST(QtSystem, TellsWhatEachLocaleSaysAboutUnitsAndMoney) {
  // The United Kingdom counts as not metric, because Qt gives it a measurement system of its own.
  // The C locale has no territory or currency, and both come back empty.
  const struct {
    QLocale locale;
    const char* language;
    const char* territory;
    bool metric;
    const char* currency;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "en", "US", false, "USD"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "en", "GB", false, "GBP"},
      {QLocale(QLocale::German, QLocale::Germany), "de", "DE", true, "EUR"},
      {QLocale(QLocale::German, QLocale::Switzerland), "de", "CH", true, "CHF"},
      {QLocale::c(), "C", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const LocaleFacts facts = LocaleFactsOf(c.locale);
    EXPECT_EQ(facts.language, c.language);
    EXPECT_EQ(facts.territory, c.territory);
    EXPECT_EQ(facts.metric, c.metric);
    EXPECT_EQ(facts.currencyCode, c.currency);
  }
  EXPECT_EQ(QtSystem().Locale().territory, "US") << "CTest runs under en_US.UTF-8";
}

}  // namespace
}  // namespace fvx
