#pragma once
// What `--duty` prints: the ten shares with the counts and running hours, as an aligned table
// or as one JSON object.
#include <iosfwd>
#include <string>

#include "core/dutylog/DutyLogReader.h"
#include "core/format/NumberFormat.h"

namespace fvx {

void PrintMeasuredDuty(std::ostream& out, const std::string& log, const MeasuredDuty& duty,
                       const Separators& separators);
std::string MeasuredDutyJson(const std::string& log, ReadingKind kind, const MeasuredDuty& duty);
// The name --kind takes for `kind`.
const char* KindName(ReadingKind kind);

}  // namespace fvx
