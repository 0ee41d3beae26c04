# How a module's program is put together: the module's game as object files,
# the shell as archives, in the libraries of one shell configuration.
#
# A shell configuration is a choice of libraries (shell/CMakeLists.txt):
#   lobby       tallowmere, galvo, qv2, mira2, pellam: wireless play with its
#               lobby, the network dialogs, the system-font text
#   netdialogs  fennimor: the network dialogs; no lobby, no system-font text
#   offline     morevant, vantrel: no network code at all (no lobby, no ad hoc
#               transport, no wireless screens, no system-font text)
# The common shell (shell_common) calls the entry points of the three units it
# may go without; each unit's library, or its inert form, defines them.
#
# A module's game is linked as object files, never as an archive: a module's
# own version of a shell function (shell/platform/replaceable.h) alone in an
# archive member would never be pulled in once the shell's weak default is
# defined, and the default would run silently.

# shelf_configuration_libraries(<out var> <configuration>): the unit libraries
# that go with shell_common in the configuration.
function(shelf_configuration_libraries out config)
  if(config STREQUAL "lobby")
    set(libs shell_lobby shell_netdialogs shell_sysfont)
  elseif(config STREQUAL "netdialogs")
    set(libs shell_lobby_inert shell_netdialogs shell_sysfont_inert)
  elseif(config STREQUAL "offline")
    set(libs shell_lobby_inert shell_netdialogs_inert shell_sysfont_inert)
  else()
    message(FATAL_ERROR "shell configuration '${config}': choose lobby, netdialogs or offline")
  endif()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# link_shell(<target> <unit libraries...>): shell_common and the given units as
# one group (the common code calls the units, the units call the common code).
function(link_shell target)
  string(JOIN "," group shell_common ${ARGN})
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
endfunction()

function(_shelf_require_object_library game)
  get_target_property(type ${game} TYPE)
  if(NOT type STREQUAL "OBJECT_LIBRARY")
    message(FATAL_ERROR "${game}: a module's game is linked as object files (an OBJECT library), "
                        "so that every one of its versions of shell functions is in the program")
  endif()
endfunction()

# link_module(<target> <configuration> <game object libraries...>): the game's
# objects, then the shell of the configuration.
function(link_module target config)
  shelf_configuration_libraries(libs ${config})
  foreach(game ${ARGN})
    # Checked once every folder is read (the game may be defined after its
    # user); a deferred call reads its arguments when it runs, so the name is
    # put in as text.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _shelf_require_object_library [[${game}]])")
  endforeach()
  target_link_libraries(${target} PRIVATE ${ARGN})
  link_shell(${target} ${libs})
endfunction()

