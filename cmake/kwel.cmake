# One static library per top-level folder, built from every .cpp below it
# (tests live under tests/ and are never part of a library).
function(kwel_add_folder folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/app/main/main\\.cpp$")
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

# One test program per folder from tests/<folder>/**/*_test.cpp.
function(kwel_add_folder_tests folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE kwel_${folder} kwel_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "KWEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

function(kwel_add_test_support)
  add_library(kwel_testsupport STATIC ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
  target_link_libraries(kwel_testsupport PUBLIC kwel_platform GTest::gtest)
  target_include_directories(kwel_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(kwel_testsupport PRIVATE KWEL_SOURCE_DIR_DEFAULT="${CMAKE_SOURCE_DIR}")
endfunction()
