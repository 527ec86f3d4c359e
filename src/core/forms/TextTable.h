#pragma once
// A window's string table: texts by key (IDS_0, IDS_1, ...), English column shown. Code names
// each key it uses beside its table.
// Kept as data so that another language column can be added without touching a model.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fvx {

class TextTable {
 public:
  TextTable(std::initializer_list<std::pair<const std::string, std::string>> english) : english_(english) {}
  // An unknown key gives the key itself, so a missing entry shows up instead of an empty box.
  std::string Text(std::string_view key) const {
    auto found = english_.find(key);
    return found == english_.end() ? std::string(key) : found->second;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : english_) keys.push_back(entry.first);
    return keys;
  }

 private:
  // Looked up by the key as it stands: callers name keys by constants, not strings.
  std::map<std::string, std::string, std::less<>> english_;
};

}  // namespace fvx
