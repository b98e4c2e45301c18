# What `cmake --install` puts under the prefix, for application writers:
#
#   include/                      windows.h and the platform's headers, host.h, harness.h, gr1620.h
#   lib/libwin16.so               the platform
#   lib/libwin16_harness.so       the headless desktop for tests
#   lib/libgr1620.so              the grid module, loaded by LoadLibrary (never linked)
#   lib/cmake/GR1620/             find_package(GR1620): GR1620::win16, GR1620::harness, and the
#                                 module's path in GR1620_MODULE and GR1620_MODULE_DIR
#   lib/pkgconfig/                win16.pc, win16-harness.pc, gr1620.pc (moduledir)
#   bin/gridview                  the demonstration program, with the module beside it
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Installed libraries find the platform beside themselves.
set_target_properties(win16_harness gr1620 gridview PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

# A platform built with the sanitizers needs their run time in every program that links it.
set(GR_SANITIZER_LINK "")
if(GR_SANITIZE)
    set(GR_SANITIZER_LINK "-fsanitize=address,undefined")
    target_link_options(win16 INTERFACE $<INSTALL_INTERFACE:${GR_SANITIZER_LINK}>)
endif()

set_target_properties(win16 PROPERTIES EXPORT_NAME win16)
set_target_properties(win16_harness PROPERTIES EXPORT_NAME harness)
install(TARGETS win16 win16_harness EXPORT GR1620Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS gr1620 LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS gridview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# gridview looks for the module in its own folder first.
install(TARGETS gr1620 LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/gr1620.h ${PROJECT_SOURCE_DIR}/include/gr1620.def
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/win16 DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/GR1620)
install(EXPORT GR1620Targets NAMESPACE GR1620:: DESTINATION ${package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/package/GR1620Config.cmake.in
    ${CMAKE_BINARY_DIR}/package/GR1620Config.cmake
    INSTALL_DESTINATION ${package_dir}
    PATH_VARS CMAKE_INSTALL_LIBDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/GR1620ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/GR1620Config.cmake
              ${CMAKE_BINARY_DIR}/package/GR1620ConfigVersion.cmake
        DESTINATION ${package_dir})

# The .pc files find the prefix from where they lie, so an install under any --prefix works.
file(RELATIVE_PATH PC_PREFIX_FROM_PCFILEDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_PCFILEDIR "${PC_PREFIX_FROM_PCFILEDIR}")
foreach(pc win16 win16-harness gr1620)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/package/${pc}.pc.in ${CMAKE_BINARY_DIR}/package/${pc}.pc
                   @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/package/${pc}.pc
            DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
