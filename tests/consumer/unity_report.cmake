# Given to the subdirectory route's project as its CMAKE_PROJECT_<name>_INCLUDE:
# once the project is read, says whether strlitgen's library is compiled as
# one unit, from the property that CMake builds by.
function(report_unity)
  get_target_property(unity strlitgen_core UNITY_BUILD)
  message(STATUS "strlitgen_core UNITY_BUILD: ${unity}")
endfunction()
cmake_language(DEFER CALL report_unity)
