#pragma once
// Printing a prepared report on a printer the user chose: the pages of the printer's page range,
// each drawn at its true size from the paper's corner, as a job named by the report's title.
class QPrinter;

namespace fvx {

struct PreparedReport;

// False when the printer could not be started.
bool PrintPreparedReport(PreparedReport report, QPrinter& printer);

}  // namespace fvx
