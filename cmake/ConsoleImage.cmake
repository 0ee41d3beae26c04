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
