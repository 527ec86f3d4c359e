#pragma once
// The line-by-line rules of reading a project file: sections, their keywords, parameter lines and
// their boxes. It fills a ProjectFileContents that the caller takes only when the whole read
// succeeded.
#include <string>
#include <string_view>
#include <vector>

#include "core/parameters/ParameterLine.h"
#include "core/projectfile/ProjectFileContents.h"
#include "core/projectfile/ProjectLine.h"
#include "core/projectfile/ReadMode.h"

namespace fvx {

class Dialogs;

// A parameter line as a test read found it, kept for the load read that follows.
struct KeptParameterLine {
  int lineNumber = 0;
  ParameterLineRead read;
};

class ProjectFileReader {
 public:
  // A test read checks the structure only: it stores no parameter value.
  ProjectFileReader(ProjectFileContents& contents, int parameterCount, ReadMode mode, Dialogs& dialogs);

  // One line as read (decoded, at most 60 characters). False when the user cancelled a box,
  // which ends the read.
  bool Line(std::string_view line);
  // After the last line: the "Missing" box of each required section the file lacked; true when
  // it lacked none.
  bool Complete();

  // Keeps the parameter lines from here on, so that a load read can follow this test read
  // without reading and parsing the file again.
  void KeepParameterLines();
  // The kept lines; none when the file held more than a project has, which are not kept.
  const std::vector<KeptParameterLine>* KeptLines() const { return keeping_ ? &kept_ : nullptr; }
  // A load read's parameter lines, from those a test read of the same file kept: the same boxes
  // in the same order as reading the file again. False when the user cancelled.
  bool Replay(const std::vector<KeptParameterLine>& lines);

 private:
  void SectionLine(std::string_view line, std::string_view comparison);
  void InfoLine(int index, std::string_view line);
  void Keep(int lineNumber, const ParameterLineRead& read);
  bool ParameterSectionLine(const ParameterLineRead& read, int lineNumber);

  ProjectFileContents& contents_;
  int parameterCount_;
  ReadMode mode_;
  Dialogs& dialogs_;
  ProjectLineKind section_ = ProjectLineKind::Content;  // no section before the first header
  int lineCount_ = 0;
  bool keeping_ = false;
  std::vector<KeptParameterLine> kept_;
  std::string comparisonStorage_;  // kept from line to line, so a line in small letters needs no allocation
};

}  // namespace fvx
