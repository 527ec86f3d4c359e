/*
 * Looks up export formats in one constant table whose row number is the enum value. The item,
 * extension and filter texts are read from a format's row, and the lookups by name and index turn
 * a row number back into a format. The second page's path is worked out from the path alone,
 * without the table.
 */
#include "core/report/ExportFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace fvx {
namespace {

struct FormatInfo {
  const char* item;
  const char* extension;
  const char* name;
};

// Rows must stand in enum order, and names must be lower case because the search lowers only its
// input.
constexpr std::array<FormatInfo, ExportFormatCount> Formats = {{
    {"PDF Format (Adobe Acrobat Reader)", ".pdf", "pdf"},
    {"RTF Format (Word)", ".rtf", "rtf"},
    {"HTML Format (Web browser)", ".html", "html"},
    {"Gif (Graphics Interchange Format)", ".gif", "gif"},
    {"Bmp (Bitmap Format)", ".bmp", "bmp"},
    {"JPEG (File Interchange Format)", ".jpg", "jpeg"},
    {"Tiff (Tagged Image File Format)", ".tif", "tiff"},
}};

const FormatInfo& Info(ExportFormat format) { return Formats[static_cast<int>(format)]; }

}  // namespace

std::string ExportFormatItem(ExportFormat format) { return Info(format).item; }
std::string ExportFormatExtension(ExportFormat format) { return Info(format).extension; }

std::optional<ExportFormat> ExportFormatByName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (int index = 0; index < ExportFormatCount; ++index)
    if (lower == Formats[index].name) return static_cast<ExportFormat>(index);
  return std::nullopt;
}

std::optional<ExportFormat> ExportFormatByIndex(int index) {
  if (index < 0 || index >= ExportFormatCount) return std::nullopt;
  return static_cast<ExportFormat>(index);
}

std::string ExportFormatFilter(ExportFormat format) {
  std::string pattern = std::string("*") + Info(format).extension;
  return std::string(Info(format).item) + " (" + pattern + ")|" + pattern;
}

// Splits off only the last extension: "out/plan.v1.gif" gives "out/plan.v1_2.gif".
std::string SecondPagePath(const std::string& path) {
  std::filesystem::path file(path);
  std::string second = file.stem().string() + "_2" + file.extension().string();
  return (file.parent_path() / second).string();
}

}  // namespace fvx
