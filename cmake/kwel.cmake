# One static library per top-level folder, built from every .cpp below it
# (tests live under tests/ and are never part of a library).
function(kwel_add_folder folder)
  # The folders in order, for what walks all libraries (the training run).
  set_property(GLOBAL APPEND PROPERTY KWEL_FOLDERS ${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/app/main/[^/]*\\.cpp$")
  set(target kwel_${folder})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    foreach(dep ${ARGN})
      target_link_libraries(${target} PUBLIC kwel_${dep})
    endforeach()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    foreach(dep ${ARGN})
      target_link_libraries(${target} INTERFACE kwel_${dep})
    endforeach()
  endif()
endfunction()

function(kwel_link_system_libraries)
  find_package(Threads REQUIRED)
  find_package(ZLIB REQUIRED)
  find_package(PNG REQUIRED)
  find_package(JPEG REQUIRED)
  find_package(EXPAT REQUIRED)
  find_package(Freetype REQUIRED)
  find_package(X11 REQUIRED)
  find_package(ALSA REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
  get_target_property(kind kwel_platform TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    target_include_directories(kwel_platform PUBLIC ${FREETYPE_INCLUDE_DIRS} ${X11_INCLUDE_DIR})
    target_link_libraries(kwel_platform PUBLIC
      ZLIB::ZLIB PNG::PNG JPEG::JPEG EXPAT::EXPAT Freetype::Freetype
      ${X11_LIBRARIES} ${X11_Xext_LIB} ${X11_Xxf86vm_LIB} ${X11_Xpm_LIB}
      ALSA::ALSA PkgConfig::SODIUM Threads::Threads)
  endif()
endfunction()

# The program and the benchmarks allocate through mimalloc: a year of play makes and frees
# millions of small records (statistics lines, plate appearances, lists), and glibc's
# allocator spends about a twentieth of that time in its own bookkeeping. The sanitizer
# build keeps the C library's allocator, which AddressSanitizer replaces with its own.
# Linking the shared library ahead of the C library makes every malloc and new of the
# process, those of the system libraries included, go through it; app/main/program_allocator.cpp
# holds its settings.
function(kwel_use_program_allocator target)
  if(KWEL_SANITIZE)
    return()
  endif()
  find_package(mimalloc CONFIG REQUIRED)
  target_link_libraries(${target} PRIVATE mimalloc)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app/main/program_allocator.cpp)
endfunction()

# One test program per folder from tests/<folder>/**/*_test.cpp, registered with CTest one
# test suite at a time (cmake/kwel_test_suites.cmake says why).
function(kwel_add_folder_tests folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE kwel_${folder} kwel_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(${target} REUSE_FROM kwel_testsupport)
  kwel_cache_with_precompiled_header(${target})
  kwel_test_code_options(${target})
  # A position-independent test program spends half of its start applying millions of
  # relocations (the sanitizers' tables of globals); CTest starts one for every suite.
  target_link_options(${target} PRIVATE -no-pie)
  kwel_add_suite_tests(${target} ${folder})
endfunction()

function(kwel_add_suite_tests target folder)
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${tests_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_FOLDER=${folder}"
            -D "TEST_WORKING_DIR=${CMAKE_BINARY_DIR}"
            -D "TEST_ENVIRONMENT=KWEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1"
            -D "CTEST_FILE=${tests_file}"
            -D "DISCOVERY_TIMEOUT=60"
            -D "MAX_CASES=40"
            -P "${CMAKE_SOURCE_DIR}/cmake/kwel_test_suites.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# The test programs' main, and the one precompiled header every test program shares:
# GoogleTest and the standard headers cost each test source more to parse than most
# tests cost to compile. Project headers stay out of it, so that a change to one rebuilds
# only the tests that include it.
function(kwel_add_test_support)
  add_library(kwel_testsupport STATIC ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
  target_link_libraries(kwel_testsupport PUBLIC kwel_platform GTest::gtest)
  target_include_directories(kwel_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  # On the source, not the target, so that the shared precompiled header is built with the
  # same definitions as every test source that uses it.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp PROPERTIES
    COMPILE_DEFINITIONS "KWEL_SOURCE_DIR_DEFAULT=\"${CMAKE_SOURCE_DIR}\"")
  target_precompile_headers(kwel_testsupport PRIVATE ${CMAKE_SOURCE_DIR}/tests/common/test_pch.h)
  kwel_cache_with_precompiled_header(kwel_testsupport)
  kwel_test_code_options(kwel_testsupport)
endfunction()

# The tests' own sources are compiled without optimisation in the sanitizer build: four
# fifths of a test source's compile is the optimiser working through GoogleTest's
# expansions, while the time a test runs is spent in the libraries, which stay optimised.
# Both sanitizers stay on. The shared precompiled header is made with the same level, as
# a header made at another level would not be used.
function(kwel_test_code_options target)
  if(KWEL_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
  endif()
endfunction()

# ccache refuses every compile that uses a precompiled header unless told that no source
# relies on __DATE__ or __TIME__ and that no definition before the header changes it
# (both hold: the header is included first, by the compiler, the same way everywhere),
# and it caches nothing that uses a header written within the same second, which the
# precompiled header always is in a fresh build. Every test source hashes the 100 MB
# header; the inode cache hashes it once.
function(kwel_cache_with_precompiled_header target)
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_INODECACHE=1;${CCACHE_PROGRAM}")
  endif()
endfunction()
