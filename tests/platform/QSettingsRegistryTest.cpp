/*
 * Runs the settings store against real files in a temporary folder. What one store writes must
 * come back through a second store opened on the same path, and odd hand-written values must be
 * read without being taken for damage. A damaged file must be neither used nor lost: it is kept
 * under another name while the store starts empty, or, where it cannot be moved, writes and Flush
 * fail and the old bytes stay. The file's content is therefore put in place before a store is
 * constructed on it, and a store is flushed before another one looks.
 */
#include "platform/QSettingsRegistry.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace fvx {
namespace {

constexpr const char* kEff = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF";

// The fixture is built anew for each test, so no test sees a store file left by another; the
// folder is deleted with it.
class QSettingsRegistryTest : public testing::Test {
 protected:
  QString Path() const { return folder.filePath(QStringLiteral("FVX.conf")); }
  // Replaces the whole file, since WriteOnly truncates, and closes it on return, so a store
  // constructed next sees all the bytes. A failed ASSERT here leaves only this helper, not the
  // test that called it.
  void WriteFile(const QByteArray& bytes) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir folder;
};

TEST_F(QSettingsRegistryTest, StoresTextsUnderTheGroupOfTheKeyPath) {
  {
    // The inner block destroys this store before the file is read again, so the later checks can
    // only be answered from disk.
    QSettingsRegistry store(Path());
    EXPECT_FALSE(store.KeyExists(kEff));
    EXPECT_TRUE(store.CreateKey(kEff));
    EXPECT_TRUE(store.KeyExists(kEff));
    EXPECT_TRUE(store.WriteValue(kEff, "VFDE100", "0.97"));
    // A comma separates list items in an INI value, and quotes, semicolons and line breaks have
    // meanings of their own there, so these two texts come back whole only if they are escaped on
    // writing.
    EXPECT_TRUE(store.WriteValue(kEff, "Title", "Dämpfer, 1,5 €"));
    EXPECT_TRUE(store.WriteValue(kEff, "Note", "say \"hi\";\n\"next\" line"));
    EXPECT_TRUE(store.Flush());
  }
  // Plain QSettings shows the layout on disk: each backslash of the key path has become a group
  // level, written as a slash here.
  QSettings plain(Path(), QSettings::IniFormat);
  EXPECT_EQ(plain.value(QStringLiteral("SOFTWARE/Brennivaldatronics/FVX/SETUP/EFF/VFDE100")).toString(),
            QStringLiteral("0.97"));
  QSettingsRegistry again(Path());
  EXPECT_FALSE(again.DamagedStoreFound());
  EXPECT_TRUE(again.DamagedStoreNotice().isEmpty());
  EXPECT_TRUE(again.KeyExists(kEff));
  // A key that was never created itself exists as soon as a key below it holds something.
  EXPECT_TRUE(again.KeyExists("SOFTWARE\\Brennivaldatronics"));
  EXPECT_EQ(again.ReadValue(kEff, "VFDE100"), "0.97");
  EXPECT_EQ(again.ReadValue(kEff, "Title"), "Dämpfer, 1,5 €");
  EXPECT_EQ(again.ReadValue(kEff, "Note"), "say \"hi\";\n\"next\" line");
  EXPECT_EQ(again.ReadValue(kEff, "DE90"), std::nullopt);
  EXPECT_EQ(again.ReadValue("SOFTWARE\\Other", "VFDE100"), std::nullopt);
}

TEST_F(QSettingsRegistryTest, ReadsHandWrittenValues) {
  // The odd quote in the comment line must not count as an unclosed text. QSettings splits an
  // unquoted a,b into a list, which ReadValue has to give back as the one text "a,b".
  WriteFile(
      "; the user's note: \"kept\n"
      "[SOFTWARE]\n"
      "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\CC=a,b\n"
      "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\CT=\"say \\\"hi\\\", then go\"\n"
      "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\PS=1\n"
      "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\NUM=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
  QSettingsRegistry store(Path());
  EXPECT_FALSE(store.DamagedStoreFound()) << "odd values are no damage";
  const std::string program = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\PROGRAM";
  EXPECT_EQ(store.ReadValue(program, "PS"), "1");
  EXPECT_EQ(store.ReadValue(program, "CC"), "a,b");
  EXPECT_EQ(store.ReadValue(program, "CT"), "say \"hi\", then go");
  EXPECT_EQ(store.ReadValue(program, "NUM"), std::nullopt) << "a value that is not a text";
}

TEST_F(QSettingsRegistryTest, ADamagedStoreReadsAsEmptyWithoutACrash) {
  // The first entry passes its length because it begins with a zero byte, where a plain C string
  // would end. The last one opens a quote that is never closed, although its key and group are
  // well formed.
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe[[[\n=\n\\\\\\\n[SOFTWARE\n", 22),
      QByteArray(100000, '\xff'),
      QByteArray("[SOFTWARE]\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=\"0.9\n"),
  };
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    WriteFile(bytes);
    {
      QSettingsRegistry store(Path());
      EXPECT_FALSE(store.KeyExists(kEff)) << "no key of the damaged file is taken";
      EXPECT_EQ(store.ReadValue(kEff, "VFDE100"), std::nullopt) << "no value of the damaged file is taken";
      EXPECT_TRUE(store.WriteValue(kEff, "DE90", "0.7683"));
      EXPECT_TRUE(store.Flush());
    }
    // Opened after the first store is gone: the value written over a damaged start must have
    // reached a file that now reads normally.
    QSettingsRegistry again(Path());
    EXPECT_EQ(again.ReadValue(kEff, "DE90"), "0.7683") << "the fresh store keeps what was written";
    ASSERT_TRUE(QFile::remove(Path()));
  }
}

// Bytes no editor and no run of the program leaves behind, each beside a line that would read.
QByteArray Garbage(std::uint32_t seed, int size) {
  QByteArray bytes("[SOFTWARE]\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=0.9\n");
  for (int i = 0; i < size; ++i) {
    // Unsigned arithmetic wraps, so a seed gives the same bytes on every run. The top eight bits
    // are taken: seed 1 becomes 1015568748, and shifted right by 24 that is 60, the character '<'.
    seed = seed * 1664525u + 1013904223u;
    bytes += static_cast<char>(seed >> 24);
  }
  return bytes;
}

TEST_F(QSettingsRegistryTest, ADamagedStoreIsKeptAsideWholeAndTheRunStartsEmpty) {
  // Four of the five cases hold a complete VFDE100 line with a readable number or one broken only
  // by a stray byte, and the unclosed section has one too, so a store that salvaged what it could
  // would be caught by the read below.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"random bytes", Garbage(1, 3000)},
      {"other random bytes", Garbage(7, 300)},
      {"a section that never closes", "[SOFTWARE\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=0.9\n"},
      {"broken UTF-8 in a value", "[SOFTWARE]\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=0.9\xc3\n"},
      {"a zero byte", QByteArray("[SOFTWARE]\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=0.9\n\0\n", 59)},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    WriteFile(damaged.bytes);
    QSettingsRegistry store(Path());
    ASSERT_TRUE(store.DamagedStoreSetAside());
    const QString kept = store.DamagedStorePath();
    EXPECT_TRUE(kept.startsWith(Path() + QStringLiteral(".damaged-"))) << kept.toStdString();
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damaged.bytes) << "the damaged file is kept byte for byte";
    // Qt reports the current user's rights beside the owner's, so the user bits are masked out
    // first. What is left must be exactly read and write for the owner, with nothing for group or
    // others.
    EXPECT_EQ(keptFile.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(store.DamagedStoreNotice().contains(kept));

    EXPECT_EQ(store.ReadValue(kEff, "VFDE100"), std::nullopt) << "nothing of the damaged file is taken";
    EXPECT_TRUE(store.WriteValue(kEff, "DE90", "0.7683"));
    EXPECT_TRUE(store.Flush()) << "a write to the fresh store is no failure";
    QSettingsRegistry again(Path());
    EXPECT_FALSE(again.DamagedStoreFound());
    EXPECT_EQ(again.ReadValue(kEff, "DE90"), "0.7683");
    ASSERT_TRUE(QFile::remove(Path()));
  }
  // The live store file is removed at the end of each round, so only the kept files remain: five
  // cases must leave five files, and a reused name would leave fewer.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), std::size(cases)) << "no kept file is overwritten";
}

TEST_F(QSettingsRegistryTest, ADamagedStoreThatCannotBeMovedIsNotWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser moves files out of a locked folder";
  const QByteArray damaged = Garbage(3, 500);
  WriteFile(damaged);
  // Without write permission on the folder no file in it can be renamed or created, while the file
  // itself could still be opened for writing. Refusing to write is thus up to the store.
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  {
    QSettingsRegistry store(Path());
    EXPECT_TRUE(store.DamagedStoreFound());
    EXPECT_FALSE(store.DamagedStoreSetAside());
    EXPECT_FALSE(store.DamagedStoreNotice().isEmpty());
    EXPECT_FALSE(store.WriteValue(kEff, "DE90", "0.7683"));
    EXPECT_FALSE(store.Flush());
  }
  // The folder needs its write permission back, or the temporary folder could not be deleted at
  // the end.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(QSettingsRegistryTest, TheDefaultStoreFollowsTheConfigHome) {
  // The expected path is built from the environment variable, so the test run has to set it.
  EXPECT_EQ(QSettingsRegistry::DefaultPath(),
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brennivaldatronics/FVX.conf"));
}

}  // namespace
}  // namespace fvx
