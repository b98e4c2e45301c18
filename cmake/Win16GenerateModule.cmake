# Writes the C++ source that publishes a library's module definition, from its .def file.
#
#   cmake -DDEF=<file.def> -DOUTPUT=<file.cpp> [-DHEADER=<header>] -P Win16GenerateModule.cmake
#
# HEADER is the header that declares the exported functions (ordinary C++ functions, named as
# the .def names them or as its "=function" part says); the generated source includes it and
# takes their addresses, so an export the header does not declare, or declares with another
# type than WEP's or LibMain's, fails to compile. win16_add_module runs this at build time.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Win16ModuleDef.cmake)

foreach(required DEF OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "Win16GenerateModule: -D${required}=... is required")
    endif()
endforeach()

win16_read_def("${DEF}" def)

# A C++ string literal of a text.
function(win16_cxx_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

get_filename_component(def_file_name "${DEF}" NAME)
set(source "// Generated from ${def_file_name} by cmake/Win16GenerateModule.cmake: the module definition\n")
string(APPEND source "// that LoadLibrary reads. Change the .def file, not this one.\n")
string(APPEND source "#include \"win16/module.h\"\n")
if(HEADER)
    string(APPEND source "#include \"${HEADER}\"\n")
endif()
string(APPEND source "\n#include <iterator>\n\n")
string(APPEND source "// A library that needs no initialisation defines no LibMain: the weak reference is then null.\n")
string(APPEND source "[[gnu::weak, gnu::visibility(\"hidden\")]] int16_t LibMain(HINSTANCE, WORD, WORD, LPSTR);\n\n")
string(APPEND source "namespace {\n\n")

set(wep "nullptr")
if(def_EXPORTS)
    string(APPEND source "const win16::ModuleExport kExports[] = {\n")
    foreach(export IN LISTS def_EXPORTS)
        string(REPLACE "|" ";" fields "${export}")
        list(GET fields 0 export_name)
        list(GET fields 1 ordinal)
        list(GET fields 2 function)
        list(GET fields 3 noname)
        if(noname)
            set(literal "nullptr")
        else()
            win16_cxx_string("${export_name}" literal)
        endif()
        string(APPEND source "    {${literal}, ${ordinal}, win16::ExportAddress(&${function})},\n")
        string(TOUPPER "${export_name}" folded)
        if(folded STREQUAL "WEP")
            set(wep "&${function}")
        endif()
    endforeach()
    string(APPEND source "};\n\n")
    set(exports "kExports, std::size(kExports)")
else()
    set(exports "nullptr, 0")
endif()

win16_cxx_string("${def_NAME}" name_literal)
win16_cxx_string("${def_DESCRIPTION}" description_literal)
string(APPEND source "const win16::ModuleDefinition kDefinition = {\n")
string(APPEND source "    win16::kModuleProtocol,\n")
string(APPEND source "    ${name_literal},\n")
string(APPEND source "    ${description_literal},\n")
string(APPEND source "    ${exports},\n")
string(APPEND source "    &LibMain,\n")
string(APPEND source "    ${wep},\n")
string(APPEND source "    ${def_HEAPSIZE},\n")
string(APPEND source "};\n\n")
string(APPEND source "} // namespace\n\n")
string(APPEND source "WIN16_DECLARE_MODULE(kDefinition)\n")

# Written only when it changes, so that an unchanged .def rebuilds nothing.
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
