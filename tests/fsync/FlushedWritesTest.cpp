// A write is only lasting once the new file and then its folder's entry are on the disk: each
// way the program replaces a file flushes the file before its rename and the folder after it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/AtomicFile.h"
#include "core/report/ExportFormat.h"
#include "fsync/FsyncRecord.h"
#include "render/ReportSample.h"
#include "render/export/ReportExporter.h"
#include "support/TestFiles.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// Where in the record the file or folder at `path` was flushed; -1 when it was not.
long FlushIndex(const fs::path& path, bool folder) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return -1;
  const auto& flushes = test::Flushes();
  // Device and inode identify the file, not its name: a rename keeps the inode, so a file flushed
  // under a temporary name is still found under its final one. The first match counts when
  // something was flushed more than once.
  const auto found = std::find_if(flushes.begin(), flushes.end(), [&](const test::Flush& flush) {
    return flush.device == info.st_dev && flush.inode == info.st_ino && flush.folder == folder;
  });
  return found == flushes.end() ? -1 : found - flushes.begin();
}

class FlushedWritesTest : public testing::Test {
 protected:
  fs::path Folder() const { return folder.path().toStdString(); }
  void ExpectFileThenFolderFlushed(const std::vector<fs::path>& files) const {
    // This is the first flush of the folder, so with several files each one has to be flushed
    // before it: flushes of r.gif, r_2.gif and then the folder give 0 and 1 against 2.
    const long folderFlush = FlushIndex(Folder(), true);
    EXPECT_GE(folderFlush, 0) << "the folder was not flushed";
    for (const fs::path& file : files) {
      const long fileFlush = FlushIndex(file, false);
      EXPECT_GE(fileFlush, 0) << file << " was not flushed";
      EXPECT_LT(fileFlush, folderFlush) << file << " flushed after its folder";
    }
  }
  QTemporaryDir folder;
};

TEST_F(FlushedWritesTest, EveryWayOfReplacingAFileFlushesTheFileThenItsFolder) {
  const std::string temp = (Folder() / "temp").string();
  const struct {
    const char* what;
    std::function<bool(const fs::path&)> write;
    std::vector<const char*> written;
  } cases[] = {
      {"a project saved new",
       [](const fs::path& p) { return ReplaceFileContents((p / "new.BFV").string(), "x") == 0; },
       {"new.BFV"}},
      {"a project saved over",
       [](const fs::path& p) {
         // The unnamed stream closes at the end of the statement, so the old contents are in the
         // file before it is replaced.
         std::ofstream(p / "old.BFV") << "old";
         return ReplaceFileContents((p / "old.BFV").string(), "new") == 0;
       },
       {"old.BFV"}},
      {"a PDF export",
       [&](const fs::path& p) {
         return ExportPreparedReport(ExportFormat::Pdf, test::SampleReport(temp), (p / "r.pdf").string());
       },
       {"r.pdf"}},
      {"a picture export of two pages",
       [&](const fs::path& p) {
         return ExportPreparedReport(ExportFormat::Gif, test::SampleReport(temp), (p / "r.gif").string());
       },
       {"r.gif", "r_2.gif"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder. Its flush from the case before would otherwise be found first,
    // and the order check would fail.
    test::Flushes().clear();
    ASSERT_TRUE(c.write(Folder()));
    std::vector<fs::path> written;
    for (const char* name : c.written) written.push_back(Folder() / name);
    ExpectFileThenFolderFlushed(written);
  }
}

TEST_F(FlushedWritesTest, AFileWrittenInPlaceIsFlushed) {
  const fs::path plant = Folder() / "plant.BFV";
  std::ofstream(plant) << "an older project";
  if (!test::SetFolderLocked(Folder(), true)) GTEST_SKIP() << "this file system cannot lock the folder";
  test::Flushes().clear();
  // The result is kept and checked only after the folder is unlocked: a failed ASSERT leaves the
  // test at once, and the temporary folder could not be emptied while still locked.
  const int error = ReplaceFileContents(plant.string(), "saved in place");
  test::SetFolderLocked(Folder(), false);
  ASSERT_EQ(error, 0);
  // Only the file is looked for, since writing into an existing file changes no entry of its
  // folder.
  EXPECT_GE(FlushIndex(plant, false), 0);
}

}  // namespace
}  // namespace fvx
