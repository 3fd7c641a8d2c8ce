# cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallRunTest.cmake: installs the build into a fresh
# prefix under WORK_DIR and runs the installed game headless from another folder, without
# CORVANE_ASSETS, checking that it plays from the assets it installed.
foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
foreach(file bin/corvane share/corvane/assets/scenes/build.json)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=CORVANE_ASSETS
          ${prefix}/bin/corvane --headless --frames 60 --data-dir ${WORK_DIR}/data --seed 1
  WORKING_DIRECTORY ${elsewhere}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${result}:\n${output}")
endif()
if(NOT output MATCHES "Assets: ${prefix}/share/corvane/assets")
  message(FATAL_ERROR "the installed game did not play from its installed assets:\n${output}")
endif()
if(NOT output MATCHES "Stopped after 60 frames")
  message(FATAL_ERROR "the installed game did not run 60 frames:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
