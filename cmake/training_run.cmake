# The training run of an optimised build (cmake/profile.cmake): configures and builds the
# instrumented training tree, plays its year and leaves the stamp once the counts are
# complete. Run as cmake -P with SOURCE, TREE, COUNTS, STAMP, LOG, GENERATOR, BUILD_TYPE,
# CXX, CC, WERROR, CXX_FLAGS, CXX_FLAGS_RELEASE and CXX_FLAGS_RELWITHDEBINFO set.
file(REMOVE_RECURSE ${COUNTS})
file(WRITE ${LOG} "")
# A training run that fails leaves no counts: the program is then built as without the
# layout (slower, but built), and the build says so.
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(APPEND ${LOG} "${out}")
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${COUNTS})
    file(MAKE_DIRECTORY ${COUNTS})
    file(TOUCH ${STAMP})
    message(WARNING "training run: ${what} failed (${result}); the program is built without its "
                    "training counts (see ${LOG})")
    return()
  endif()
  set(step_failed OFF PARENT_SCOPE)
endfunction()
set(step_failed ON)
step("configuring the training tree"
     ${CMAKE_COMMAND} -S ${SOURCE} -B ${TREE} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
     -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC} -DKWEL_TESTS=OFF -DKWEL_BENCH=OFF -DKWEL_LTO=OFF
     -DKWEL_WERROR=${WERROR} -DKWEL_PGO_STAGE=generate -DKWEL_PGO_PROFILE_DIR=${COUNTS}
     "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_CXX_FLAGS_RELEASE=${CXX_FLAGS_RELEASE}"
     "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${CXX_FLAGS_RELWITHDEBINFO}")
if(step_failed)
  return()
endif()
set(step_failed ON)
step("building the training tree" ${CMAKE_COMMAND} --build ${TREE} --target profile_training)
if(step_failed)
  return()
endif()
set(step_failed ON)
step("the training year" ${TREE}/bin/profile_training ${SOURCE}/data)
if(step_failed)
  return()
endif()
file(TOUCH ${STAMP})
