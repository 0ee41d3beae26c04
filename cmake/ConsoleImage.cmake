# Every executable that runs console code is linked non-PIE with its image at the
# console's user-memory address, so that static areas, stacks from the pool and
# text all have 32-bit console addresses.
set(CONSOLE_IMAGE_BASE 0x08804000)

# The linker: gold where it is installed (binutils has it), which links a test
# program in about half the default linker's time, with the same archive rules
# (a member is taken for what is undefined when its archive is read) and the
# same option for the image's address. -DSHELF_GOLD=OFF keeps the default linker.
option(SHELF_GOLD "Link with ld.gold when it is installed" ON)
find_program(SHELF_GOLD_PROGRAM ld.gold)
if(SHELF_GOLD AND SHELF_GOLD_PROGRAM)
  add_link_options(-fuse-ld=gold)
endif()

function(console_image target)
  target_link_options(${target} PRIVATE -no-pie -Wl,-Ttext-segment=${CONSOLE_IMAGE_BASE})
endfunction()

# console_test(<name> LABEL <label> [LONG <gtest filters...> | ALL_LONG]
#              SOURCES <files...> LIBS <libs...>)
# One test executable per folder; every test case becomes its own ctest entry, so
# each case runs in a fresh process with fresh static areas.
# The long end-to-end plays get the label `long` beside <label>: the cases that
# match one of the LONG patterns (gtest filter patterns, `Suite.*`, matched
# against the whole test name), or every case with ALL_LONG. The sanitizer preset
# runs no `long` case (CMakePresets.json), so it leaves a program whose every case
# is long out of its build.
# The fuzz preset builds no tests: their programs are defined but left out of the
# build, and ctest has none.
function(console_test name)
  cmake_parse_arguments(T "ALL_LONG" "LABEL" "SOURCES;LIBS;LONG" ${ARGN})
  shelf_unity_sources(${name} T_SOURCES ${T_SOURCES})
  if(SHELF_FUZZ OR (SHELF_SANITIZE AND T_ALL_LONG))
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} testing_harness GTest::gtest GTest::gtest_main)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testing_harness GTest::gtest GTest::gtest_main)
  console_image(${name})
  shelf_test_optimisation(${name})
  # A parameterised case keeps its own name (NO_PRETTY_VALUES): the printed
  # parameter, often a raw byte dump, would stand in the test's name.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "SHELF_TEST_DISC=${CMAKE_BINARY_DIR}/testdisc"
    DISCOVERY_TIMEOUT 30)
  if(T_ALL_LONG)
    set(T_LONG "*")
  endif()
  if(T_LONG)
    _shelf_label_long(${name} "${T_LABEL}" ${T_LONG})
  endif()
endfunction()

# The cases are known only once the program is built and lists them, so the
# label is set by a script ctest reads after the program's list of cases
# (`<name>_TESTS`, which the discovery's script defines). A long play also gets a
# high cost, so that ctest starts it first (until its own timings of a run say
# otherwise) and it does not run on alone at the end, and a limit of its own of
# 900 s (a whole game played at the pad takes minutes on a slow machine).
function(_shelf_label_long name label)
  set(regexes)
  foreach(glob ${ARGN})
    # Test names hold letters, digits, '_', '/' and '.'; '.' is the one to escape.
    string(REPLACE "." "\\." re "${glob}")
    string(REPLACE "*" ".*" re "${re}")
    string(REPLACE "?" "." re "${re}")
    list(APPEND regexes "^${re}$")
  endforeach()
  string(JOIN "|" regex ${regexes})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_long.cmake)
  file(WRITE ${script}
    "# Written by the build (cmake/ConsoleImage.cmake): ${name}'s long plays.\n"
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  if(test MATCHES [[${regex}]])\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES LABELS [[${label};long]] COST 1000 TIMEOUT 900)\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# shelf_test_optimisation(<target>): in the optimised builds a test program's own
# sources (the test cases, their fixtures) are compiled with -Og, which keeps them
# fully debuggable and takes some 40% less compile time than -O2; the code under
# test, in the libraries and the game objects, keeps the build's optimisation.
# The test sources are most of what the build compiles: gtest's assertions
# expand into much code that -O2 inlines and optimises for little gain at run
# time.
# The sanitizer build (-O1) does the same: its test sources compile in about
# half the time at -Og, still instrumented, and the code under test keeps -O1.
function(shelf_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)
  if(SHELF_SANITIZE)
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()

# shelf_library(<name> <deps> <sources...>): a static library of the sources, or
# an empty interface library while a folder has none yet.
function(shelf_library name deps)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    if(deps)
      target_link_libraries(${name} PUBLIC ${deps})
    endif()
  else()
    add_library(${name} INTERFACE)
    if(deps)
      target_link_libraries(${name} INTERFACE ${deps})
    endif()
  endif()
