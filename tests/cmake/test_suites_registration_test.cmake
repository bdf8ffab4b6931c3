# The registration of a test program's suites as CTest tests, on a made-up listing: each
# ordinary suite is one test, whatever stands before it (a chain, a suite with a type
# comment); a chain's cases are one test each, in order, each requiring the one before.
#   cmake -DSCRIPT=<kwel_test_suites.cmake> -DWORK=<scratch folder> -P test_suites_registration_test.cmake
if(NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "SCRIPT and WORK must be given")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# A program that answers --gtest_list_tests as a GoogleTest program does.
file(WRITE "${WORK}/listing.txt"
  "Alpha.\n  One\n  Two\n"
  "StepsChain.\n  First\n  Second\n  Judge\n"
  "Beta.\n  One\n"
  "Typed/0.  # TypeParam = int\n  One  # GetParam() = 1\n"
  "Gamma.\n  One\n")
file(WRITE "${WORK}/program" "#!/bin/sh\ncat \"${WORK}/listing.txt\"\n")
execute_process(COMMAND chmod +x "${WORK}/program")

execute_process(COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=${WORK}/program" -D TEST_FOLDER=f
                        -D "TEST_WORKING_DIR=${WORK}" -D TEST_ENVIRONMENT=X=1 -D "CTEST_FILE=${WORK}/tests.cmake"
                        -D DISCOVERY_TIMEOUT=60 -D MAX_CASES=40 -P "${SCRIPT}"
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the registration failed (${status}):\n${errors}")
endif()
file(READ "${WORK}/tests.cmake" tests)

set(failures "")
string(REGEX MATCHALL "add_test\\(\\[=\\[[^]]*" added "${tests}")
string(REPLACE "add_test([=[" "" added "${added}")
set(expected "f:Alpha;f:StepsChain.First;f:StepsChain.Second;f:StepsChain.Judge;f:Beta;f:Typed/0;f:Gamma")
if(NOT added STREQUAL expected)
  string(APPEND failures "registered: ${added}\nexpected:   ${expected}\n")
endif()
foreach(filter "f:Alpha]=] [=[${WORK}/program]=] [=[--gtest_filter=Alpha.*]=]"
               "f:StepsChain.Second]=] [=[${WORK}/program]=] [=[--gtest_filter=StepsChain.Second]=]")
  string(FIND "${tests}" "${filter}" at)
  if(at LESS 0)
    string(APPEND failures "no test ${filter}\n")
  endif()
endforeach()
foreach(pair "Second;First" "Judge;Second")
  list(GET pair 0 step)
  list(GET pair 1 before)
  string(FIND "${tests}" "[=[f:StepsChain.${step}]=] PROPERTIES FIXTURES_REQUIRED [=[f:StepsChain.${before}]=]" at)
  if(at LESS 0)
    string(APPEND failures "${step} does not require ${before}\n")
  endif()
endforeach()
if(tests MATCHES "StepsChain.First]=] PROPERTIES FIXTURES_REQUIRED")
  string(APPEND failures "the first step requires a step before it\n")
endif()
if(tests MATCHES "f:(Alpha|Beta|Gamma)]=] PROPERTIES FIXTURES")
  string(APPEND failures "an ordinary suite is part of a chain\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}${tests}")
endif()
