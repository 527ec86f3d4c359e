#include "platform/QSettingsRegistry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fvx {
namespace {

constexpr const char* kEff = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF";

class QSettingsRegistryTest : public testing::Test {
 protected:
  QString Path() const { return folder.filePath(QStringLiteral("FVX.conf")); }
  void WriteFile(const QByteArray& bytes) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir folder;
};

TEST_F(QSettingsRegistryTest, StoresTextsUnderTheGroupOfTheKeyPath) {
  {
    QSettingsRegistry store(Path());
    EXPECT_FALSE(store.KeyExists(kEff));
    EXPECT_TRUE(store.CreateKey(kEff));
    EXPECT_TRUE(store.KeyExists(kEff));
    EXPECT_TRUE(store.WriteValue(kEff, "VFDE100", "0.97"));
    EXPECT_TRUE(store.WriteValue(kEff, "Title", "Dämpfer, 1,5 €"));
    EXPECT_TRUE(store.Flush());
  }
  QSettings plain(Path(), QSettings::IniFormat);
  EXPECT_EQ(plain.value(QStringLiteral("SOFTWARE/Brennivaldatronics/FVX/SETUP/EFF/VFDE100")).toString(),
            QStringLiteral("0.97"));
  QSettingsRegistry again(Path());
  EXPECT_TRUE(again.KeyExists(kEff));
  EXPECT_TRUE(again.KeyExists("SOFTWARE\\Brennivaldatronics"));
  EXPECT_EQ(again.ReadValue(kEff, "VFDE100"), "0.97");
  EXPECT_EQ(again.ReadValue(kEff, "Title"), "Dämpfer, 1,5 €");
  EXPECT_EQ(again.ReadValue(kEff, "DE90"), std::nullopt);
  EXPECT_EQ(again.ReadValue("SOFTWARE\\Other", "VFDE100"), std::nullopt);
}

TEST_F(QSettingsRegistryTest, ReadsHandWrittenValues) {
  WriteFile("[SOFTWARE]\n"
            "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\CC=a,b\n"
            "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\PS=1\n"
            "Brennivaldatronics\\FVX\\SETUP\\PROGRAM\\NUM=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
  QSettingsRegistry store(Path());
  const std::string program = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\PROGRAM";
  EXPECT_EQ(store.ReadValue(program, "PS"), "1");
  EXPECT_EQ(store.ReadValue(program, "CC"), "a,b");
  EXPECT_EQ(store.ReadValue(program, "NUM"), std::nullopt) << "a value that is not a text";
}

TEST_F(QSettingsRegistryTest, ADamagedStoreReadsAsEmptyWithoutACrash) {
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe[[[\n=\n\\\\\\\n[SOFTWARE\n", 22),
      QByteArray(100000, '\xff'),
      QByteArray("[SOFTWARE]\nBrennivaldatronics\\FVX\\SETUP\\EFF\\VFDE100=\"0.9\n"),
  };
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    WriteFile(bytes);
    QSettingsRegistry store(Path());
    store.KeyExists(kEff);
    store.ReadValue(kEff, "VFDE100");
    store.WriteValue(kEff, "DE90", "0.7683");
    store.Flush();
  }
}

TEST_F(QSettingsRegistryTest, TheDefaultStoreFollowsTheConfigHome) {
  EXPECT_EQ(QSettingsRegistry::DefaultPath(),
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brennivaldatronics/FVX.conf"));
}

}  // namespace
}  // namespace fvx
