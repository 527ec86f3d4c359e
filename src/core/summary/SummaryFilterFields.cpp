/*
 * Turns the window's choices and typed texts into a SummaryFilter, and gives the lists those
 * choices are made from. The list of statuses and the reading of a chosen status share one table,
 * so an index leads back to the status shown at it. A typed limit that cannot be read stays unset
 * and adds a message instead.
 */
#include "core/summary/SummaryFilterFields.h"

#include <optional>

namespace fvx {
namespace {

// The order here is the order of the choices: the status at place i is choice i + 1, as choice 0
// is "All statuses".
constexpr SummaryStatus kStatuses[] = {SummaryStatus::Ok,
                                       SummaryStatus::OpenedWithCorrections,
                                       SummaryStatus::NotProjectFile,
                                       SummaryStatus::DutyNot100,
                                       SummaryStatus::CoolingTower,
                                       SummaryStatus::NoFigures,
                                       SummaryStatus::Unreadable,
                                       SummaryStatus::Copy};

// A number as the user types it: grouped or not, with the user's decimal separator.
std::optional<double> TypedNumber(const std::string& text, const Separators& separators) {
  std::string plain;
  for (char c : text) {
    // Dropped wherever it stands: with '.' for thousands and ',' for decimals, "1.234,5" becomes
    // "1234.5".
    if (c == ' ' || c == separators.thousand) continue;
    plain += c == separators.decimal ? '.' : c;
  }
  double value = 0;
  if (!ReadPlainNumber(plain, value)) return std::nullopt;
  return value;
}

void ReadField(const std::string& text, const char* name, const Separators& separators, std::optional<double>& limit,
               std::vector<std::string>& problems) {
  // A blank field is no mistake: the limit stays unset and no problem is reported.
  if (text.find_first_not_of(' ') == std::string::npos) return;
  limit = TypedNumber(text, separators);
  if (!limit) problems.push_back(std::string(name) + ": \"" + text + "\" is not a number; it filters nothing.");
}

}  // namespace

std::vector<std::string> StatusChoices() {
  std::vector<std::string> choices{"All statuses"};
  for (SummaryStatus status : kStatuses) choices.push_back(StatusText(status));
  return choices;
}

std::vector<std::string> SiteChoices(const std::vector<std::string>& sites) {
  std::vector<std::string> choices{"All sites"};
  choices.insert(choices.end(), sites.begin(), sites.end());
  return choices;
}

FilterReading FilterOf(const SummaryFilterFields& fields, const Separators& separators) {
  FilterReading reading;
  // An index below 1 or past the table leaves the statuses empty, which passes every status.
  if (fields.status > 0 && fields.status <= static_cast<int>(std::size(kStatuses))) {
    reading.filter.statuses = {kStatuses[fields.status - 1]};
  }
  ReadField(fields.maxPayback, "Largest payback", separators, reading.filter.maxPaybackYears, reading.problems);
  ReadField(fields.minSaving, "Smallest saving", separators, reading.filter.minSaving, reading.problems);
  reading.filter.site = fields.site;
  return reading;
}

}  // namespace fvx