endfunction()

# module_executable(<target>): a module's program, linked at the console image
# address, placed in <build>/bin and installed (cmake/Install.cmake).
function(module_executable target)
  console_image(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  shelf_install_program(${target})
endfunction()

# shelf_build_paths(<target> HEADER <header> NAMESPACE <namespace> PATHS <name> <value>...):
# the paths of this checkout and build that <target>'s code names, as constants
# `<namespace>::<name>` (declared in <header>) defined in one small source the build
# writes for the target. Paths differ between clones; the one source that holds
# them costs nothing to compile again, and every other object's compiler-cache key
# stays free of them, so a clone in another folder finds those objects in the cache.
function(shelf_build_paths target)
  cmake_parse_arguments(P "" "HEADER;NAMESPACE" "PATHS" ${ARGN})
  string(CONCAT text "// Written by the build (cmake/ConsoleImage.cmake): the paths of this build.\n"
           "#include \"${P_HEADER}\"\n\nnamespace ${P_NAMESPACE} {\n")
  list(LENGTH P_PATHS n)
  math(EXPR odd "${n} % 2")
  if(n EQUAL 0 OR odd)
    message(FATAL_ERROR "shelf_build_paths(${target}): PATHS takes pairs of a name and a path")
  endif()
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR v "${i} + 1")
    list(GET P_PATHS ${i} name)
    list(GET P_PATHS ${v} value)
    string(APPEND text "extern const char ${name}[] = \"${value}\";\n")
  endforeach()
  string(APPEND text "}  // namespace ${P_NAMESPACE}\n")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_build_paths.cpp)
  file(GENERATE OUTPUT ${out} CONTENT "${text}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# shelf_unity_sources(<target> <out var> <sources...>): a test program's test
# files (*_test.cpp) compiled SHELF_UNITY_BATCH at a time, each batch one
# source that includes them in turn; the other sources as they are. Most of a
# test file's compile time goes to the headers it includes (gtest's and the
# console's), which a batch reads once.
# A batch keeps each file's names its own: the headers that the batch's files
# include come first, then each file inside a namespace of its own
# (shelf_unity_<n>), where every namespace the file opens sees the one of the
# same name outside (a using-directive). So two files may define the same name
# at file scope, in an anonymous namespace or not, a file's using-directives
# reach no other file, and each macro a file defines is undefined after it.
# What a test file may not do in a batch: define a name that another file
# declares (a header's function or class member; nothing outside a test file
# calls into it), or qualify a name of its own from the global namespace
# (`::name`). A file that must is marked with the source property
# SHELF_UNITY_ALONE, and compiles on its own.
# The batch sources, written into the build, name the test files and headers by
# their path from the checkout's root (found through its include folder), so
# they are the same in every clone and the compiler cache serves them to each.
# -DSHELF_UNITY=OFF compiles every test file on its own.
option(SHELF_UNITY "Compile a test program's test files in batches" ON)
# shelf_unity_alone(<test files...>): these test files (paths from the calling
# folder) compile on their own, outside the batches: files whose headers cannot
# be read in one unit with their neighbours' (two headers of one namespace
# defining the same name).
function(shelf_unity_alone)
  foreach(file ${ARGN})
    get_filename_component(path ${file} ABSOLUTE)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "shelf_unity_alone: no test file ${file}")
    endif()
    set_source_files_properties(${path} PROPERTIES SHELF_UNITY_ALONE ON)
  endforeach()
endfunction()
set(SHELF_UNITY_BATCH 10 CACHE STRING "Test files in one batch of a test program")
function(shelf_unity_sources target out)
  set(tests)
  set(rest)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    get_source_file_property(alone ${path} SHELF_UNITY_ALONE)
    if(SHELF_UNITY AND path MATCHES "_test\\.cpp$" AND NOT alone)
      _shelf_unity_scan(${path} usable)
      if(usable)
        list(APPEND tests ${path})
        continue()
      endif()
    endif()
    list(APPEND rest ${source})
  endforeach()
  list(LENGTH tests count)
  if(count LESS 2)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  list(SORT tests)
  # A batch holds what its files include: an edit of a test file runs the
  # configure step again, which rewrites its batch when the includes changed.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tests})
  set(batches)
  set(group)
  foreach(path ${tests})
    list(APPEND group ${path})
    list(LENGTH group n)
    if(n EQUAL SHELF_UNITY_BATCH)
      list(LENGTH batches b)
      _shelf_unity_write(${target} ${b} "${group}")
      list(APPEND batches ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${b}.cpp)
      set(group)
    endif()
  endforeach()
  if(group)
    list(LENGTH batches b)
    _shelf_unity_write(${target} ${b} "${group}")
    list(APPEND batches ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${b}.cpp)
  endif()
  # The test files stay in the target, not compiled on their own, so that the
  # build's lists (and IDEs) still show them; a change to one rebuilds its batch.
  set_source_files_properties(${tests} PROPERTIES HEADER_FILE_ONLY ON)
  set(${out} ${batches} ${tests} ${rest} PARENT_SCOPE)
