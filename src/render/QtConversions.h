#pragma once
// Between the models' plain data and Qt's types: UTF-8 texts, colours, "&" mnemonics; for the
// painters and the windows alike.
#include <QColor>
#include <QString>

#include <string>

#include "core/forms/Colour.h"

namespace fvx {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }
inline QColor ToQColor(const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }
inline Colour ToColour(const QColor& colour) {
  return Colour{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace fvx
