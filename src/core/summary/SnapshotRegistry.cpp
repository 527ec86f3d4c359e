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

const SnapshotRegistry::Values* SnapshotRegistry::Stored(std::string_view key) const {
  if (storedKept_ && key == storedKey_) return storedValues_;
  storedKept_ = false;
  storedKey_ = key;
  const auto group = store_.find(key);
  storedValues_ = group == store_.end() ? nullptr : &group->second;
  storedKept_ = true;
  return storedValues_;
}

bool SnapshotRegistry::KeyExists(const std::string& key) const {
  return WithKey(key, [this](std::string_view k) {
    return created_.find(k) != created_.end() || HasKey(written_, k) || HasKey(store_, k);
  });
}

bool SnapshotRegistry::CreateKey(const std::string& key) {
  WithKey(key, [this](std::string_view k) {
    // A key the store holds values under exists already.
    if (!Stored(k) && created_.find(k) == created_.end()) created_.emplace(k);
    return true;
  });
  return true;
}

std::optional<std::string> SnapshotRegistry::ReadValue(const std::string& key, const std::string& name) const {
  return WithKey(key, [&](std::string_view k) -> std::optional<std::string> {
    const auto written = written_.find(k);
    const Values* const groups[] = {written == written_.end() ? nullptr : &written->second, Stored(k)};
    for (const Values* group : groups) {
      if (!group) continue;
      const auto value = group->find(name);
      if (value != group->end()) return value->second;
    }
    return std::nullopt;
  });
}

bool SnapshotRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  WithKey(key, [&](std::string_view k) {
    auto group = written_.find(k);
    // The start-up writes back most of what it read: a value as the store holds it needs no copy.
    if (group == written_.end() || group->second.find(name) == group->second.end()) {
      if (const Values* stored = Stored(k)) {
        const auto same = stored->find(name);
        if (same != stored->end() && same->second == value) return true;
      }
    }
    if (group == written_.end()) group = written_.emplace(std::string(k), SettingsValues::mapped_type{}).first;
    group->second.insert_or_assign(name, value);
    return true;
  });
  return true;
}

}  // namespace fvx
