#pragma once
// The settings component every window with stored settings carries: values addressed by a key
// below a fixed base path and a value name, every value a text, every failure silent (a read
// that cannot be satisfied gives the caller's default, a write that cannot be done is dropped).
#include <optional>
#include <string>

namespace fvx {

class RegistryBackend;

// The key of the current user's store below which the program keeps everything.
inline constexpr const char* SettingsKey = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP";

class TReg {
 public:
  explicit TReg(RegistryBackend& backend, std::string path = SettingsKey);
  TReg(const TReg&) = delete;
  TReg& operator=(const TReg&) = delete;

  std::string Path;     // base key; a trailing backslash is tolerated
  std::string Section;  // sub-key used only by OpenSection

  // True when Path\Section exists; it is not created. Callers bracket their reads and writes
  // with OpenSection/EndSection by habit only: every read and write opens its own key.
  bool OpenSection();
  // Ends the bracket and asks the store to make what was written durable.
  void EndSection();
  // True when a write since the last OpenSection, or making it durable, did not succeed: the
  // operations stay silent, a caller that must not report success falsely asks here.
  bool WritesFailed() const { return writesFailed_; }

  bool ReadBool(const std::string& Key, const std::string& Name, bool Default);
  int ReadInteger(const std::string& Key, const std::string& Name, int Default);
  std::string ReadString(const std::string& Key, const std::string& Name, const std::string& Default);
  void WriteBool(const std::string& Key, const std::string& Name, bool Value);
  void WriteInteger(const std::string& Key, const std::string& Name, int Value);
  void WriteString(const std::string& Key, const std::string& Name, const std::string& Value);

 private:
  // The full key of `child`, kept until the next call: runs of reads and writes under one key
  // (the start-up reads and writes every setting) build it once.
  const std::string& Below(const std::string& child) const;
  // The stored value read as an integer; nothing when missing, not a number or unreadable.
  std::optional<int> StoredNumber(const std::string& Key, const std::string& Name);

  RegistryBackend& backend_;
  bool writesFailed_ = false;
  mutable std::string belowPath_, belowChild_, below_;
  mutable bool belowKept_ = false;
};

}  // namespace fvx
