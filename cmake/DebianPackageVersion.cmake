# Read by cpack (cmake/DebianPackage.cmake): the package carries the version the built program
# reports, and its changelog must open with that version, so that neither can be forgotten when
# the other changes. FERRAVIX_PROGRAM and FERRAVIX_CHANGELOG name the two.
execute_process(COMMAND ${FERRAVIX_PROGRAM} --version OUTPUT_VARIABLE reported RESULT_VARIABLE failed
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT reported MATCHES "^ferravix ([0-9][0-9A-Za-z.+~]*)$")
  message(FATAL_ERROR "${FERRAVIX_PROGRAM} --version did not give a version (\"${reported}\"); no package was made")
endif()
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})

file(READ ${FERRAVIX_CHANGELOG} changelog)
string(REGEX MATCH "^[^\n]*" latest "${changelog}")
if(NOT latest MATCHES "^ferravix \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "The program is version ${CPACK_PACKAGE_VERSION} but the first entry of ${FERRAVIX_CHANGELOG} "
                      "is \"${latest}\": add an entry for ${CPACK_PACKAGE_VERSION}; no package was made")
endif()
