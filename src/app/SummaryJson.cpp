#include "app/SummaryJson.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/EstimateJson.h"
#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryPaybacks.h"
#include "core/summary/SummarySaving.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Json = nlohmann::ordered_json;

// Texts from outside (file names) may hold bytes that are not UTF-8: shown replaced, never fatal.
std::string Dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A figure under `key`, or null with `key`Kind saying why there is none.
void Put(Json& json, const std::string& key, const std::optional<double>& value, const char* noneKind) {
  json[key] = value ? Json(*value) : Json(nullptr);
  if (!value) json[key + "Kind"] = noneKind;
}

Json TotalJson(const PlantSummary& summary, const SummaryTotal& total) {
  Json costs = Json::object();
  for (const auto& [method, sum] : total.annualCost) costs[summary.Methods()[method]] = sum;
  Json json = {{"currency", total.currency},     {"projects", total.projects}, {"annualCost", costs},
               {"bestSaving", total.bestSaving}, {"kwhSaved", total.kwhSaved}, {"co2Saved", total.co2Saved},
               {"co2Unit", total.co2Unit}};
  if (total.co2SavedPounds) {
    json["co2SavedPounds"] = *total.co2SavedPounds;
    json["poundUnit"] = total.poundUnit;
  }
  json["netInvestment"] = total.netInvestment;
  Put(json, "savingAgainstInstalled", total.installedSaving, "not given");
  Put(json, "netPresentValue", total.netPresentValue, "not given");
  return json;
}

Json PowerTotalJson(const PowerTotal& total) {
  Json json = {{"powerUnit", "kW"}, {"projects", total.projects}, {"motorPower", total.kilowatts}};
  if (total.horsePower) json["motorPowerHp"] = *total.horsePower;
  return json;
}

const char* PaybackKindName(PaybackKind kind) {
  switch (kind) {
    case PaybackKind::Years: return "years";
    case PaybackKind::Immediately: return "immediately";
    case PaybackKind::Never: return "never";
    case PaybackKind::None: break;
  }
  return "none";
}

// Each compared method's payback as a number of years, or null with the kind that has none.
Json PaybacksJson(const EstimatePage& page) {
  Json paybacks = Json::array();
  for (const ResultEntry& row : page.rows) {
    const Payback& payback = row.paybackFigure;
    const std::optional<double> years = YearsOf(payback);
    paybacks.push_back({{"method", row.method},
                        {"years", years ? Json(*years) : Json(nullptr)},
                        {"kind", PaybackKindName(payback.kind)}});
  }
  return paybacks;
}

// The figures of the project's row: the saving it is told against (the installed control's,
// else the largest) with its payback, the net investment and the money over the drive's life.
Json FiguresJson(const EstimatePage& page, const SummarySaving& saving) {
  const ResultEntry& entry = *saving.entry;
  Json figures = {{"savingAgainst", entry.method},
                  {"basis", SavingBasisText(saving.againstInstalled)},
                  {"saving", entry.savingValue}};
  Put(figures, "payback", YearsOf(entry.paybackFigure), PaybackKindName(entry.paybackFigure.kind));
  figures["installedControl"] = saving.againstInstalled ? Json(entry.method) : Json(nullptr);
  Put(figures, "savingAgainstInstalled",
      saving.againstInstalled ? std::optional<double>(entry.savingValue) : std::nullopt, "not given");
  figures["netInvestment"] = page.netInvestment;
  const std::optional<LifeFigures>& life = entry.life;
  Put(figures, "netPresentValue", life ? std::optional<double>(life->netPresentValue) : std::nullopt, "not given");
  const std::optional<double> rate =
      life && life->internalRateOfReturn ? std::optional<double>(*life->internalRateOfReturn * 100) : std::nullopt;
  Put(figures, "internalRateOfReturn", rate, life ? PaybackKindName(RateKindOf(*life).kind) : "not given");
  const std::optional<Payback> discounted =
      life ? std::optional<Payback>(AsPayback(life->discountedPayback)) : std::nullopt;
  Put(figures, "discountedPayback", discounted ? YearsOf(*discounted) : std::nullopt,
      discounted ? PaybackKindName(discounted->kind) : "not given");
  return figures;
}

}  // namespace

SummaryJsonWriter::SummaryJsonWriter(std::ostream& out) : out_(out) { out_ << "{\"projects\": ["; }

std::string SummaryJsonWriter::ProjectText(const ProjectOutcome& outcome) {
  Json project = {{"path", Utf8Replaced(outcome.path)},
                  {"status", ShownStatus(outcome.status, outcome.sameAs)},
                  {"messages", outcome.messages}};
  if (!outcome.sameAs.empty()) project["sameAs"] = Utf8Replaced(outcome.sameAs);
  if (outcome.page) {
    project["estimate"] = EstimateJson(*outcome.page);
    project["paybacks"] = PaybacksJson(*outcome.page);
    if (const std::optional<SummarySaving> saving = SummarySavingOf(*outcome.page)) {
      project["figures"] = FiguresJson(*outcome.page, *saving);
    }
  }
  return Dumped(project);
}

void SummaryJsonWriter::Write(const std::string& projectText) {
  out_ << (first_ ? "\n" : ",\n") << projectText;
  first_ = false;
}

void SummaryJsonWriter::Finish(const PlantSummary& summary) {
  Json totals = Json::array(), powerTotals = Json::array();
  for (const SummaryTotal& total : summary.Totals()) totals.push_back(TotalJson(summary, total));
  for (const PowerTotal& total : summary.PowerTotals()) powerTotals.push_back(PowerTotalJson(total));
  // Each site with its subtotals, a site's currencies together.
  Json sites = Json::array();
  for (const SummaryTotal& total : summary.SiteTotals()) {
    if (sites.empty() || sites.back()["site"] != Utf8Replaced(total.site)) {
      sites.push_back({{"site", Utf8Replaced(total.site)}, {"totals", Json::array()}});
    }
    sites.back()["totals"].push_back(TotalJson(summary, total));
  }
  out_ << "\n],\n\"totals\": " << Dumped(totals) << ",\n\"powerTotals\": " << Dumped(powerTotals)
       << ",\n\"sites\": " << Dumped(sites);
  // A cancelled run says so, with how many of the projects found it holds.
  if (const auto note = summary.PartialNote()) {
    const Json partial = {{"done", summary.Rows().size()}, {"of", *summary.PartialOf()}, {"note", *note}};
    out_ << ",\n\"partial\": " << Dumped(partial);
  }
  out_ << "}\n";
}

}  // namespace fvx
