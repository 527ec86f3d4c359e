#pragma once
// A memo's text as the setup window keeps and stores it: every line followed by CR LF, the way
// the Windows program joined a memo's lines, so stored company and prepared-by texts read back
// unchanged.
#include <string>
#include <string_view>

namespace fvx {

// A stored text (lines ended by CR LF, LF or CR; the last break optional) in the kept form.
std::string MemoText(std::string_view stored);
// The kept form as an editor shows it: lines joined by LF, no break after the last one.
std::string MemoShown(std::string_view kept);
// An editor's text (every LF starts a new line) in the kept form; an empty editor keeps "".
std::string MemoFromEditor(std::string_view shown);

}  // namespace fvx
