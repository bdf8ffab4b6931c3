# Run after a test program is linked (cmake -P): asks the program for its tests and writes
# the CTest file that registers one CTest test per test suite, named "<folder>:<suite>".
#
# A suite's cases share one process. Starting a sanitized test program costs a good part
# of a second, so one process per case spent more time starting programs than testing;
# a suite is small enough that a failure still names its case in the output
# ("[  FAILED  ] Suite.Case"), and `ctest -R` still picks a suite.
#
# A suite whose name ends in "Chain" is a chain of long steps instead: each case is its own
# CTest test, "<folder>:<suite>.<case>", run after the case it follows and only when that
# one passed (a fixture each case sets up and the next requires), so that no step comes
# near the time limit and `ctest -R` of one step brings the steps before it along
# (`-FA '.*'` runs it alone, from what the steps before left). Cases named
# "<chain>Season<n>" follow the step before them in their own chain, so that the chains
# run side by side; any other case follows the last step of every chain.
#
# Inputs: TEST_EXECUTABLE, TEST_FOLDER, TEST_WORKING_DIR, TEST_ENVIRONMENT, CTEST_FILE,
# DISCOVERY_TIMEOUT, MAX_CASES (a larger suite is run in parts of at most this many cases).
cmake_minimum_required(VERSION 3.22)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Bracket arguments keep every character of a name as it is.
function(kwel_quote out text)
  set(eq "=")
  while(text MATCHES "]${eq}]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

set(script "")
set(suite "")
set(cases "")

function(kwel_emit_test name filter case_count)
  kwel_quote(qname "${name}")
  kwel_quote(qexe "${TEST_EXECUTABLE}")
  kwel_quote(qfilter "--gtest_filter=${filter}")
  kwel_quote(qdir "${TEST_WORKING_DIR}")
  kwel_quote(qenv "${TEST_ENVIRONMENT}")
  # No timings exist on a fresh build; the number of cases lets CTest start the
  # largest suites first so that none is left running alone at the end.
  string(APPEND script
    "add_test(${qname} ${qexe} ${qfilter})\n"
    "set_tests_properties(${qname} PROPERTIES WORKING_DIRECTORY ${qdir} ENVIRONMENT ${qenv}"
    " SKIP_RETURN_CODE 77 COST ${case_count})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

# A chain's steps cost more than any suite: they are started as soon as they may.
function(kwel_emit_chain)
  # Steps named <chain>Season<n> form chains of their own, one per <chain>, run side by
  # side: each step requires the one before it in its chain. Any other step requires the
  # last step of every chain before it (a judge of them all).
  set(groups "")
  foreach(c IN LISTS cases)
    set(name "${TEST_FOLDER}:${suite}.${c}")
    kwel_emit_test("${name}" "${suite}.${c}" 1000)
    kwel_quote(qname "${name}")
    kwel_quote(qstep "${name}")
    string(APPEND script "set_tests_properties(${qname} PROPERTIES FIXTURES_SETUP ${qstep})\n")
    set(required "")
    if(c MATCHES "^(.+)Season[0-9]+$")
      set(group "${CMAKE_MATCH_1}")
      if(DEFINED last_of_${group})
        set(required "${last_of_${group}}")
      else()
        list(APPEND groups "${group}")
      endif()
      set(last_of_${group} "${name}")
    else()
      foreach(g IN LISTS groups)
        list(APPEND required "${last_of_${g}}")
      endforeach()
      if(required STREQUAL "" AND DEFINED previous)
        set(required "${previous}")
      endif()
    endif()
    if(NOT required STREQUAL "")
      kwel_quote(qbefore "${required}")
      string(APPEND script "set_tests_properties(${qname} PROPERTIES FIXTURES_REQUIRED ${qbefore})\n")
    endif()
    set(previous "${name}")
  endforeach()
  set(script "${script}" PARENT_SCOPE)
endfunction()

macro(kwel_flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH cases n)
    if(n GREATER 0 AND suite MATCHES "Chain$")
      kwel_emit_chain()
    elseif(n GREATER 0)
      if(n LESS_EQUAL MAX_CASES)
        kwel_emit_test("${TEST_FOLDER}:${suite}" "${suite}.*" ${n})
      else()
        # Parts of nearly equal size, the cases named one by one.
        math(EXPR parts "(${n} + ${MAX_CASES} - 1) / ${MAX_CASES}")
        math(EXPR last_part "${parts} - 1")
        foreach(p RANGE ${last_part})
          math(EXPR first "${p} * ${n} / ${parts}")
          math(EXPR stop "(${p} + 1) * ${n} / ${parts} - 1")
          set(filter "")
          foreach(i RANGE ${first} ${stop})
            list(GET cases ${i} c)
            if(NOT filter STREQUAL "")
              string(APPEND filter ":")
            endif()
            string(APPEND filter "${suite}.${c}")
          endforeach()
          math(EXPR number "${p} + 1")
          math(EXPR count "${stop} - ${first} + 1")
          kwel_emit_test("${TEST_FOLDER}:${suite}:${number}of${parts}" "${filter}" ${count})
        endforeach()
      endif()
    endif()
  endif()
  set(cases "")
endmacro()

# The listing: a suite line "Suite.  # TypeParam = ..." then its cases indented by two
# spaces, "Case  # GetParam() = ...". Semicolons would split CMake lists.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " +#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  ")
    string(STRIP "${line}" c)
    list(APPEND cases "${c}")
  elseif(line MATCHES "^(.+)\\.$")
    # Taken before the flush, whose own matching resets CMAKE_MATCH_1.
    set(next_suite "${CMAKE_MATCH_1}")
    kwel_flush_suite()
    set(suite "${next_suite}")
  endif()
endforeach()
kwel_flush_suite()

file(WRITE "${CTEST_FILE}" "${script}")
