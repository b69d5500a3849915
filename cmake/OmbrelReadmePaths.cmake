# The paths of the source tree that a Markdown document names, and those of them that do not
# exist, so that a README does not send its reader to a file that has moved.
#
# A path is a word of a code span (`...`) or of a code block (lines indented by four spaces, or
# between ``` fences) whose first component is an entry at the top of the tree: `src/app/`,
# `scripts/run.sh`, `qml/tests/tst_*.qml` (a pattern must match something). Everything else is
# left alone: include spellings (a span that is all one quoted name, `"sarn/streams/X.h"`, or
# whose first component is not at the top, `Model/mixer/MixerModel.h`),
# the build trees (`build-tests/...`, made by building), addresses, variables ($HOME/...) and
# options.

# Sets out to the paths the document names, each once, in the order they first appear.
function(ombrel_readme_paths out document root)
    file(READ ${document} text)
    # CMake lists split at ";", keep "[...]" together and take "\;" as a plain ";"; none of
    # these is part of a path.
    string(REGEX REPLACE "[][;\\]" " " text "${text}")

    # The top of the tree, without the build trees and the version control's own folder.
    file(GLOB entries RELATIVE ${root} LIST_DIRECTORIES true ${root}/* ${root}/.*)
    list(FILTER entries EXCLUDE REGEX "^(build.*|\\.git|\\.|\\.\\.)$")
    list(TRANSFORM entries REPLACE "([.+?*^$()|\\\\])" "\\\\\\1")
    list(JOIN entries "|" top)

    string(REPLACE "\n" ";" lines "${text}")
    set(code "")
    set(fenced FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^```")
            if(fenced)
                set(fenced FALSE)
            else()
                set(fenced TRUE)
            endif()
        elseif(fenced OR line MATCHES "^    ")
            string(APPEND code " ${line}")
        else()
            # A span that is all one quoted name is an include's spelling, not a path.
            string(REGEX REPLACE "`(\"[^\"`]*\"|<[^>`]*>)`" " " line "${line}")
            string(REGEX MATCHALL "`[^`]+`" spans "${line}")
            string(APPEND code " ${spans}")
        endif()
    endforeach()

    string(REGEX REPLACE "[ \t\n`\"'=(),<>|&$]+" ";" words "${code}")
    set(paths "")
    foreach(word IN LISTS words)
        string(REGEX REPLACE "^\\./" "" word "${word}")
        string(REGEX REPLACE "[.:]+$" "" word "${word}")
        if(word MATCHES "^(${top})/")
            list(APPEND paths "${word}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES paths)
    set(${out} "${paths}" PARENT_SCOPE)
endfunction()

# Sets out to the paths the document names that do not exist below root.
function(ombrel_readme_missing_paths out document root)
    ombrel_readme_paths(paths ${document} ${root})
    set(missing "")
    foreach(path IN LISTS paths)
        if(path MATCHES "[*?]")
            file(GLOB found LIST_DIRECTORIES true ${root}/${path})
            if(NOT found)
                list(APPEND missing "${path}")
            endif()
        elseif(NOT EXISTS ${root}/${path})
            list(APPEND missing "${path}")
        endif()
    endforeach()
    set(${out} "${missing}" PARENT_SCOPE)
endfunction()
