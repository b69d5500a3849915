# Fails when a source or header of a layered library includes a higher layer, Qt or the
# application's bridge. Run with cmake -DROOT=<library folder> -DLAYERS=<lowest;...;highest>
# [-DKNOWN=<file>] -P LayerIncludesCheck.cmake.
#
# KNOWN names a file of upward includes that are still to be cut, one a line as the check
# reports them ("<file>: <include>"; blank lines and lines starting with # are skipped). Those
# pass; a line that no longer matches an upward include fails, so that the list only shrinks.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)

ombrel_layer_include_violations(violations ${ROOT} ${LAYERS})

if(KNOWN)
    file(STRINGS ${KNOWN} known)
    list(FILTER known EXCLUDE REGEX "^[ \t]*(#|$)")
    set(stale)
    foreach(entry ${known})
        string(STRIP "${entry}" entry)
        list(FIND violations "${entry}" found)
        if(found EQUAL -1)
            list(APPEND stale "${entry}")
        else()
            list(REMOVE_AT violations ${found})
        endif()
    endforeach()
    if(stale)
        list(JOIN stale "\n  " text)
        message(FATAL_ERROR "listed but no longer reaching up (remove them from the list):\n  ${KNOWN}:\n  ${text}")
    endif()
endif()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "includes that reach up a layer:\n  ${text}")
endif()
