#include "app/SummaryJson.h"

#include <optional>
#include <ostream>
#include <string>

#include "app/EstimateJson.h"
#include "app/JsonWriter.h"
#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryPaybacks.h"
#include "core/summary/SummarySaving.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

// A figure under `key`, or null with `key`Kind saying why there is none.
void Put(JsonWriter& json, std::string_view key, const std::optional<double>& value, const char* noneKind) {
  json.Member(key, value);
  if (!value) json.Key(std::string(key) + "Kind").Value(noneKind);
}

void WriteTotal(JsonWriter& json, const PlantSummary& summary, const SummaryTotal& total) {
  json.Object().Member("currency", total.currency).Member("projects", total.projects).Key("annualCost").Object();
  for (const auto& [method, sum] : total.annualCost) json.Member(summary.Methods()[method], sum);
  json.End()
      .Member("bestSaving", total.bestSaving)
      .Member("kwhSaved", total.kwhSaved)
      .Member("co2Saved", total.co2Saved)
      .Member("co2Unit", total.co2Unit);
  if (total.co2SavedPounds) json.Member("co2SavedPounds", *total.co2SavedPounds).Member("poundUnit", total.poundUnit);
  json.Member("netInvestment", total.netInvestment);
  Put(json, "savingAgainstInstalled", total.installedSaving, "not given");
  Put(json, "netPresentValue", total.netPresentValue, "not given");
  json.End();
}

void WritePowerTotal(JsonWriter& json, const PowerTotal& total) {
  json.Object().Member("powerUnit", "kW").Member("projects", total.projects).Member("motorPower", total.kilowatts);
  if (total.horsePower) json.Member("motorPowerHp", *total.horsePower);
  json.End();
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
void WritePaybacks(JsonWriter& json, const EstimatePage& page) {
  json.Key("paybacks").Array();
  for (const ResultEntry& row : page.rows) {
    const Payback& payback = row.paybackFigure;
    json.Object()
        .Member("method", row.method)
        .Member("years", YearsOf(payback))
        .Member("kind", PaybackKindName(payback.kind))
        .End();
  }
  json.End();
}

// The figures of the project's row: the saving it is told against (the installed control's,
// else the largest) with its payback, the net investment and the money over the drive's life.
void WriteFigures(JsonWriter& json, const EstimatePage& page, const SummarySaving& saving) {
  const ResultEntry& entry = *saving.entry;
  json.Key("figures")
      .Object()
      .Member("savingAgainst", entry.method)
      .Member("basis", SavingBasisText(saving.againstInstalled))
      .Member("saving", entry.savingValue);
  Put(json, "payback", YearsOf(entry.paybackFigure), PaybackKindName(entry.paybackFigure.kind));
  json.Key("installedControl");
  if (saving.againstInstalled) {
    json.Value(entry.method);
  } else {
    json.Value(nullptr);
  }
  Put(json, "savingAgainstInstalled", saving.againstInstalled ? std::optional<double>(entry.savingValue) : std::nullopt,
      "not given");
  json.Member("netInvestment", page.netInvestment);
  const std::optional<LifeFigures>& life = entry.life;
  Put(json, "netPresentValue", life ? std::optional<double>(life->netPresentValue) : std::nullopt, "not given");
  const std::optional<double> rate =
      life && life->internalRateOfReturn ? std::optional<double>(*life->internalRateOfReturn * 100) : std::nullopt;
  Put(json, "internalRateOfReturn", rate, life ? PaybackKindName(RateKindOf(*life).kind) : "not given");
  const std::optional<Payback> discounted =
      life ? std::optional<Payback>(AsPayback(life->discountedPayback)) : std::nullopt;
  Put(json, "discountedPayback", discounted ? YearsOf(*discounted) : std::nullopt,
      discounted ? PaybackKindName(discounted->kind) : "not given");
  json.End();
}

// Each site with its subtotals, a site's currencies together.
void WriteSites(JsonWriter& json, const PlantSummary& summary) {
  json.Array();
  std::optional<std::string> site;
  for (const SummaryTotal& total : summary.SiteTotals()) {
    std::string named = Utf8Replaced(total.site);
    if (named != site) {
      if (site) json.End().End();
      json.Object().Member("site", named).Key("totals").Array();
      site = std::move(named);
    }
    WriteTotal(json, summary, total);
  }
  if (site) json.End().End();
  json.End();
}

}  // namespace

SummaryJsonWriter::SummaryJsonWriter(std::ostream& out) : out_(out) { out_ << "{\"projects\": ["; }

std::string SummaryJsonWriter::ProjectText(const ProjectOutcome& outcome) {
  // Written where the room of the thread's last project is, and copied out at its own size:
  // one allocation a project, and the texts that wait for their place take no more than they hold.
  thread_local std::string text;
  text.clear();
  JsonWriter json(text);
  json.Object()
      .Member("path", Utf8Replaced(outcome.path))
      .Member("status", ShownStatus(outcome.status, outcome.sameAs))
      .Member("messages", outcome.messages);
  if (!outcome.sameAs.empty()) json.Member("sameAs", Utf8Replaced(outcome.sameAs));
  if (outcome.page) {
    json.Key("estimate").Object();
    WriteEstimateMembers(json, *outcome.page);
    json.End();
    WritePaybacks(json, *outcome.page);
    if (const std::optional<SummarySaving> saving = SummarySavingOf(*outcome.page)) {
      WriteFigures(json, *outcome.page, *saving);
    }
  }
  json.End();
  return text;
}

void SummaryJsonWriter::Write(const std::string& projectText) {
  out_ << (first_ ? "\n" : ",\n") << projectText;
  first_ = false;
}

void SummaryJsonWriter::Finish(const PlantSummary& summary) {
  std::string text = "\n],\n\"totals\": ";
  JsonWriter json(text);
  json.Array();
  for (const SummaryTotal& total : summary.Totals()) WriteTotal(json, summary, total);
  json.End();
  text += ",\n\"powerTotals\": ";
  json.Array();
  for (const PowerTotal& total : summary.PowerTotals()) WritePowerTotal(json, total);
  json.End();
  text += ",\n\"sites\": ";
  WriteSites(json, summary);
  // A cancelled run says so, with how many of the projects found it holds.
  if (const auto note = summary.PartialNote()) {
    text += ",\n\"partial\": ";
    json.Object().Member("done", summary.Rows().size()).Member("of", *summary.PartialOf()).Member("note", *note).End();
  }
  out_ << text << "}\n";
}

}  // namespace fvx