endfunction()

# What a batch needs of a test file, kept as global properties: its includes
# (a header of the tree by its path from the root, a system header in <>), the
# namespaces it opens at file scope, the macros it defines. `usable` is false
# for a file that includes something that cannot come first (a header of the
# tree without `#pragma once`, or one not found), which compiles on its own.
function(_shelf_unity_scan path usable)
  get_property(done GLOBAL PROPERTY SHELF_UNITY_SCANNED_${path} SET)
  if(NOT done)
    get_filename_component(dir ${path} DIRECTORY)
    file(STRINGS ${path} lines REGEX "^[ \t]*(#[ \t]*(include|define)[ \t]|namespace [A-Za-z_][A-Za-z0-9_:]*[ \t]*{)")
    set(includes)
    set(spaces)
    set(macros)
    set(ok TRUE)
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        list(APPEND includes "<${CMAKE_MATCH_1}>")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(name ${CMAKE_MATCH_1})
        if(EXISTS ${dir}/${name})
          get_filename_component(header ${dir}/${name} ABSOLUTE)
        elseif(EXISTS ${CMAKE_SOURCE_DIR}/${name})
          set(header ${CMAKE_SOURCE_DIR}/${name})
        else()
          set(ok FALSE)
          continue()
        endif()
        file(STRINGS ${header} once REGEX "^#pragma once" LIMIT_COUNT 1)
        if(NOT once)
          set(ok FALSE)
        endif()
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
        list(APPEND includes "\"${relative}\"")
      elseif(line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
        list(APPEND macros ${CMAKE_MATCH_1})
      elseif(line MATCHES "^namespace ([A-Za-z_][A-Za-z0-9_:]*)[ \t]*{")
        # Each enclosing name of a nested one (a, a::b) is opened too.
        string(REPLACE "::" ";" parts ${CMAKE_MATCH_1})
        set(prefix "")
        foreach(part ${parts})
          if(prefix)
            set(prefix "${prefix}::${part}")
          else()
            set(prefix ${part})
          endif()
          list(APPEND spaces ${prefix})
        endforeach()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES spaces)
    set_property(GLOBAL PROPERTY SHELF_UNITY_SCANNED_${path} TRUE)
    set_property(GLOBAL PROPERTY SHELF_UNITY_OK_${path} ${ok})
    set_property(GLOBAL PROPERTY SHELF_UNITY_INCLUDES_${path} "${includes}")
    set_property(GLOBAL PROPERTY SHELF_UNITY_SPACES_${path} "${spaces}")
    set_property(GLOBAL PROPERTY SHELF_UNITY_MACROS_${path} "${macros}")
  endif()
  get_property(ok GLOBAL PROPERTY SHELF_UNITY_OK_${path})
  set(${usable} ${ok} PARENT_SCOPE)
endfunction()

# A batch source, rewritten only when its text changes (so that a new configure
# run compiles nothing again).
function(_shelf_unity_write target batch files)
  set(head "")
  set(body "")
  set(seen)
  set(declared)
  set(index 0)
  foreach(path ${files})
    get_property(includes GLOBAL PROPERTY SHELF_UNITY_INCLUDES_${path})
    get_property(spaces GLOBAL PROPERTY SHELF_UNITY_SPACES_${path})
    get_property(macros GLOBAL PROPERTY SHELF_UNITY_MACROS_${path})
    foreach(include IN LISTS includes)
      if(NOT include IN_LIST seen)
        list(APPEND seen "${include}")
        string(APPEND head "#include ${include}\n")
      endif()
    endforeach()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    set(space shelf_unity_${index})
    string(APPEND body "\nnamespace ${space} {\n")
    foreach(name ${spaces})
      if(NOT name IN_LIST declared)
        list(APPEND declared ${name})
      endif()
      string(APPEND body "namespace ${name} { using namespace ::${name}; }\n")
    endforeach()
    string(APPEND body "#include \"${relative}\"\n}  // namespace ${space}\n")
    foreach(macro ${macros})
      string(APPEND body "#undef ${macro}\n")
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(spaces_text "")
  foreach(name ${declared})
    string(APPEND spaces_text "namespace ${name} {}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${batch}.cpp
       CONTENT "// Written by the build (cmake/ConsoleImage.cmake): test files of ${target} compiled together.\n${head}\n${spaces_text}${body}"
       @ONLY)
endfunction()
