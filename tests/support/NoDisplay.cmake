# Runs the program with no display and no platform named: it must say that
# DISPLAY and WAYLAND_DISPLAY are missing and end with a failure code, not run
# on unseen. Usage: cmake -DPROGRAM=path/to/velmora -P NoDisplay.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM}
  TIMEOUT 60
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT code MATCHES "^[0-9]+$" OR code EQUAL 0)
  message(FATAL_ERROR "expected a failure exit code without a display, got: ${code}\n${err}")
endif()
if(NOT err MATCHES "DISPLAY" OR NOT err MATCHES "WAYLAND_DISPLAY")
  message(FATAL_ERROR "the error does not name DISPLAY and WAYLAND_DISPLAY:\n${err}")
endif()
message(STATUS "exit code ${code}: ${err}")
