#pragma once
// A window's string table: texts by key (IDS_0, IDS_1, ...), English column shown. Code names
// each key it uses beside its table.
// Kept as data so that another language column can be added without touching a model.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fvx {

// The language of the column every table shows, as documents name it (BCP 47).
inline constexpr const char* ShownLanguage = "en";

class TextTable {
 public:
  TextTable(std::initializer_list<std::pair<const std::string, std::string>> english) : english_(english) {}
  // An unknown key gives the key itself, so a missing entry shows up instead of an empty box.
  std::string Text(std::string_view key) const {
    auto found = english_.find(key);
    return found == english_.end() ? std::string(key) : found->second;
  }
  // In key order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : english_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

 private:
  // Every window's set-up looks up its captions here, by the key as the code names it.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> english_;
};

}  // namespace fvx
