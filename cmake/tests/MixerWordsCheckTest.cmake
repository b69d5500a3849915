# Checks MixerWordsCheck.cmake on a scratch tree: a word spelled in code is found, with its file
# and line, in a header and in a source, bare or before a field; comments, the table itself,
# skipped paths, longer words and words inside other texts pass.
# Run with cmake -DWORK_DIR=<scratch folder> -P MixerWordsCheckTest.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/ScratchFolder.cmake)

set(root ${WORK_DIR}/mixer-words-test)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/link/Words.cpp "constexpr Entry Spellings[] = {\n    {MixerWord::Set, \"SETD\"},\n    {MixerWord::Mounts, \"USBMOUNTS\"},\n};\n")
file(WRITE ${root}/models/Clean.cpp "// sends \"SETD^a.b^1\"\nauto a = \"SETDX^\"; // \"USBMOUNTS\"\nauto b = \"[USBMOUNTS]\";\nauto url = \"http://x\"; auto c = 1;\n")
file(WRITE ${root}/tests/Peer.cpp "auto line = \"SETD^a^1\";\n")

function(run_check expect_failure expect_text)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${root}/link/Words.cpp "-DROOTS=${root}"
                            "-DSKIP=/tests/" -P ${CMAKE_CURRENT_LIST_DIR}/MixerWordsCheck.cmake
                    RESULT_VARIABLE result ERROR_VARIABLE output)
    if(expect_failure AND result EQUAL 0)
        message(FATAL_ERROR "the check passed a tree that spells a word:\n${output}")
    elseif(NOT expect_failure AND NOT result EQUAL 0)
        message(FATAL_ERROR "the check refused a clean tree:\n${output}")
    endif()
    foreach(text ${expect_text})
        string(FIND "${output}" "${text}" at)
        if(at LESS 0)
            message(FATAL_ERROR "the check's report lacks \"${text}\":\n${output}")
        endif()
    endforeach()
endfunction()

run_check(FALSE "")
file(WRITE ${root}/models/Sends.cpp "void f()\n{\n    send(\"SETD^\" + path); // the value\n}\n")
file(WRITE ${root}/models/Replies.h "inline bool mounts(const Line& l) { return l.startsWith(\"USBMOUNTS\"); }\n")
run_check(TRUE "models/Sends.cpp:3: SETD;models/Replies.h:1: USBMOUNTS")
file(REMOVE_RECURSE ${WORK_DIR})
