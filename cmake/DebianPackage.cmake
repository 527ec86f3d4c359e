# The Debian package `make deb` builds with cpack: the tree of the install rules under /usr, named
# and versioned as the built program reports itself (cmake/DebianPackageVersion.cmake), for the
# architecture of this machine. Its dependencies are the libraries the program is linked with
# (dpkg-shlibdeps), the packages of the libraries it opens at run time, and the fonts and helpers
# it uses.
find_program(FERRAVIX_DPKG_QUERY dpkg-query)
if(NOT FERRAVIX_DPKG_QUERY)
  message(STATUS "No dpkg-query: `make deb` is not available on this system")
  return()
endif()

# The dependency on the library `file` (folder/soname) that dpkg-shlibdeps would write for a linked
# one: the line for the soname in the shlibs file of the package that holds it ("libqpdf29 (>> 11.3~)").
function(ferravix_dependency_of file variable)
  execute_process(COMMAND ${FERRAVIX_DPKG_QUERY} --search ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT owner MATCHES "^([^:, ]+)(:[^:]+)?: ")
    message(FATAL_ERROR "No installed package holds ${file}, which the program opens at run time")
  endif()
  set(package ${CMAKE_MATCH_1})
  get_filename_component(soname ${file} NAME)
  if(NOT soname MATCHES "^(.+)\\.so\\.([0-9.]+)$")
    message(FATAL_ERROR "${soname} is not a library name with a version")
  endif()
  string(REPLACE "." "\\." shlibs_key "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ")
  execute_process(COMMAND ${FERRAVIX_DPKG_QUERY} --control-show ${package} shlibs OUTPUT_VARIABLE shlibs ERROR_QUIET)
  if("\n${shlibs}" MATCHES "\n${shlibs_key}([^\n]+)")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${variable} ${package} PARENT_SCOPE)
  endif()
endfunction()

# The report's Arial stand-in, the fonts without which libwmf draws no metafile, the TIFF writer
# (a Qt plugin, which dpkg-shlibdeps cannot see), and the mail program and web browser reached
# through xdg-email and xdg-open.
set(FERRAVIX_RUN_TIME_PACKAGES fonts-liberation2 fonts-urw-base35 qt6-image-formats-plugins xdg-utils)
get_property(FERRAVIX_LOADED_LIBRARIES GLOBAL PROPERTY FERRAVIX_LOADED_LIBRARIES)
foreach(library IN LISTS FERRAVIX_LOADED_LIBRARIES)
  ferravix_dependency_of(${library} package)
  list(APPEND FERRAVIX_RUN_TIME_PACKAGES ${package})
endforeach()
list(JOIN FERRAVIX_RUN_TIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ferravix)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_VENDOR Brennivaldatronics)
set(CPACK_PACKAGE_CONTACT "Brennivaldatronics <ferravix@brennivaldatronics.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.brennivaldatronics.example/ferravix)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "energy savings of a variable frequency drive on a fan or a pump")
# Lines of the extended description stay within the 80 columns package tools show.
set(CPACK_PACKAGE_DESCRIPTION "Ferravix estimates the energy, money and CO2 a variable frequency drive
saves on one fan or pump against an outlet damper, an inlet guide vane, a
throttling valve, two user-defined controls or no speed control at all. It
shows the payback and the graphs, and writes a two-page customer report to
preview, print, e-mail or export as PDF, RTF, HTML, GIF, BMP, JPEG or TIFF.
Estimates and reports can also be made from the command line, without a
window.")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/DebianPackageVersion.cmake CONTENT
     "set(FERRAVIX_PROGRAM [[$<TARGET_FILE:ferravix>]])
set(FERRAVIX_CHANGELOG [[${CMAKE_SOURCE_DIR}/resources/linux/changelog]])
include([[${CMAKE_CURRENT_LIST_DIR}/DebianPackageVersion.cmake]])
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/DebianPackageVersion.cmake)
include(CPack)
set(FERRAVIX_DEBIAN_PACKAGE ON)
