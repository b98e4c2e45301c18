# cmake -DPROGRAM=<program> -DPLATFORM=<libwin16.so> -DHARNESS=absent|present -P check_links.cmake
#
# Fails unless the program loads the platform, and the test harness exactly as HARNESS says;
# with HARNESS=absent the platform itself must not define anything of the harness either, so
# the harness cannot come back inside libwin16.so.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE loads RESULT_VARIABLE ldd_failed)
if(ldd_failed)
    message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
if(NOT loads MATCHES "libwin16\\.so")
    message(FATAL_ERROR "${PROGRAM} does not load libwin16.so:\n${loads}")
endif()
string(REGEX MATCH "[^\n]*harness[^\n]*" harness_line "${loads}")
if(HARNESS STREQUAL "present")
    if(NOT harness_line)
        message(FATAL_ERROR "${PROGRAM} should load the harness and does not:\n${loads}")
    endif()
    return()
endif()
if(harness_line)
    message(FATAL_ERROR "${PROGRAM} links win16 alone but loads the harness: ${harness_line}")
endif()
execute_process(COMMAND nm -D -C --defined-only ${PLATFORM} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE nm_failed)
if(nm_failed)
    message(FATAL_ERROR "nm ${PLATFORM} failed")
endif()
string(REGEX MATCH "[^\n]*harness::[^\n]*" harness_symbol "${symbols}")
if(harness_symbol)
    message(FATAL_ERROR "libwin16.so defines a harness symbol: ${harness_symbol}")
endif()
