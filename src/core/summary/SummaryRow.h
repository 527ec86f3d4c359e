#pragma once
// One project of the plant summary as the summary keeps it: small, because a share drive may
// hold a hundred thousand projects. Methods are numbers into the summary's list of method names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/estimate/Payback.h"
#include "core/summary/SummaryStatus.h"

namespace fvx {

using MethodId = std::uint16_t;
using LabelId = std::uint16_t;  // a short text that many rows share: an application, a unit, a currency

struct SummaryMethod {
  MethodId method = 0;
  std::optional<double> annualCost;
  std::optional<Payback> payback;  // none for the drive itself, which the others are compared with
};

struct SummaryRow {
  std::string path, projectName, company, messages, sameAs;
  std::string site;  // the folder directly under a path given that holds it; empty: none
  LabelId application = 0, powerUnit = 0, currency = 0, co2Unit = 0;
  double motorPower = 0;
  bool co2Kilograms = false;      // CO2 weighed in kilograms, else in pounds
  bool againstInstalled = false;  // the best saving is the installed control's, not the largest
  int annualHours = 0;
  SummaryStatus status = SummaryStatus::Unreadable;
  std::vector<SummaryMethod> methods;
  // The saving the row is told against: the installed control's when the project names one,
  // else the largest; its energy, CO2 and payback are against the same method.
  std::optional<MethodId> bestMethod;
  // The money over the drive's life against the best method, kept beside the rows, since most
  // projects give no life (PlantSummary::LifeOf); 0: none.
  std::uint32_t life = 0;
  std::optional<double> bestSaving, kwhSaved, co2Saved;
  double netInvestment = 0;  // the drive's cost less a one-time incentive; with a best saving only
};

// The row's figures for that method; none when its project does not show the method.
const SummaryMethod* FindMethod(const SummaryRow& row, MethodId method);
// The payback against the method of the row's best saving (the installed control's when the
// project names one); none without a best saving.
std::optional<Payback> BestPayback(const SummaryRow& row);

}  // namespace fvx
