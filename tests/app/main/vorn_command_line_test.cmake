# The built program as a user starts it, with no X display at all: --help and --version
# answer without needing a window and end with status 0; a plain start that cannot open
# its window says so and ends with a failure status.
#   cmake -DVORN=<program> -DWORK=<scratch folder> -DEXPECTED_VERSION=<text> -P vorn_command_line_test.cmake
if(NOT VORN OR NOT WORK)
  message(FATAL_ERROR "VORN and WORK must be given")
endif()

# A fresh home, and no display for the program to find.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{HOME} "${WORK}/home")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{KWEL_ALSA_DEVICE} "null")

function(run_vorn out_status out_stdout out_stderr)
  execute_process(COMMAND "${VORN}" ${ARGN}
                  WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr
                  TIMEOUT 60)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(${out_stdout} "${stdout}" PARENT_SCOPE)
  set(${out_stderr} "${stderr}" PARENT_SCOPE)
endfunction()

set(failures "")

foreach(switch --help -h)
  run_vorn(status stdout stderr ${switch})
  if(NOT status STREQUAL "0")
    string(APPEND failures "${switch}: exit status ${status}, expected 0\n${stderr}\n")
  endif()
  if(NOT stdout MATCHES "^Usage: vorn \\[--help\\] \\[--version\\]\n")
    string(APPEND failures "${switch}: no usage on standard output:\n${stdout}\n")
  endif()
  if(stderr MATCHES "window could not be opened")
    string(APPEND failures "${switch}: tried to open the window:\n${stderr}\n")
  endif()
endforeach()

# The switch is honoured wherever it stands among the arguments.
run_vorn(status stdout stderr tracemode --version)
if(NOT status STREQUAL "0")
  string(APPEND failures "--version: exit status ${status}, expected 0\n${stderr}\n")
endif()
if(NOT stdout STREQUAL "Vorn Baseball ${EXPECTED_VERSION}\n")
  string(APPEND failures "--version: printed \"${stdout}\", expected \"Vorn Baseball ${EXPECTED_VERSION}\"\n")
endif()

run_vorn(status stdout stderr)
if(status STREQUAL "0")
  string(APPEND failures "no display: exit status 0, expected a failure\n")
endif()
if(NOT stderr MATCHES "Vorn Baseball: the window could not be opened: no X display is set")
  string(APPEND failures "no display: message missing from standard error:\n${stderr}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
