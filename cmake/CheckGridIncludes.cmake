# cmake -DROOT=<src/gr1620> -P CheckGridIncludes.cmake
#
# The grid's includes run one way. A folder under ROOT is a room: core/ is what every subsystem
# shares, frame/ is the entry, dispatch and lifecycle, every other folder is a subsystem.
#   frame/        may include anything
#   core/         includes core/ and the public headers only
#   a subsystem   includes its own folder, core/ and the public headers only
# An include of a header under ROOT is spelled "gr1620/<folder>/..."; a relative include that
# climbs out of its folder ("../") would hide the folder it reaches, so it is refused too.
# Fails, naming every file and include that breaks the rule.
if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
    message(FATAL_ERROR "CheckGridIncludes: ROOT must name the grid's source folder")
endif()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(folder STREQUAL "frame" OR folder STREQUAL source)
        continue()
    endif()
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
            continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "^\\.\\./|/\\.\\./")
            list(APPEND faults "${source} includes ${header} (a relative path out of its folder)")
        elseif(header MATCHES "^gr1620/([^/]+)/")
            set(target "${CMAKE_MATCH_1}")
            if(NOT target STREQUAL "core" AND NOT target STREQUAL folder)
                list(APPEND faults "${source} includes ${header}")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " listing)
    message(FATAL_ERROR "Only frame/ includes a subsystem; outside it, include core/ and the "
                        "public headers only:\n  ${listing}")
endif()
