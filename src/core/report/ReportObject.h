#pragma once
// One object of the report template: a text, a picture, a frame or a line, with its place and
// size in millimetres from the top-left corner of its page's band.
#include <string>

#include "core/forms/Colour.h"

namespace fvx {

enum class ReportObjectKind { Text, Picture, Frame, Line };
enum class TextAlign { Left, Right, Center };
enum class LineDirection { Horizontal, Vertical };

struct ReportFont {
  double sizePt = 10;
  bool bold = false;
  bool underline = false;
};

struct ReportObject {
  std::string name;
  ReportObjectKind kind = ReportObjectKind::Text;
  double left = 0, top = 0, width = 0, height = 0;  // mm; a line's length is its width or height
  bool visible = true;

  // Texts. Lines of a multi-line text are separated by "\n" (CR LF and CR are read as well).
  std::string text;
  ReportFont font;
  TextAlign align = TextAlign::Left;
  bool autoWidth = false;  // the box is as wide as its text, keeping the edge its alignment names

  // Pictures: a file, or the program's own banner when `bannerPicture` is set.
  std::string pictureFile;
  bool bannerPicture = false;

  // Frames and lines.
  Colour lineColour = colours::Black;
  bool filled = false;
  Colour fillColour = colours::White;
  double lineWidthPt = 1;
  LineDirection direction = LineDirection::Horizontal;
};

}  // namespace fvx
