# Runs the snippet extractor on a small document of its own: a block in a context that exists
# must compile, one that names no context must be refused at its line, and a block with an error
# must fail to compile with the document's line in the message.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(doc ${WORK}/fixture.md)
file(WRITE ${doc} "# A fixture\n\n<!-- snippet: statements -->\n```cpp\nSendMessage(grid, TBM_SETCOLCOUNT, 4, 0);\n```\n\n<!-- snippet: nowhere -->\n```cpp\nint x;\n```\n")
execute_process(COMMAND ${EXTRACT} ${CONTEXTS} ${WORK}/out ${doc}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "fixture.md:9: no snippet context \"nowhere\"")
    message(FATAL_ERROR "an unknown context was not refused at its line: ${result} ${errors}")
endif()

set(compile ${CXX} -std=c++20 -fsyntax-only -I${INCLUDE} -I${ROOT})
file(GLOB good ${WORK}/out/*fixture.md_4.cpp)
execute_process(COMMAND ${compile} ${good} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a good block did not compile: ${errors}")
endif()

file(WRITE ${doc} "<!-- snippet: statements -->\n```cpp\nSendMessage(grid, TBM_SETCOLCOUNT, 4, 0);\nint16_t n = HINSTANCE{};\n```\n")
execute_process(COMMAND ${EXTRACT} ${CONTEXTS} ${WORK}/out ${doc} RESULT_VARIABLE result)
file(GLOB bad ${WORK}/out/*fixture.md_2.cpp)
execute_process(COMMAND ${compile} ${bad} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "fixture.md:4:")
    message(FATAL_ERROR "a bad block was not reported at its line: ${result} ${errors}")
endif()
message(STATUS "the snippet checker refuses what it must")
