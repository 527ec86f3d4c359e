#pragma once
// The line-by-line rules of reading a project file: sections, their keywords, parameter lines and
// their boxes. It fills a ProjectFileContents and a parameter table that the caller applies
// only when the whole read succeeded.
#include <string_view>

#include "core/projectfile/ProjectFileContents.h"
#include "core/projectfile/ProjectLine.h"
#include "core/projectfile/ReadMode.h"

namespace fvx {

class Dialogs;
class ParameterTable;

class ProjectFileReader {
 public:
  // A test read checks the structure only: it stores no parameter value.
  ProjectFileReader(ProjectFileContents& contents, ParameterTable& table, int parameterCount, ReadMode mode,
                    Dialogs& dialogs);

  // One line as read (decoded, at most 60 characters). False when the user cancelled a box,
  // which ends the read.
  bool Line(std::string_view line);
  // After the last line: the "Missing" box of each required section the file lacked; true when
  // it lacked none.
  bool Complete();

 private:
  void SectionLine(std::string_view line, const std::string& comparison);
  bool ParameterSectionLine(const std::string& comparison);

  ProjectFileContents& contents_;
  ParameterTable& table_;
  int parameterCount_;
  ReadMode mode_;
  Dialogs& dialogs_;
  ProjectLineKind section_ = ProjectLineKind::Content;  // no section before the first header
  int lineCount_ = 0;
};

}  // namespace fvx
