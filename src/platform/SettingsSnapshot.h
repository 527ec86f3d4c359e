#pragma once
// The user's settings store read once, for runs that must never write it (the headless commands):
// a damaged store is not set aside but read as empty, with a notice for the user.
#include <QString>

#include <string>

#include "core/summary/SnapshotRegistry.h"

namespace fvx {

struct SettingsSnapshot {
  SettingsValues values;
  std::string notice;  // empty when the store was whole or missing
};

SettingsSnapshot ReadSettingsSnapshot(const QString& path);

}  // namespace fvx
