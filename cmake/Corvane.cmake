# Shared build settings for our own targets.

# Same floating-point behaviour in every build, so replays and solutions agree.
set(CORVANE_FP_FLAGS -ffp-contract=off -fno-fast-math)

if(CORVANE_SANITIZE)
  set(CORVANE_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()
# The fuzz tree: coverage for libFuzzer in every library of ours, under the same sanitizers.
if(CORVANE_FUZZ)
  set(CORVANE_SANITIZE_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
endif()

# GCC 12's string code trips -Wrestrict at -O3 on copies that cannot overlap (a known false
# positive inside the standard library, reported at our call sites); lower levels and later
# versions do not, so only those builds get it (the -O1 and -O2 trees keep their flags).
string(TOUPPER "${CMAKE_BUILD_TYPE}" corvane_build_type)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${corvane_build_type}}" MATCHES "-O3")
  set(CORVANE_COMPILER_QUIRKS -Wno-restrict)
endif()

# corvane_target(<target>): warnings, floating-point flags and sanitizers for a target of ours.
function(corvane_target target)
  get_target_property(kind ${target} TYPE)
  set(scope PRIVATE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} ${scope} -Wall -Wextra ${CORVANE_COMPILER_QUIRKS} ${CORVANE_FP_FLAGS})
  if(CORVANE_WERROR AND NOT CORVANE_SANITIZE AND NOT CORVANE_FUZZ)
    target_compile_options(${target} ${scope} -Werror)
  endif()
  if(CORVANE_SANITIZE_FLAGS)
    target_compile_options(${target} ${scope} ${CORVANE_SANITIZE_FLAGS})
    target_link_options(${target} PUBLIC ${CORVANE_SANITIZE_FLAGS})
  endif()
endfunction()

# corvane_library(<name> SOURCES ... DEPS ...): a static library for one source folder.
# Its headers are included as "<folder below src>/<header>.h", e.g. "platform/log/console.h".
function(corvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  corvane_target(${name})
endfunction()

# corvane_test_code(<target>): test code itself needs no optimising. In the sanitizer tree it
# compiles at -O0, a third faster than at -O1 (code generation is three quarters of a test
# file's compile time; a precompiled header saved nothing measurable); the code under test keeps
# its tree's flags.
function(corvane_test_code target)
  if(CORVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# corvane_test(<name> SOURCES ... DEPS ... [GAME]): a GoogleTest executable registered with ctest,
# labelled "unit". GAME marks the tests that run the game as players get it (the binary, the
# level solutions): they are labelled "game" instead, run in the release tree as well as under
# the sanitizers, and the target game_checks builds them.
function(corvane_test name)
  cmake_parse_arguments(ARG "GAME" "" "SOURCES;DEPS" ${ARGN})
  set(label unit)
  if(ARG_GAME)
    set(label game)
    add_dependencies(game_checks ${name})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  corvane_target(${name})
  corvane_test_code(${name})
  target_compile_definitions(${name} PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} ENVIRONMENT "CORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
