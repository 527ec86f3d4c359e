// The settings store of the desktop program: one rewrite for the whole start-up, every write
// readable at once, immediate flushes (and their failures) afterwards.
#include <QtTest>

#include "desktop/platform/StartUpFlushRegistry.h"
#include "support/FakePlatform.h"

using namespace fvx;

namespace {

class CountingStore : public test::MemoryRegistry {
 public:
  bool Flush() override {
    // Counted before the base class tries, so a flush that fails counts as well.
    ++flushes;
    return MemoryRegistry::Flush();
  }
  int flushes = 0;
};

}  // namespace

class StartUpFlushRegistryTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpFlushesOnceAndLaterFlushesAreImmediate() {
    CountingStore store;
    StartUpFlushRegistry registry(store);
    for (int section = 0; section < 3; ++section) {
      QVERIFY(registry.WriteValue("SOFTWARE\\X", "V", std::to_string(section)));
      // During start-up a flush reports success without reaching the store, yet the last value
      // written, "2", can be read at once.
      QVERIFY(registry.Flush());
    }
    QCOMPARE(store.flushes, 0);
    QCOMPARE(registry.ReadValue("SOFTWARE\\X", "V").value_or(""), std::string("2"));
    registry.StartUpDone();
    QCOMPARE(store.flushes, 1);
    // A second call finds nothing left to do and adds no flush.
    registry.StartUpDone();
    QCOMPARE(store.flushes, 1);

    store.failWrites = true;
    // After start-up the flush goes straight through, so its failure comes back to the caller and
    // the attempt raises the count to 2.
    QVERIFY(!registry.Flush());
    QCOMPARE(store.flushes, 2);
  }

  void whatStartUpLeftIsWrittenAtTheEnd() {
    CountingStore store;
    {
      StartUpFlushRegistry registry(store);
      // StartUpDone is not called here, so the flush is still held back when the scope ends, and
      // the destructor has to carry it out.
      registry.Flush();
    }
    QCOMPARE(store.flushes, 1);
  }
};

QTEST_GUILESS_MAIN(StartUpFlushRegistryTest)
#include "StartUpFlushRegistryTest.moc"
