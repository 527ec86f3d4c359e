#pragma once
// How a project file is read: a test read checks its structure and changes nothing, a
// load read stores its values in the parameter table.
namespace fvx {

enum class ReadMode { Test, Load };

}  // namespace fvx
