# Fails when the classes under the include roots, taken together, include one another round a
# cycle (see ombrel_include_cycles), within a root or across roots, naming every include that
# runs back up and counting the pairs of classes that include each other. Run with
# cmake -DBASE=<folder the classes are named from> -DROOTS=<root>|... -P IncludeCyclesCheck.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)

string(REPLACE "|" ";" roots "${ROOTS}")
ombrel_include_cycles(cycles ${BASE} ${roots})
set(findings)
set(arrows 0)
set(pairs 0)
foreach(cycle ${cycles})
    string(REPLACE " -> " ";" ends "${cycle}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    # Each pair once, from the side that comes first.
    list(FIND cycles "${to} -> ${from}" back)
    if(NOT back EQUAL -1 AND from STRLESS to)
        math(EXPR pairs "${pairs} + 1")
    endif()
    math(EXPR arrows "${arrows} + 1")
    list(APPEND findings "${cycle}")
endforeach()

if(findings)
    list(JOIN findings "\n  " text)
    message(FATAL_ERROR "${pairs} pairs of classes include each other and ${arrows} includes run back up "
                        "round a cycle:\n  ${text}")
endif()
