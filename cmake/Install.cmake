# What `cmake --install <build> --prefix DIR` puts in DIR: the module programs
# in DIR/bin and the test disc in DIR/share/<project>/testdisc.
#
# A program finds its default disc at one place relative to its own folder
# (SHELF_DISC_FROM_PROGRAM, given to the host front), so it holds no path of the
# build and runs from wherever it is installed. The build folder has the same
# shape: bin/ beside share/<project>/testdisc, a link to the disc the build
# writes (<build>/testdisc, where the tests and the modules' data rules find it).
include(GNUInstallDirs)

set(SHELF_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
foreach(dir CMAKE_INSTALL_BINDIR SHELF_DATA_DESTINATION)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} (${${dir}}) must be relative to the install prefix: the programs "
                        "find the test disc relative to their own folder")
  endif()
endforeach()
file(RELATIVE_PATH SHELF_DISC_FROM_PROGRAM /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${SHELF_DATA_DESTINATION}/testdisc)

cmake_path(ABSOLUTE_PATH SHELF_DISC_FROM_PROGRAM BASE_DIRECTORY ${CMAKE_BINARY_DIR}/bin NORMALIZE
           OUTPUT_VARIABLE shelf_disc_link)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${shelf_disc_link} NORMALIZE shelf_link_inside)
if(NOT shelf_link_inside)
  message(FATAL_ERROR "the test disc's place beside bin/ (${SHELF_DISC_FROM_PROGRAM}) leaves the build folder")
endif()
cmake_path(GET shelf_disc_link PARENT_PATH shelf_link_folder)
file(MAKE_DIRECTORY ${shelf_link_folder})
file(RELATIVE_PATH shelf_link_target ${shelf_link_folder} ${CMAKE_BINARY_DIR}/testdisc)
file(CREATE_LINK ${shelf_link_target} ${shelf_disc_link} SYMBOLIC)

install(DIRECTORY ${CMAKE_BINARY_DIR}/testdisc/ DESTINATION ${SHELF_DATA_DESTINATION}/testdisc)

# shelf_install_program(<target>): a module's program, installed into DIR/bin.
function(shelf_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY SHELF_PROGRAMS ${target})
endfunction()

# shelf_needs_install(<target>): <target> (a test of the install) is built after
# every installed program and the test disc, once every folder is read.
function(shelf_needs_install target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _shelf_needs_install [[${target}]])")
endfunction()

function(_shelf_needs_install target)
  get_property(programs GLOBAL PROPERTY SHELF_PROGRAMS)
  add_dependencies(${target} ${programs} testdisc)
endfunction()
