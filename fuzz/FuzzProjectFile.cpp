// Feeds arbitrary bytes to the project file reader as a file's contents. The input's length picks
// the read (odd: test, even: load, a multiple of 4: test then load from one read, as opening a
// project does) and which of the first boxes are answered with Cancel, so the seeds stay plain
// project files. After any read every parameter, in the table and in the open project, must still
// lie within its limits, and the bytes must split into the same lines however they are cut into
// pieces, as a file is read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analysis/FanFormCustomerPage.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/ProjectState.h"
#include "core/text/LineSplitter.h"
#include "support/FakePlatform.h"

namespace {

void CheckLimits(const fvx::ParameterTable& table) {
  for (int number = 1; number <= fvx::ParameterTable::kSlots; ++number) {
    const fvx::ParameterEntry* entry = table.Entry(number);
    if (entry != nullptr && !(entry->value >= entry->minimum && entry->value <= entry->maximum)) __builtin_trap();
  }
}

// The open project holds only values its parameters' limits allow.
void CheckLimits(const fvx::Project& project) {
  for (const fvx::BuiltInParameter& parameter : fvx::BuiltInParameters()) {
    const float value = parameter.project.get(project);
    if (!(value >= parameter.minimum && value <= parameter.maximum)) __builtin_trap();
  }
}

using Lines = std::vector<std::pair<std::string, bool>>;

Lines SplitInPieces(std::string_view bytes, std::size_t keep, std::size_t piece) {
  fvx::LineSplitter splitter(keep);
  Lines lines;
  const auto sink = [&](std::string_view line, bool cut) {
    lines.emplace_back(line, cut);
    return true;
  };
  for (std::size_t pos = 0; pos < bytes.size(); pos += piece) splitter.Feed(bytes.substr(pos, piece), sink);
  splitter.Finish(sink);
  return lines;
}

}  // namespace

// AddressSanitizer's quarantine of freed memory (256 MB by default) would take half of the run's
// 512 MB alone; 16 MB still catches a use after free within the allocations of one input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fvx::test::FakePlatform fake;
  for (std::size_t bit = 1; bit < 8; ++bit) {
    fake.dialogs.answers.push_back((size >> bit) & 1 ? fvx::MessageAnswer::Cancel : fvx::MessageAnswer::Ok);
  }
  fvx::ProjectState state;
  fvx::ParameterTable parameters;
  fvx::RegisterParameters(parameters, state, fake.platform);
  fvx::TMULTIP setup(state, parameters, fake.platform);
  fvx::FanFormCustomerPage customer;
  fvx::ProjectDocument file(state, parameters, customer, setup, fake.platform);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fvx::ReadMode mode = size % 2 == 0 ? fvx::ReadMode::Load : fvx::ReadMode::Test;
  if (size % 4 == 0) {
    file.ReadCheckedProjectBytes(bytes);
  } else {
    file.ReadProjectBytes(bytes, mode);
  }
  CheckLimits(parameters);
  CheckLimits(file.project());
  const std::size_t keep = 1 + size % 11;
  if (SplitInPieces(bytes, keep, bytes.size() + 1) != SplitInPieces(bytes, keep, 1 + size % 7)) __builtin_trap();
  const int currency = static_cast<int>(state.CurrencyMode);
  if (currency < 0 || currency > static_cast<int>(fvx::CurrencyMode::UserDefined)) __builtin_trap();
  return 0;
}
