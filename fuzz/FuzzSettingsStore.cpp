// Feeds arbitrary bytes to the start-up as the user's settings store file: the store's damage
// check and INI reader, then the start-up's reading of every setting into the parameter table.
// Whatever the file holds, the start must go on with every parameter within its limits, and a
// damaged file must be set aside rather than read. What the start writes back stays in memory:
// the rewrite of the file is the INI writer's, not the reader's, and would cost most of the time.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/platform/Platform.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "platform/QSettingsRegistry.h"
#include "support/FakePlatform.h"

namespace {

void CheckLimits(const fvx::ParameterTable& table) {
  for (int number = 1; number <= fvx::ParameterTable::kSlots; ++number) {
    const fvx::ParameterEntry* entry = table.Entry(number);
    if (entry != nullptr && !(entry->value >= entry->minimum && entry->value <= entry->maximum)) __builtin_trap();
  }
}

// The store as read from the file, with the start's writes kept over it.
class WritesInMemory : public fvx::RegistryBackend {
 public:
  explicit WritesInMemory(const fvx::RegistryBackend& file) : file_(file) {}
  bool KeyExists(const std::string& key) const override { return keys_.count(key) != 0 || file_.KeyExists(key); }
  bool CreateKey(const std::string& key) override { return keys_.insert(key), true; }
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override {
    const auto written = values_.find(key + '\n' + name);
    return written != values_.end() ? written->second : file_.ReadValue(key, name);
  }
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override {
    keys_.insert(key);
    values_[key + '\n' + name] = value;
    return true;
  }
  bool Flush() override { return true; }

 private:
  const fvx::RegistryBackend& file_;
  std::unordered_set<std::string> keys_;
  std::unordered_map<std::string, std::string> values_;
};

// A folder in memory when there is one: the fuzzer writes a file for every input.
const QTemporaryDir& Folder() {
  static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                        ? QStringLiteral("/dev/shm/fuzz-settings-XXXXXX")
                                        : QDir::tempPath() + QStringLiteral("/fuzz-settings-XXXXXX"));
  return folder;
}

void WriteStore(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace

// The start-up makes some thousand small strings per input; ASan's quarantine of freed blocks
// would cost more than the start itself. Overflows are still caught by the red zones.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:malloc_context_size=0:max_malloc_fill_size=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = Folder().filePath(QStringLiteral("FVX.conf"));
  WriteStore(path, data, size);
  QString setAside;
  {
    fvx::QSettingsRegistry store(path);
    if (store.DamagedStoreSetAside() && QFile::exists(path)) __builtin_trap();  // set aside, not read
    setAside = store.DamagedStorePath();
    WritesInMemory registry(store);
    fvx::test::FakePlatform fake;
    fvx::Platform platform = fake.Over(registry);
    fvx::ProjectState state;
    fvx::ParameterTable parameters;
    fvx::RegisterParameters(parameters, state, platform);
    fvx::TMULTIP setup(state, parameters, platform);
    setup.Load_OPT2();
    CheckLimits(parameters);
  }
  // The next input starts from its own bytes alone, not beside what this one set aside.
  if (!setAside.isEmpty()) QFile::remove(setAside);
  return 0;
}
