/*
 * Converts memo texts between the stored form and the editor's; MemoShown runs its input through
 * MemoText first, so it copes with mixed line breaks too.
 */
#include "core/setup/MemoText.h"

namespace fvx {

std::string MemoText(std::string_view stored) {
  std::string kept;
  std::size_t start = 0;
  while (start < stored.size()) {
    std::size_t end = stored.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = stored.size();
    kept.append(stored.substr(start, end - start)).append("\r\n");
    // A CR LF pair is one break: "a\r\nb" gives two lines, without a blank one between.
    if (stored.substr(end, 2) == "\r\n") ++end;
    start = end + 1;
  }
  return kept;
}

std::string MemoShown(std::string_view kept) {
  std::string shown;
  for (const char c : MemoText(kept)) {
    if (c != '\r') shown += c;
  }
  if (!shown.empty()) shown.pop_back();
  return shown;
}

std::string MemoFromEditor(std::string_view shown) {
  if (shown.empty()) return {};
  std::string kept;
  for (const char c : shown) {
    if (c == '\n') {
      kept += "\r\n";
    } else if (c != '\r') {
      kept += c;
    }
  }
  return kept + "\r\n";
}

}  // namespace fvx
