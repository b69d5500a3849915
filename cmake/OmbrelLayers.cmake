# Checks that libraries built in layers depend one way only.
#
#   ombrel_layer_include_violations(<variable> <root> <layer>...)
#
# The layers are folders below <root>, lowest first; a layer's sources and headers lie in
# <layer>/src and <layer>/include/<prefix>/<layer>, where <prefix> is the name of <root>.
# Sets <variable> to one entry "<file>: <include>" for every include that reaches up: an
# include of a higher layer ("<prefix>/<higher>/..."), of Qt (<QName>, <QtModule/...>) or of
# the application's bridge ("Bridge/..."). Usable in script mode.
#
#   ombrel_link_closure(<variable> <target>)
#
# Sets <variable> to every target and library name <target> links, directly or through the
# libraries it links (their link interfaces), generator expressions stripped.
#
#   ombrel_check_link_layers(<regex> <target>...)
#
# The targets are layers, lowest first. Stops the configuration when the link closure of a
# target holds a higher one of them or anything that matches <regex>.

function(ombrel_layer_include_violations variable root)
    get_filename_component(prefix ${root} NAME)
    set(violations)
    set(higher ${ARGN})
    foreach(layer ${ARGN})
        list(REMOVE_AT higher 0)
        set(forbidden "^[ \t]*#[ \t]*include[ \t]*(<Q[A-Za-z]*(/[^>]*)?>|\"Bridge/[^\"]*\"")
        foreach(above ${higher})
            string(APPEND forbidden "|[<\"]${prefix}/${above}/[^\">]*[\">]")
        endforeach()
        string(APPEND forbidden ")")
        file(GLOB_RECURSE files ${root}/${layer}/*.cpp ${root}/${layer}/*.h)
        list(SORT files)
        foreach(file ${files})
            file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
            foreach(line ${includes})
                if(line MATCHES "${forbidden}")
                    file(RELATIVE_PATH relative ${root} ${file})
                    string(STRIP "${CMAKE_MATCH_1}" include)
                    list(APPEND violations "${relative}: ${include}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(${variable} ${violations} PARENT_SCOPE)
endfunction()

function(ombrel_link_closure variable target)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link ${links})
            # $<LINK_ONLY:x> and similar wrappers: keep what they wrap
            string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
            # "::@(directory)" marks where a link was added from another folder
            if(link AND NOT link MATCHES "^(\\$<|::@)")
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_ITEM seen ${target})
    set(${variable} ${seen} PARENT_SCOPE)
endfunction()

function(ombrel_check_link_layers regex)
    set(higher ${ARGN})
    foreach(target ${ARGN})
        list(REMOVE_AT higher 0)
        ombrel_link_closure(closure ${target})
        set(matches ${closure})
        list(FILTER matches INCLUDE REGEX "${regex}")
        foreach(above ${higher})
            if(above IN_LIST closure)
                list(APPEND matches ${above})
            endif()
        endforeach()
        if(matches)
            message(FATAL_ERROR "${target} must not link ${matches} (it links ${closure})")
        endif()
    endforeach()
endfunction()
