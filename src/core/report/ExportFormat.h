#pragma once
// The seven export formats in the order of the Report page's "Export Format:" list, whose index
// picks the format.
#include <optional>
#include <string>
#include <string_view>

namespace fvx {

enum class ExportFormat { Pdf = 0, Rtf, Html, Gif, Bmp, Jpeg, Tiff };
inline constexpr int ExportFormatCount = 7;

// The list entry shown for a format ("PDF Format (Adobe Acrobat Reader)" ...).
std::string ExportFormatItem(ExportFormat format);
// The file extension with its dot (".pdf", ".rtf", ".html", ".gif", ".bmp", ".jpg", ".tif").
std::string ExportFormatExtension(ExportFormat format);
// The format by its command-line name (pdf, rtf, html, gif, bmp, jpeg, tiff), any letter case.
std::optional<ExportFormat> ExportFormatByName(std::string_view name);
// The format by its list index; empty outside 0..6.
std::optional<ExportFormat> ExportFormatByIndex(int index);
// The save dialog's filter for one format ("PDF Format (Adobe Acrobat Reader) (*.pdf)|*.pdf").
std::string ExportFormatFilter(ExportFormat format);
// Where the second page of an image export goes: "<name>_2<extension>", which sorts after the first.
std::string SecondPagePath(const std::string& path);

}  // namespace fvx
