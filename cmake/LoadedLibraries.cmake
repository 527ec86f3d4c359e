# Libraries the program opens at run time by their library names (core/platform/LoadedLibrary.h),
# for work only some runs do: linked in, each would be loaded and relocated at every start.

# The library name (soname) of `library`, into `variable`.
function(ferravix_library_name variable library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "The library name of ${library} is not known")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The Debian package depends on the packages of these libraries itself (cmake/DebianPackage.cmake):
# the package tools only see the libraries a program is linked with.
function(ferravix_loaded_library library soname)
  get_filename_component(folder ${library} DIRECTORY)
  set_property(GLOBAL APPEND PROPERTY FERRAVIX_LOADED_LIBRARIES ${folder}/${soname})
endfunction()
