# Helpers shared by the subsystem folders.

# korvane_library(NAME [LINK lib...])
# A static library of every .cpp file in the calling folder (not its tests/ folder);
# headers are included as "folder/file.h" from the source root.
function(korvane_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    # A folder whose sources are still to come: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# korvane_tests([DIR folder] [LINK lib...] [DEPENDS program...])
# One GoogleTest executable for each tests/*.cpp of the calling folder (or each *.cpp of DIR,
# relative to the calling folder), each registered with CTest under "<folder>/<file>". DEPENDS
# names the programs a test runs, so that they are built before it. KORVANE_SOURCE_DIR,
# KORVANE_TEST_DIR and KORVANE_BIN_DIR tell a test where the sources, its data and the programs are.
function(korvane_tests)
  cmake_parse_arguments(ARG "" "DIR" "LINK;DEPENDS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR tests)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  foreach(test IN LISTS tests)
    get_filename_component(stem ${test} NAME_WE)
    set(target test_${prefix}_${stem})
    add_executable(${target} ${test})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
    target_compile_definitions(${target} PRIVATE
      KORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KORVANE_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}"
      KORVANE_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    foreach(program IN LISTS ARG_DEPENDS)
      if(TARGET ${program})
        add_dependencies(${target} ${program})
      endif()
    endforeach()
    add_test(NAME ${rel}/${stem} COMMAND ${target})
    set_tests_properties(${rel}/${stem} PROPERTIES
      ENVIRONMENT "KORVANE_FRONTEND=headless;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1"
      TIMEOUT 600)
  endforeach()
endfunction()
