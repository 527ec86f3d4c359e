#pragma once
// The current user's settings store, as the registry key class saw it: keys are paths below the
// user's root ("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF"), every value is a text.
#include <optional>
#include <string>

namespace fvx {

class RegistryBackend {
 public:
  virtual ~RegistryBackend() = default;
  virtual bool KeyExists(const std::string& key) const = 0;
  virtual bool CreateKey(const std::string& key) = 0;
  virtual std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const = 0;
  virtual bool WriteValue(const std::string& key, const std::string& name, const std::string& value) = 0;
  // Makes what was written durable; false when the store cannot be written.
  virtual bool Flush() = 0;
};

}  // namespace fvx
