# A room is one folder of code built into one static library: engine/math becomes engine_math,
# core becomes core. Which room may use which is read from rooms.txt, the table the room test
# checks every include against.

# Reads rooms.txt: ROOM_USES_<room> holds the rooms it may include, groups expanded.
function(read_room_table)
  file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/rooms.txt" lines REGEX "^[^#].*[:=]")
  foreach(line ${lines})
    string(REGEX MATCH "^([^:= ]+) *([:=])(.*)$" matched "${line}")
    set(name "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_3}" uses)
    separate_arguments(uses)
    set(expanded "")
    foreach(use ${uses})
      if(DEFINED ROOM_GROUP_${use})
        list(APPEND expanded ${ROOM_GROUP_${use}})
      else()
        list(APPEND expanded ${use})
      endif()
    endforeach()
    if(CMAKE_MATCH_2 STREQUAL "=")
      set(ROOM_GROUP_${name} ${expanded})
    else()
      set(ROOM_USES_${name} ${expanded} PARENT_SCOPE)
      set_property(GLOBAL APPEND PROPERTY GAME_ROOMS ${name})
    endif()
  endforeach()
endfunction()

# A room's target: its path with "_" for "/", unless the room registered another name in the
# global property ROOM_TARGET_<room> (the game's binary does).
function(room_target room out)
  get_property(name GLOBAL PROPERTY ROOM_TARGET_${room})
  if(NOT name)
    string(REPLACE "/" "_" name "${room}")
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The library of one room. Sources are gathered from its folder (and sub-folders), so adding a
# file needs no edit here; DEPS names the outside libraries it needs. A folder with no sources
# yet gives no library.
function(add_room room)
  cmake_parse_arguments(ROOM "" "" "DEPS" ${ARGN})
  room_target(${room} name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${room}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ROOM_DEPS})
endfunction()

# Links every room's target with the targets of the rooms the table lets it use. Run once, after
# all rooms exist, since the career rooms use one another.
function(link_rooms)
  get_property(rooms GLOBAL PROPERTY GAME_ROOMS)
  foreach(room ${rooms})
    room_target(${room} name)
    if(NOT TARGET ${name})
      continue()
    endif()
    get_target_property(type ${name} TYPE)
    set(visibility PUBLIC)
    if(type STREQUAL "EXECUTABLE")
      set(visibility PRIVATE)
    endif()
    foreach(use ${ROOM_USES_${room}})
      room_target(${use} used)
      if(TARGET ${used})
        target_link_libraries(${name} ${visibility} ${used})
      endif()
    endforeach()
  endforeach()
endfunction()

# Each test's guard against a hang: a whole match under the sanitizers takes many times as long.
if(GAME_SANITIZE)
  set(GAME_TEST_TIMEOUT 900)
else()
  set(GAME_TEST_TIMEOUT 300)
endif()

# A test program: every .cpp of a folder of tests/, linked with the given libraries, the shared
# test support and GoogleTest.
function(add_game_test name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_DATA_ROOT="${GAME_DATA_ROOT}"
                                             GAME_SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT})
endfunction()

# A benchmark program: one .cpp file linked with Google Benchmark. With the tests it also runs
# once, as briefly as it can, so every benchmark keeps building and working.
function(add_game_bench name source)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${B_LIBS} test_support benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE GAME_DATA_ROOT="${GAME_DATA_ROOT}")
  if(GAME_BUILD_TESTS)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT} LABELS bench)
  endif()
endfunction()
