# Optimised builds lay out their code by a training run of the program (profile-guided
# optimisation): the game's year is one long chain of branchy decisions (a pitch, a
# play, a roster move), and telling the compiler which way they really go saves about
# an eighth of a simulated year. The build first makes an instrumented copy of the
# libraries in <build>/training, plays a year of a world drawn from another seed than
# the shipped game there (scripts/profile_training.cpp), and then compiles every source
# with the counts recorded. The counts are taken again when a library source changes.
# Debug and sanitizer builds stay without it; -DKWEL_PGO=OFF skips it (quicker builds
# while trying changes out, at the cost of a slower program).
option(KWEL_PGO "lay out optimised builds by a training run of the program" ON)
set(KWEL_PGO_STAGE "" CACHE STRING "internal: 'generate' in the instrumented training tree")
set(KWEL_PGO_PROFILE_DIR "" CACHE PATH "internal: where the training tree writes its counts")
mark_as_advanced(KWEL_PGO_STAGE KWEL_PGO_PROFILE_DIR)

set(kwel_pgo_use OFF)
if(KWEL_PGO_STAGE STREQUAL "generate")
  # The counts are named by each object's path below its build tree, which the training
  # tree and the optimised tree share. Saves write on several threads: the counts are
  # kept with atomic updates, or they come out inconsistent.
  add_compile_options(-fprofile-generate=${KWEL_PGO_PROFILE_DIR} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                      -fprofile-update=atomic)
  add_link_options(-fprofile-generate)
elseif(KWEL_PGO AND NOT KWEL_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$"
       AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(kwel_pgo_use ON)
  set(kwel_pgo_counts ${CMAKE_BINARY_DIR}/training_counts)
  # Code the year never ran (the windows, the pages) is optimised as without counts;
  # sources the training tree does not build have no counts at all.
  add_compile_options(-fprofile-use=${kwel_pgo_counts} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                      -fprofile-partial-training -Wno-missing-profile)
  # A compiler cache would not see which counts an object was compiled with.
  set(CMAKE_C_COMPILER_LAUNCHER "")
  set(CMAKE_CXX_COMPILER_LAUNCHER "")
endif()

# Called once the libraries exist: every library compiles after the training run.
function(kwel_add_training_run)
  if(NOT kwel_pgo_use)
    return()
  endif()
  set(stamp ${kwel_pgo_counts}/trained.stamp)
  set(tree ${CMAKE_BINARY_DIR}/training)
  get_property(folders GLOBAL PROPERTY KWEL_FOLDERS)
  set(patterns ${CMAKE_SOURCE_DIR}/scripts/*.[ch]* ${CMAKE_SOURCE_DIR}/data/database/*
               ${CMAKE_SOURCE_DIR}/data/schedules/*)
  foreach(folder IN LISTS folders)
    list(APPEND patterns ${CMAKE_SOURCE_DIR}/${folder}/*.[ch]*)
  endforeach()
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DTREE=${tree} -DCOUNTS=${kwel_pgo_counts}
            -DSTAMP=${stamp} -DLOG=${CMAKE_BINARY_DIR}/training.log -DGENERATOR=${CMAKE_GENERATOR}
            -DBUILD_TYPE=${CMAKE_BUILD_TYPE} -DCXX=${CMAKE_CXX_COMPILER} -DCC=${CMAKE_C_COMPILER}
            -DWERROR=${KWEL_WERROR} -DCXX_FLAGS=${CMAKE_CXX_FLAGS} -DCXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE}
            -DCXX_FLAGS_RELWITHDEBINFO=${CMAKE_CXX_FLAGS_RELWITHDEBINFO} -P ${CMAKE_SOURCE_DIR}/cmake/training_run.cmake
    # The compile options live in the lists too: counts taken with other options no longer
    # fit the code the optimised tree compiles.
    DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/training_run.cmake ${CMAKE_SOURCE_DIR}/cmake/profile.cmake
            ${CMAKE_SOURCE_DIR}/CMakeLists.txt ${CMAKE_SOURCE_DIR}/cmake/kwel.cmake
    COMMENT "Training run of the optimised build (instrumented libraries, a year of play; see training.log)"
    VERBATIM USES_TERMINAL)
  add_custom_target(kwel_training_run DEPENDS ${stamp})
  foreach(folder IN LISTS folders)
    get_target_property(kind kwel_${folder} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      add_dependencies(kwel_${folder} kwel_training_run)
    endif()
  endforeach()
endfunction()
