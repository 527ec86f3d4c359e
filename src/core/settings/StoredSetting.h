#pragma once
// Reads and writes of a declared setting through the settings component, with its rules: every
// value a text, failures silent, a stored integer that is no number reads as the default.
#include <string>

#include "core/settings/SettingDeclarations.h"
#include "core/settings/TReg.h"

namespace fvx {

inline bool Read(TReg& store, const BoolSetting& setting, bool fallback) {
  return store.ReadBool(setting.key, setting.name, fallback);
}
inline int Read(TReg& store, const IntSetting& setting, int fallback) {
  return store.ReadInteger(setting.key, setting.name, fallback);
}
inline std::string Read(TReg& store, const TextSetting& setting, const std::string& fallback) {
  return store.ReadString(setting.key, setting.name, fallback);
}
template <typename T>
auto Read(TReg& store, const SettingValue<T>& setting) {
  return Read(store, setting, setting.defaultValue);
}

inline void Write(TReg& store, const BoolSetting& setting, bool value) {
  store.WriteBool(setting.key, setting.name, value);
}
// A text or pointer would otherwise be stored as true.
template <typename V>
void Write(TReg& store, const BoolSetting& setting, V value) = delete;
inline void Write(TReg& store, const IntSetting& setting, int value) {
  store.WriteInteger(setting.key, setting.name, value);
}
inline void Write(TReg& store, const TextSetting& setting, const std::string& value) {
  store.WriteString(setting.key, setting.name, value);
}

}  // namespace fvx
