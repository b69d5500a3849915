# Fails when a C++ file outside the mixer link spells a command word of the mixer protocol in its
# code (comments may quote the wire form). The words come from the link's one table of
# spellings, the entries {MixerWord::<Name>, "<WORD>"} of TABLE, so that the check and the
# table cannot disagree. A spelling is a string literal that starts with the word followed by
# the field separator or the literal's end: "SETD^..." or "USBMOUNTS".
# Run with cmake -DTABLE=<file> -DROOTS=<folder>|... [-DSKIP=<regex of paths to leave out, each
# path taken from its root and starting with "/">]
# -P MixerWordsCheck.cmake.

file(STRINGS ${TABLE} entries REGEX "{MixerWord::[A-Za-z0-9]+, \"[A-Z0-9_]+\"}")
set(words)
foreach(entry ${entries})
    string(REGEX REPLACE ".*{MixerWord::[A-Za-z0-9]+, \"([A-Z0-9_]+)\"}.*" "\\1" word "${entry}")
    list(APPEND words ${word})
endforeach()
list(LENGTH words count)
if(count EQUAL 0)
    message(FATAL_ERROR "no command words found in ${TABLE}")
endif()
list(JOIN words "|" alternatives)
set(spelling "\"(${alternatives})(\\^|\")")

get_filename_component(table "${TABLE}" ABSOLUTE)
string(REPLACE "|" ";" roots "${ROOTS}")
set(found)
foreach(root ${roots})
    file(GLOB_RECURSE files ${root}/*.h ${root}/*.cpp)
    foreach(file ${files})
        file(RELATIVE_PATH relative ${root} ${file})
        if(file STREQUAL table OR (SKIP AND "/${relative}" MATCHES "${SKIP}"))
            continue()
        endif()
        file(READ ${file} text)
        if(NOT text MATCHES "${spelling}")
            continue()
        endif()
        # Only now line by line, without comments.
        file(STRINGS ${file} lines)
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            string(REGEX REPLACE "(^|[ \t])//.*$" "" code "${line}")
            if(code MATCHES "${spelling}")
                list(APPEND found "${file}:${number}: ${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "mixer command words spelled outside the link's table (build the line "
                        "with MixerLine, or read its word with mixerWordSpelling):\n  ${text}")
endif()
