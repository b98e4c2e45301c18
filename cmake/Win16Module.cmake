# win16_add_module(<target> DEF <file.def> [HEADER <header>] SOURCES <source>...)
#
# Builds a library that LoadLibrary can load: a shared object lib<module name in lower case>.so
# beside the programs, whose module definition (name, description, heap size, exports with their
# ordinals) is generated at build time from the .def file, the one place the export table is
# declared. HEADER declares the exported functions; the library's own symbols stay hidden, so
# GetProcAddress is the only way in.
include(${CMAKE_CURRENT_LIST_DIR}/Win16ModuleDef.cmake)
set(WIN16_GENERATE_MODULE ${CMAKE_CURRENT_LIST_DIR}/Win16GenerateModule.cmake)
set(WIN16_MODULE_DEF_READER ${CMAKE_CURRENT_LIST_DIR}/Win16ModuleDef.cmake)

function(win16_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEF;HEADER" "SOURCES")
    if(NOT arg_DEF OR NOT arg_SOURCES)
        message(FATAL_ERROR "win16_add_module(${target}): DEF and SOURCES are required")
    endif()
    get_filename_component(def ${arg_DEF} ABSOLUTE)

    # The module name, read now, gives the file its name; a change of the .def reconfigures.
    win16_read_def(${def} def)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
    string(TOLOWER ${def_NAME} file_name)

    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_module.cpp)
    set(header_option "")
    if(arg_HEADER)
        get_filename_component(header ${arg_HEADER} ABSOLUTE)
        get_filename_component(header_dir ${header} DIRECTORY)
        get_filename_component(header_name ${header} NAME)
        set(header_option -DHEADER=${header_name})
    endif()
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -DDEF=${def} -DOUTPUT=${generated} ${header_option}
                -P ${WIN16_GENERATE_MODULE}
        DEPENDS ${def} ${WIN16_GENERATE_MODULE} ${WIN16_MODULE_DEF_READER}
        COMMENT "Generating the module definition of ${def_NAME} from ${arg_DEF}"
        VERBATIM)

    add_library(${target} SHARED ${arg_SOURCES} ${generated})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${file_name}
        PREFIX lib
        SUFFIX .so
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(arg_HEADER)
        target_include_directories(${target} PRIVATE ${header_dir})
    endif()
    target_link_libraries(${target} PRIVATE win16 gr_warnings)
    # A function the .def names but nobody defines fails the link, not the load. Clang leaves the
    # sanitizer runtimes out of shared objects, so there the check would fail on them.
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
