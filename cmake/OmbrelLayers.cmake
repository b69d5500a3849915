# Checks that libraries built in layers depend one way only.
#
#   ombrel_layer_include_violations(<variable> <root> <layer>...)
#
# The layers are folders below <root>, lowest first; a layer's sources and headers lie in
# <layer>/src and <layer>/include/<prefix>/<layer>, where <prefix> is the name of <root>.
# Sets <variable> to one entry "<file>: <include>" for every include that reaches up: an
# include of a higher layer ("<prefix>/<higher>/..."), of Qt (<QName>, <QtModule/...>) or of
# the application's bridge ("Bridge/..."). A layer may be several folders joined by "+"
# ("core+typed"): they count as one layer and may include each other. Usable in script mode.
#
#   ombrel_root_include_violations(<variable> <root> <layer>...)
#
# For libraries whose layers each have include roots of their own below <root>, lowest first,
# each given as "<folder>[,<folder>...][!<regex>]" ("*" stands for the files directly in <root>).
# Sets <variable> to one entry "<file>: <include>" for every include that reaches up: one that
# names a header of a higher layer by its path below that layer's include root, or one that
# matches the layer's own <regex> (say, a library it must not use). Usable in script mode.
#
#   ombrel_link_closure(<variable> <target>)
#
# Sets <variable> to every target and library name <target> links, directly or through the
# libraries it links (their link interfaces), generator expressions stripped.
#
#   ombrel_add_layer_link_checks(<target>...)
#
# Adds, per static library, a program (<target>_links_alone, built with everything else) that
# links every object of the library and nothing but what the library links itself, so that
# the linker refuses a layer whose code calls into a library it does not link (a higher
# layer, say), even where no program of the project uses that code.
#
#   ombrel_check_link_layers(<regex> <target>...)
#
# The targets are layers, lowest first. Stops the configuration when the link closure of a
# target holds a higher one of them or anything that matches <regex>.
#
#   ombrel_include_folder_clashes(<variable> <base> <root>...)
#
# The roots are include roots (relative to <base> or absolute). Sets <variable> to one entry
# "<folder path>/: <folder>, <folder>..." for every folder path an include can spell (the part
# before the file name) that leads into more than one folder holding headers: a header
# "Model/X.h" is ambiguous to the reader when "Model/" exists under two roots. The folders are
# named relative to <base>. Usable in script mode.

function(ombrel_layer_include_violations variable root)
    get_filename_component(prefix ${root} NAME)
    set(violations)
    set(higher ${ARGN})
    foreach(layer ${ARGN})
        list(REMOVE_AT higher 0)
        set(forbidden "^[ \t]*#[ \t]*include[ \t]*(<Q[A-Za-z]*(/[^>]*)?>|\"Bridge/[^\"]*\"")
        string(REPLACE "+" ";" above "${higher}")
        foreach(folder ${above})
            string(APPEND forbidden "|[<\"]${prefix}/${folder}/[^\">]*[\">]")
        endforeach()
        string(APPEND forbidden ")")
        string(REPLACE "+" ";" folders "${layer}")
        set(files)
        foreach(folder ${folders})
            file(GLOB_RECURSE found ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
            list(APPEND files ${found})
        endforeach()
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

function(ombrel_root_include_violations variable root)
    set(count 0)
    foreach(layer ${ARGN})
        set(regex_${count})
        if(layer MATCHES "!(.*)$")
            set(regex_${count} "${CMAKE_MATCH_1}")
        endif()
        string(REGEX REPLACE "!.*$" "" folders "${layer}")
        string(REPLACE "," ";" folders "${folders}")
        set(headers_${count})
        set(files_${count})
        foreach(folder ${folders})
            if(folder STREQUAL "*")
                file(GLOB found RELATIVE ${root} ${root}/*.h)
                file(GLOB all ${root}/*.h ${root}/*.cpp)
            else()
                file(GLOB_RECURSE found RELATIVE ${root}/${folder} ${root}/${folder}/*.h)
                file(GLOB_RECURSE all ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
            endif()
            list(APPEND headers_${count} ${found})
            list(APPEND files_${count} ${all})
        endforeach()
        math(EXPR count "${count} + 1")
    endforeach()

    set(violations)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        set(higher)
        math(EXPR next "${index} + 1")
        if(next LESS count)
            foreach(above RANGE ${next} ${last})
                list(APPEND higher ${headers_${above}})
            endforeach()
        endif()
        set(files ${files_${index}})
        list(SORT files)
        foreach(file ${files})
            file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
            foreach(line ${includes})
                if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]+)[\">]")
                    continue()
                endif()
                set(include "${CMAKE_MATCH_1}")
                set(up FALSE)
                list(FIND higher "${include}" found)
                if(NOT found EQUAL -1)
                    set(up TRUE)
                elseif(regex_${index} AND include MATCHES "${regex_${index}}")
                    set(up TRUE)
                endif()
                if(up)
                    file(RELATIVE_PATH relative ${root} ${file})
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

set(OMBREL_LAYER_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/LayerLinkCheck.cpp)

function(ombrel_add_layer_link_checks)
    foreach(target ${ARGN})
        add_executable(${target}_links_alone ${OMBREL_LAYER_LINK_CHECK_MAIN})
        set_target_properties(${target}_links_alone PROPERTIES AUTOMOC OFF)
        target_link_libraries(${target}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    endforeach()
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

function(ombrel_include_folder_clashes variable base)
    set(paths)
    foreach(root ${ARGN})
        get_filename_component(root ${root} ABSOLUTE BASE_DIR ${base})
        file(GLOB_RECURSE headers RELATIVE ${root} ${root}/*.h ${root}/*.hpp)
        foreach(header ${headers})
            get_filename_component(folder ${header} DIRECTORY)
            if(folder STREQUAL "")
                continue()
            endif()
            get_filename_component(real ${root}/${folder} REALPATH)
            file(RELATIVE_PATH real ${base} ${real})
            string(MD5 key "${folder}")
            list(APPEND paths ${folder})
            list(APPEND leads_${key} ${real})
            list(REMOVE_DUPLICATES leads_${key})
        endforeach()
    endforeach()
    set(clashes)
    if(paths)
        list(REMOVE_DUPLICATES paths)
        list(SORT paths)
    endif()
    foreach(folder ${paths})
        string(MD5 key "${folder}")
        list(LENGTH leads_${key} count)
        if(count GREATER 1)
            list(SORT leads_${key})
            list(JOIN leads_${key} ", " into)
            list(APPEND clashes "${folder}/: ${into}")
        endif()
    endforeach()
    set(${variable} ${clashes} PARENT_SCOPE)
endfunction()
