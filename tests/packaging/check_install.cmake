# Installs the build into a fresh prefix and builds applications against the installed tree
# only: with find_package(GR1620), and with pkg-config. Each program is then run on the headless
# desktop (DISPLAY unset, so that hello_grid does not wait for a user on an X display) and must
# succeed.
#
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DCXX=<compiler> -DHELLO_GRID=<source>
#         -DOUTSIDE=<tests/packaging/outside> -DGENERATOR=<generator> -P check_install.cmake
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                    WORKING_DIRECTORY ${WORK})
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output pattern what)
    if(NOT last_output MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: no \"${pattern}\" in:\n${last_output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefix ${WORK}/prefix)
run("the install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
foreach(installed include/win16/windows.h include/win16/harness.h include/gr1620.h
                  lib/libwin16.so lib/libwin16_harness.so lib/libgr1620.so
                  lib/cmake/GR1620/GR1620Config.cmake lib/pkgconfig/gr1620.pc)
    if(NOT EXISTS ${prefix}/${installed})
        message(FATAL_ERROR "the install lacks ${installed}")
    endif()
endforeach()

# With CMake: the module is copied beside the program by the build.
run("configuring the outside project" ${CMAKE_COMMAND} -S ${OUTSIDE} -B ${WORK}/cmake-build
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix}
    -DHELLO_GRID_SOURCE=${HELLO_GRID})
run("building the outside project" ${CMAKE_COMMAND} --build ${WORK}/cmake-build)
set(headless ${CMAKE_COMMAND} -E env --unset=DISPLAY)
run("hello_grid built with CMake" ${headless} ${WORK}/cmake-build/hello_grid)
expect_output("hello_grid: [1-9][0-9]* cells asked for" "hello_grid built with CMake")
if(NOT EXISTS ${WORK}/hello_grid.png)
    message(FATAL_ERROR "hello_grid wrote no screenshot")
endif()
run("harness_check built with CMake" ${headless} WIN16_LIBRARY_PATH=${prefix}/lib
    ${WORK}/cmake-build/harness_check)
expect_output("click taken, grid module loaded" "harness_check")

# With pkg-config: the module is found through WIN16_LIBRARY_PATH at its moduledir.
set(pkg ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig pkg-config)
run("pkg-config" ${pkg} --cflags --libs gr1620)
separate_arguments(flags UNIX_COMMAND "${last_output}")
run("pkg-config moduledir" ${pkg} --variable=moduledir gr1620)
string(STRIP "${last_output}" moduledir)
run("pkg-config libdir" ${pkg} --variable=libdir win16)
string(STRIP "${last_output}" libdir)
run("compiling hello_grid with pkg-config" ${CXX} ${HELLO_GRID} -o ${WORK}/hello_grid_pc ${flags}
    -Wl,-rpath,${libdir})
file(REMOVE ${WORK}/hello_grid.png)
run("hello_grid built with pkg-config" ${headless} WIN16_LIBRARY_PATH=${moduledir}
    ${WORK}/hello_grid_pc)
expect_output("hello_grid: [1-9][0-9]* cells asked for" "hello_grid built with pkg-config")
if(NOT EXISTS ${WORK}/hello_grid.png)
    message(FATAL_ERROR "hello_grid built with pkg-config wrote no screenshot")
endif()
message(STATUS "applications build and run against the installed tree")
