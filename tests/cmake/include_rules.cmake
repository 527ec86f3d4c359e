cmake_minimum_required(VERSION 3.25)
# The configure-time include check, run on the real tree and on small trees and tables that each
# break one rule. Run as: cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P include_rules.cmake

set(failures 0)

# Runs the check with the table's row for `row_folder` replaced by `row` (none when empty) over
# `tree`: "real" for src/, else "path|include" items written as a small tree. `expected` is
# empty when the check must pass, else a pattern its message must match.
function(expect_check name row_folder row tree expected)
  string(MAKE_C_IDENTIFIER "${name}" case_dir)
  set(case_dir "${WORK_DIR}/${case_dir}")
  file(REMOVE_RECURSE "${case_dir}")
  if(tree STREQUAL "real")
    set(root "${SOURCE_DIR}/src")
  else()
    set(root "${case_dir}/src")
    foreach(item IN LISTS tree)
      string(REPLACE "|" ";" item "${item}")
      list(GET item 0 path)
      list(GET item 1 included)
      file(WRITE "${root}/${path}" "#pragma once\n#include ${included}\n")
    endforeach()
  endif()
  set(edit "")
  if(row_folder)
    set(edit "list(TRANSFORM FERRAVIX_INCLUDE_RULES REPLACE \"^${row_folder}:.*$\" \"${row}\")\n")
  endif()
  file(WRITE "${case_dir}/run.cmake"
    "cmake_minimum_required(VERSION 3.25)\n"
    "include(\"${SOURCE_DIR}/cmake/IncludeRules.cmake\")\n"
    "include(\"${SOURCE_DIR}/cmake/IncludeCheck.cmake\")\n"
    "${edit}"
    "ferravix_check_includes(FERRAVIX_INCLUDE_RULES \"${root}\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -P "${case_dir}/run.cmake" RESULT_VARIABLE status ERROR_VARIABLE message)
  string(REGEX REPLACE "[ \t\r\n]+" " " message "${message}")
  if(expected STREQUAL "" AND NOT status EQUAL 0)
    set(fault "failed: ${message}")
  elseif(NOT expected STREQUAL "" AND status EQUAL 0)
    set(fault "passed, expected a failure matching: ${expected}")
  elseif(NOT expected STREQUAL "" AND NOT message MATCHES "${expected}")
    set(fault "failed with: ${message}\n  expected a message matching: ${expected}")
  endif()
  if(fault)
    message("FAIL ${name}: ${fault}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  else()
    message("ok   ${name}")
  endif()
endfunction()

expect_check("the real tree follows the table" "" "" real "")
expect_check("a cycle written into the core's rows fails" "core/forms" "core/forms: core/shell" real
  "The include table has a cycle: core/forms -> core/shell -> .* -> core/forms")
expect_check("a cycle through the layers above the core fails" "core/forms" "core/forms: desktop" real
  "The include table has a cycle: core/forms -> desktop -> render -> core -> core/forms")
expect_check("a row naming a folder without a row fails" "core/forms" "core/forms: core/elsewhere" real
  "row \"core/forms: core/elsewhere\" names core/elsewhere, which has no row")
expect_check("includes down the table, and within a folder, pass" "" ""
  "desktop/View.cpp|\"core/text/Utf8.h\";core/shell/Menu.h|\"core/forms/Edit.h\";core/text/Utf8.h|\"core/text/Trim.h\";render/Page.h|\"render/export/Pdf.h\";app/main.cpp|<QApplication>"
  "")
expect_check("an include up the table fails, naming the file, the include and the rule" "" ""
  "core/text/Utf8.h|\"core/state/ProjectState.h\""
  "core/text/Utf8.h includes \"core/state/ProjectState.h\", which the rule \"core/text: core/forms\" does not allow")
expect_check("an include between sibling layers fails" "" ""
  "platform/Store.cpp|\"render/ChartPainter.h\""
  "platform/Store.cpp includes \"render/ChartPainter.h\", which the rule \"platform: core\" does not allow")
expect_check("a Qt header in the core fails" "" ""
  "core/text/Names.h|<QString>"
  "core/text/Names.h includes the Qt header QString")
expect_check("a folder without a row fails" "" ""
  "core/misc/Tool.h|\"core/forms/Edit.h\""
  "core/misc/Tool.h: its folder core/misc has no row")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include check cases failed")
endif()
