/*
 * Checks the base name derived from a project path, one table row per case.
 */
#include "core/report/ReportBaseName.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(ReportBaseName, FileNameWithoutFolderAndLastExtension) {
  // Only the last dot of the file name counts, so the folder q.d leaves noextension whole.
  const std::pair<const char*, const char*> table[] = {
      {"", "BFVQ_Project"},
      {"/home/ann/quotes/Mill Fan.BFV", "Mill Fan"},
      {"/home/ann/quotes/pump.v2.final.bfv", "pump.v2.final"},
      {"/home/ann/q.d/noextension", "noextension"},
      {"relative/Ölpumpe.BFV", "Ölpumpe"},
  };
  for (const auto& [path, expected] : table) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ReportBaseName(path), expected);
  }
}

}  // namespace
}  // namespace fvx
