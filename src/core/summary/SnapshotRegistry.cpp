#include "core/summary/SnapshotRegistry.h"

#include <algorithm>

namespace fvx {
namespace {

// Keys as the program's code writes them need no change; only others are rewritten.
bool IsKeptForm(std::string_view key) {
  return !key.empty() && key.front() != '\\' && key.back() != '\\' && key.find('/') == std::string_view::npos;
}

template <typename Use>
auto WithKey(const std::string& key, Use use) {
  if (IsKeptForm(key)) return use(std::string_view(key));
  const std::string kept = SnapshotRegistry::KeyOf(key);
  return use(std::string_view(kept));
}

// The key, or a key below it, holds values.
bool HasKey(const SettingsValues& values, std::string_view key) {
  if (values.find(key) != values.end()) return true;
  const std::string below = std::string(key) + "\\";
  const auto first = values.lower_bound(below);
  return first != values.end() && first->first.starts_with(below);
}

}  // namespace

std::string SnapshotRegistry::KeyOf(std::string_view key) {
  std::string kept(key);
  std::replace(kept.begin(), kept.end(), '/', '\\');
  const auto first = kept.find_first_not_of('\\');
  if (first == std::string::npos) return {};
  return kept.substr(first, kept.find_last_not_of('\\') - first + 1);
}

SnapshotRegistry::Groups& SnapshotRegistry::GroupsOf(const std::string& key) const {
  if (lastKept_ && key == lastKey_) return last_;
  lastKept_ = false;
  WithKey(key, [this](std::string_view k) {
    const auto stored = store_.find(k);
    last_.stored = stored == store_.end() ? nullptr : &stored->second;
    const auto group = written_.find(k);
    last_.written = group == written_.end() ? nullptr : &group->second;
    return true;
  });
  lastKey_ = key;
  lastKept_ = true;
  return last_;
}

bool SnapshotRegistry::KeyExists(const std::string& key) const {
  return WithKey(key, [this](std::string_view k) {
    return created_.find(k) != created_.end() || HasKey(written_, k) || HasKey(store_, k);
  });
}

bool SnapshotRegistry::CreateKey(const std::string& key) {
  // A key the store holds values under exists already.
  if (GroupsOf(key).stored) return true;
  WithKey(key, [this](std::string_view k) {
    if (created_.find(k) == created_.end()) created_.emplace(k);
    return true;
  });
  return true;
}

std::optional<std::string> SnapshotRegistry::ReadValue(const std::string& key, const std::string& name) const {
  const Groups& groups = GroupsOf(key);
  for (const Values* group : {groups.written, groups.stored}) {
    if (!group) continue;
    const auto value = group->find(name);
    if (value != group->end()) return value->second;
  }
  return std::nullopt;
}

bool SnapshotRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  Groups& groups = GroupsOf(key);
  // The start-up writes back most of what it read: a value as the store holds it needs no copy.
  if (groups.stored && (!groups.written || groups.written->find(name) == groups.written->end())) {
    const auto same = groups.stored->find(name);
    if (same != groups.stored->end() && same->second == value) return true;
  }
  if (!groups.written) {
    WithKey(key, [&](std::string_view k) {
      groups.written = &written_.emplace(std::string(k), Values{}).first->second;
      return true;
    });
  }
  // The group is this run's own, kept as const only for the reads.
  const_cast<Values*>(groups.written)->insert_or_assign(name, value);
  return true;
}

}  // namespace fvx
