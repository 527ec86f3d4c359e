#include "core/summary/SnapshotRegistry.h"

#include <algorithm>

namespace fvx {
namespace {

// A group, or a group below it, holds values.
bool HasGroup(const SettingsValues& values, const std::string& group) {
  if (values.count(group) != 0) return true;
  const auto below = values.lower_bound(group + "/");
  return below != values.end() && below->first.starts_with(group + "/");
}

}  // namespace

std::string SnapshotRegistry::GroupOf(const std::string& key) {
  std::string group = key;
  std::replace(group.begin(), group.end(), '\\', '/');
  const auto first = group.find_first_not_of('/');
  if (first == std::string::npos) return {};
  return group.substr(first, group.find_last_not_of('/') - first + 1);
}

bool SnapshotRegistry::KeyExists(const std::string& key) const {
  const std::string group = GroupOf(key);
  return created_.count(group) != 0 || HasGroup(written_, group) || HasGroup(store_, group);
}

bool SnapshotRegistry::CreateKey(const std::string& key) {
  created_.insert(GroupOf(key));
  return true;
}

std::optional<std::string> SnapshotRegistry::ReadValue(const std::string& key, const std::string& name) const {
  const std::string group = GroupOf(key);
  for (const SettingsValues* values : {&written_, &store_}) {
    const auto g = values->find(group);
    if (g == values->end()) continue;
    const auto v = g->second.find(name);
    if (v != g->second.end()) return v->second;
  }
  return std::nullopt;
}

bool SnapshotRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  written_[GroupOf(key)][name] = value;
  return true;
}

}  // namespace fvx
