// The deferred store: one rewrite for the whole start-up, every write readable at once,
// immediate flushes (and their failures) afterwards.
#include "core/settings/DeferredFlushRegistry.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace fvx {
namespace {

class CountingStore : public test::MemoryRegistry {
 public:
  bool Flush() override {
    // Counted before the base class can fail, so a flush that fails is counted as well.
    ++flushes;
    return MemoryRegistry::Flush();
  }
  int flushes = 0;
};

TEST(DeferredFlushRegistry, FlushesOnceWhenTheDeferralEndsAndImmediatelyAfterwards) {
  CountingStore store;
  DeferredFlushRegistry registry(store);
  for (int section = 0; section < 3; ++section) {
    EXPECT_TRUE(registry.WriteValue("SOFTWARE\\X", "V", std::to_string(section)));
    EXPECT_TRUE(registry.Flush());
  }
  EXPECT_EQ(store.flushes, 0);
  // Nothing has been flushed yet, but the last of the three writes must already be readable.
  EXPECT_EQ(registry.ReadValue("SOFTWARE\\X", "V").value_or(""), "2");
  EXPECT_TRUE(registry.EndDeferral());
  EXPECT_EQ(store.flushes, 1);
  // Nothing is pending any more, so ending twice succeeds without another flush.
  EXPECT_TRUE(registry.EndDeferral());
  EXPECT_EQ(store.flushes, 1);

  store.failWrites = true;
  EXPECT_FALSE(registry.Flush());
  EXPECT_EQ(store.flushes, 2);
}

TEST(DeferredFlushRegistry, APendingRewriteThatFailsIsReported) {
  CountingStore store;
  DeferredFlushRegistry registry(store);
  registry.WriteValue("SOFTWARE\\X", "V", "1");
  registry.Flush();
  // Set after Flush, which was merely noted, so the failure can first surface when the deferral
  // ends.
  store.failWrites = true;
  EXPECT_FALSE(registry.EndDeferral());
}

TEST(DeferredFlushRegistry, WhatWasLeftPendingIsWrittenAtTheEnd) {
  CountingStore store;
  {
    // Destroyed at the end of the block without EndDeferral, so its destructor has to do the
    // pending flush. The store is declared outside because it must outlive the registry.
    DeferredFlushRegistry registry(store);
    registry.WriteValue("SOFTWARE\\X", "V", "1");
    registry.Flush();
  }
  EXPECT_EQ(store.flushes, 1);
}

TEST(DeferredFlushRegistry, AStartThatChangesNothingRewritesNothing) {
  CountingStore store;
  store.keys["SOFTWARE\\X"]["V"] = "1";
  DeferredFlushRegistry registry(store);
  EXPECT_TRUE(registry.CreateKey("SOFTWARE\\X"));
  // Writing the value already stored is no change, so the Flush after it leaves nothing pending.
  EXPECT_TRUE(registry.WriteValue("SOFTWARE\\X", "V", "1"));
  EXPECT_TRUE(registry.Flush());
  EXPECT_TRUE(registry.EndDeferral());
  EXPECT_EQ(store.flushes, 0);
  EXPECT_TRUE(registry.WriteValue("SOFTWARE\\X", "W", "2"));
  EXPECT_EQ(store.keys["SOFTWARE\\X"]["W"], "2");
}

}  // namespace
}  // namespace fvx
