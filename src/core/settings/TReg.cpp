/*
 * Reads and writes settings as texts below a base path, converting numbers and flags on the way.
 * Each access gets its full key from Below and calls the backend inside a try block, so a failure
 * turns into the caller's default or sets writesFailed_. OpenSection clears that flag and
 * EndSection may still set it, so WritesFailed is best asked after EndSection.
 */
#include "core/settings/TReg.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/platform/RegistryBackend.h"

namespace fvx {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Leading blanks, an optional sign, then decimal digits or a hexadecimal number after "$" or
// "0x"; anything after the number fails. Hexadecimal texts give the 32-bit pattern they spell,
// as the stored values of the Windows program did ("$FFFFFFFF" is -1).
std::optional<int> StoredInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const bool negative = TakePrefix(text, "-");
  if (!negative) TakePrefix(text, "+");
  const bool hex = TakePrefix(text, "$") || TakePrefix(text, "0x") || TakePrefix(text, "0X");
  // A second sign is refused here, because from_chars would itself accept a minus and read "--5"
  // as a number.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  const char* end = text.data() + text.size();
  if (hex) {
    std::uint32_t pattern = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, pattern, 16);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    // Unsigned negation wraps, so "-$1" becomes 0xFFFFFFFF and is returned as -1.
    if (negative) pattern = 0u - pattern;
    return static_cast<int>(pattern);
  }
  // Read in 64 bits because the digits of "-2147483648" exceed the int range until the sign is
  // applied.
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

TReg::TReg(RegistryBackend& backend, std::string path) : Path(std::move(path)), backend_(backend) {}

const std::string& TReg::Below(const std::string& child) const {
  // Path is public and may change between calls, so it is compared along with the child.
  if (belowKept_ && child == belowChild_ && Path == belowPath_) return below_;
  belowKept_ = false;  // a failed allocation below leaves no half-built key to be taken
  below_ = Path;
  // "A" and "A\" with child "PRG" both give "A\PRG"; an empty Path gives the child alone.
  if (!Path.empty() && Path.back() != '\\') below_ += '\\';
  below_ += child;
  belowPath_ = Path;
  belowChild_ = child;
  belowKept_ = true;
  return below_;
}

bool TReg::OpenSection() {
  writesFailed_ = false;
  try {
    return backend_.KeyExists(Below(Section));
  } catch (...) {
    return false;
  }
}

void TReg::EndSection() {
  try {
    if (!backend_.Flush()) writesFailed_ = true;
  } catch (...) {
    writesFailed_ = true;
  }
}

std::string TReg::ReadString(const std::string& Key, const std::string& Name, const std::string& Default) {
  try {
    // Default replaces only a missing value; a stored empty text is returned as it is.
    return backend_.ReadValue(Below(Key), Name).value_or(Default);
  } catch (...) {
    return Default;
  }
}

std::optional<int> TReg::StoredNumber(const std::string& Key, const std::string& Name) {
  try {
    const auto stored = backend_.ReadValue(Below(Key), Name);
    return stored ? StoredInteger(*stored) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

int TReg::ReadInteger(const std::string& Key, const std::string& Name, int Default) {
  return StoredNumber(Key, Name).value_or(Default);
}

bool TReg::ReadBool(const std::string& Key, const std::string& Name, bool Default) {
  const auto number = StoredNumber(Key, Name);
  // Zero and negative numbers are false, and a text such as "yes" is no number and gives Default.
  return number ? *number > 0 : Default;
}

void TReg::WriteString(const std::string& Key, const std::string& Name, const std::string& Value) {
  try {
    // This refers to the kept key, which another Below call may rebuild, so it must not outlive
    // the block.
    const std::string& key = Below(Key);
    if (!backend_.CreateKey(key) || !backend_.WriteValue(key, Name, Value)) writesFailed_ = true;
  } catch (...) {
    writesFailed_ = true;
  }
}

void TReg::WriteInteger(const std::string& Key, const std::string& Name, int Value) {
  // The longest int, -2147483648, takes eleven characters, so to_chars has room enough.
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), Value).ptr;
  WriteString(Key, Name, std::string(digits.data(), end));
}

void TReg::WriteBool(const std::string& Key, const std::string& Name, bool Value) {
  WriteString(Key, Name, Value ? "1" : "0");
}

}  // namespace fvx
