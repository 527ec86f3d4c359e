#include "app/SummaryJson.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/EstimateJson.h"
#include "core/summary/PlantSummary.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Json = nlohmann::ordered_json;

// Texts from outside (file names) may hold bytes that are not UTF-8: shown replaced, never fatal.
std::string Dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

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
    const Json years = payback.kind == PaybackKind::Years ? Json(payback.years) : Json(nullptr);
    paybacks.push_back({{"method", row.method}, {"years", years}, {"kind", PaybackKindName(payback.kind)}});
  }
  return paybacks;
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
       << ",\n\"sites\": " << Dumped(sites) << "}\n";
}

}  // namespace fvx