# shelf_module(<name> CONFIG <lobby|netdialogs|offline> TITLE <title index>
#              [ENGINE <object libraries...>] [LIBS <libraries...>]
#              [SOURCE_DIRS <folders...>]
#              [LONG <gtest filters of the long end-to-end plays>]
#              [TEST_FOLDERS <folders of tests/...>])
# Builds games/<name>/ after the module template (games/README.md):
#   data/*.cpp, data/animations/*.cpp   -> <name>_data, an object library
#   program/, port/, interfaces/ *.cpp  -> <name>_game, an object library, compiled
#     (or the SOURCE_DIRS given, with port/,
#     for a module laid out in folders of
#     its own)
#                                          with SHELF_MODULE_NAME="<name>" and
#                                          SHELF_MODULE_TITLE=<title index>
#   the game, its data and ENGINE       -> the program <name> in <build>/bin, linked
#     (a shared engine's objects)          with the host front and the shell of CONFIG
#   tests/ (and its folders) *_test.cpp -> <name>_tests (ctest label <name>; the
#                                          cases LONG names also `long`, console_test)
#   tests/support/ *.cpp                -> <name>_test_support, an object library of
#                                          the module's test code (test cards, the
#                                          logs and overrides tests set), linked by
#                                          its tests and benchmarks, never the program
#   tests/<folder>/ of TEST_FOLDERS     -> <name>_<folder>_tests each, linked as
#                                          <name>_tests is (a module with many tests
#                                          keeps each program inside console memory,
#                                          which an instrumented build fills fast)
# While a module has no game sources yet there is no program, and its tests link
# its data alone.
function(shelf_module name)
  cmake_parse_arguments(M "" "CONFIG;TITLE" "ENGINE;LIBS;SOURCE_DIRS;LONG;TEST_FOLDERS" ${ARGN})
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "shelf_module(${name}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT M_CONFIG)
    message(FATAL_ERROR "shelf_module(${name}): CONFIG lobby, netdialogs or offline is missing")
  endif()
  shelf_configuration_libraries(unused ${M_CONFIG})
  if(NOT M_TITLE MATCHES "^[0-9]+$" OR M_TITLE GREATER 18)
    message(FATAL_ERROR "shelf_module(${name}): TITLE is the module's row 0-18 of the title table")
  endif()

  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB data_sources CONFIGURE_DEPENDS ${dir}/data/*.cpp ${dir}/data/animations/*.cpp)
  if(NOT M_SOURCE_DIRS)
    set(M_SOURCE_DIRS program interfaces)
  endif()
  set(game_globs ${dir}/port/*.cpp)
  foreach(folder ${M_SOURCE_DIRS})
    list(APPEND game_globs ${dir}/${folder}/*.cpp)
  endforeach()
  # Matched on the path inside the module, so that a checkout in a folder named
  # "tests" keeps its sources.
  file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS RELATIVE ${dir} ${game_globs})
  list(FILTER game_sources EXCLUDE REGEX "(^|/)tests/")
  list(TRANSFORM game_sources PREPEND ${dir}/)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)

  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${dir}/tests/support/*.cpp)
  if(support_sources)
    add_library(${name}_test_support OBJECT EXCLUDE_FROM_ALL ${support_sources})
  endif()

  set(objects)
  if(data_sources)
    add_library(${name}_data OBJECT ${data_sources})
    list(APPEND objects ${name}_data)
  endif()
  if(game_sources)
    add_library(${name}_game OBJECT ${game_sources})
    target_compile_definitions(${name}_game PRIVATE SHELF_MODULE_NAME="${name}" SHELF_MODULE_TITLE=${M_TITLE})
    list(APPEND objects ${name}_game ${M_ENGINE})

    # The program starts in the port (port/module_main.cpp): a module whose
    # entry is not written yet has its game objects, and its tests link them
    # alone (the shell needs the module's interfaces), but no program.
    if(EXISTS ${dir}/port/module_main.cpp)
      add_executable(${name})
      target_link_libraries(${name} PRIVATE console_host ${M_LIBS})
      link_module(${name} ${M_CONFIG} ${objects})
      module_executable(${name})
      add_dependencies(${name} testdisc)
    endif()
  endif()

  foreach(folder ${M_TEST_FOLDERS})
    set(folder_sources)
    set(rest)
    foreach(source ${test_sources})
      string(FIND "${source}" "${dir}/tests/${folder}/" at)
      if(at EQUAL 0)
        list(APPEND folder_sources ${source})
      else()
        list(APPEND rest ${source})
      endif()
    endforeach()
    set(test_sources ${rest})
    if(folder_sources)
      string(REPLACE "/" "_" part ${folder})
      _shelf_module_tests(${name} ${name}_${part}_tests "${folder_sources}" "${M_CONFIG}" "${objects}"
                          "${M_LIBS}" "${M_LONG}")
    endif()
  endforeach()
  if(test_sources)
    _shelf_module_tests(${name} ${name}_tests "${test_sources}" "${M_CONFIG}" "${objects}" "${M_LIBS}" "${M_LONG}")
  endif()
endfunction()

# One test program of module <name>: its sources, linked with the module's
# game objects and shell (or its objects alone while it has no program).
function(_shelf_module_tests name target sources config objects libs long)
  console_test(${target} LABEL ${name} LONG ${long} SOURCES ${sources} LIBS ${libs} testdisc_writer)
  if(TARGET ${name}_test_support)
    target_link_libraries(${target} PRIVATE ${name}_test_support)
  endif()
  if(TARGET ${name})
    link_module(${target} ${config} ${objects})
    # The shell's reset at the start of every run, as every test program
    # that links the shell has it (testing/shell_harness/).
    target_link_libraries(${target} PRIVATE shell_harness)
    # The module's program and the tree's files, for its end-to-end tests.
    shelf_build_paths(${target} HEADER testing/harness/build_paths.h NAMESPACE build_paths
      PATHS module_program $<TARGET_FILE:${name}> source_dir ${CMAKE_SOURCE_DIR})
    add_dependencies(${target} ${name})
  elseif(objects)
    target_link_libraries(${target} PRIVATE ${objects})
  endif()
endfunction()
