# Helpers shared by the subsystem folders.

# Each folder of the suite is one layer: it names the folders it may use, and its library links
# their libraries. A folder can only use folders that are already defined, so the graph has no
# cycle; the include check (tests/test_include_rules.cpp) holds every #include "folder/..." of the
# production code against these lists, read from include_rules.txt in the build folder.

# The library target of a folder ("lib/project" -> its target), or "" when it has none.
function(korvane_folder_target folder out)
  string(REPLACE "/" "_" key "${folder}")
  get_property(target GLOBAL PROPERTY KORVANE_FOLDER_TARGET_${key})
  set(${out} "${target}" PARENT_SCOPE)
endfunction()

# Records the folders that the sources of `folder` may include.
function(korvane_rule folder)
  string(REPLACE ";" " " uses "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY KORVANE_RULES "${folder}: ${uses}")
endfunction()

# The targets of the used folders, each of which must be defined already.
function(korvane_used_targets out)
  set(targets)
  foreach(folder IN LISTS ARGN)
    korvane_folder_target(${folder} target)
    if(NOT target)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: folder ${folder} is not defined before it")
    endif()
    list(APPEND targets ${target})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# korvane_library(NAME [USES folder...] [LINK lib...])
# A static library of every .cpp file in the calling folder (not its tests/ folder); headers are
# included as "folder/file.h" from the source root. USES names the suite's folders it may use
# (their libraries are linked); LINK names outside libraries.
function(korvane_library name)
  cmake_parse_arguments(ARG "" "" "USES;LINK" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  korvane_used_targets(used ${ARG_USES})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${used} ${ARG_LINK})
  string(REPLACE "/" "_" key "${rel}")
  set_property(GLOBAL PROPERTY KORVANE_FOLDER_TARGET_${key} ${name})
  set_property(GLOBAL APPEND PROPERTY KORVANE_LIBRARIES ${name})
  korvane_rule(${rel} ${ARG_USES})
endfunction()

# korvane_program(NAME SOURCES file... USES folder... [WINDOW] [LINK lib...])
# An executable of the suite in build/bin. Programs that show a window (WINDOW) link the screen
# fonts the build rendered and load the window module (the GTK front end and the outline font)
# when a display is there; so that the module finds what it calls of the window, the resources
# and the run time, these are linked whole and exported. Commands link only what they use. The
# sources' folder gets its include rule.
function(korvane_program name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;USES;LINK" ${ARGN})
  korvane_used_targets(used ${ARG_USES})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${used} ${ARG_LINK})
  if(ARG_WINDOW)
    set(whole korvane_runtime korvane_platform_window korvane_platform_resources)
    target_link_libraries(${name} PRIVATE korvane_screen_font_table ${whole})
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    foreach(lib IN LISTS whole)
      target_link_options(${name} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
    endforeach()
    add_dependencies(${name} korvane_gui_module)
    # The C++ run time linked in: a start without a display then maps and relocates no C++
    # library (the dynamic linker's relocations of the shared one are most of a start's
    # instructions). Exported with the program, it is also the one the window module uses. The
    # sanitizers' run time intercepts the shared C++ run time's calls, so their build keeps it.
    if(NOT KORVANE_SANITIZE)
      target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
  endif()
  list(GET ARG_SOURCES 0 first)
  get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${first} DIRECTORY)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  korvane_rule(${rel} ${ARG_USES})
endfunction()

# korvane_tests([DIR folder] [LINK lib...] [DEPENDS program...])
# Tests link the window front ends, so that their screens are drawn as the programs draw them.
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
    target_link_libraries(${target} PRIVATE ${ARG_LINK} korvane_platform_gui GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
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
