# Checks the layer checks of OmbrelLayers.cmake: on a scratch library in three layers, the
# includes that reach up are found and the rest is kept, both where each layer has a folder of
# the library's name and where each has include roots of its own; in a scratch project, the
# link closure follows link interfaces and generator expressions down to what a layer links
# last, and the configuration stops when a layer links a higher one; a folder path that leads
# into two include roots' folders is found; classes that include each other round a cycle are.
# Run with cmake -DWORK_DIR=<scratch folder> -P LayersTest.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScratchFolder.cmake)

# Writes a scratch tree under root: each entry is "file|text", the text's \n and \" escaped.
function(layers_test_write_tree root)
    foreach(entry ${ARGN})
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 file)
        list(GET parts 1 text)
        string(REPLACE "\\n" "\n" text "${text}")
        string(REPLACE "\\\"" "\"" text "${text}")
        file(WRITE ${root}/${file} "${text}\n")
    endforeach()
endfunction()

set(root ${WORK_DIR}/layers-test/lib)
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)
# file, then its includes
set(sources
    "low/include/lib/low/A.h|#include \"lib/low/B.h\"\n#include <vector>\n#include <queue>"
    "low/src/A.cpp|#include \"lib/mid/M.h\"\n  #  include <QString>"
    "low/include/lib/low/B.h|#include <QtCore/QObject>\n// #include \"lib/top/T.h\""
    "mid/src/M.cpp|#include \"lib/low/A.h\"\n#include \"lib/top/T.h\"\n#include \"Bridge/Gui.h\""
    "mid/include/lib/mid/M.h|#include <lib/top/T.h>\n#include \"lib/middle/X.h\""
    "top/src/T.cpp|#include \"lib/mid/M.h\"\n#include \"lib/low/A.h\"\n#include <QVariant>")
layers_test_write_tree(${root} ${sources})

ombrel_layer_include_violations(violations ${root} low mid top)
set(expected
    "low/include/lib/low/B.h: <QtCore/QObject>"
    "low/src/A.cpp: \"lib/mid/M.h\""
    "low/src/A.cpp: <QString>"
    "mid/include/lib/mid/M.h: <lib/top/T.h>"
    "mid/src/M.cpp: \"lib/top/T.h\""
    "mid/src/M.cpp: \"Bridge/Gui.h\""
    "top/src/T.cpp: <QVariant>")
if(NOT violations STREQUAL expected)
    list(JOIN violations "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "include violations:\n  ${got}\nexpected:\n  ${want}")
endif()

# Layers with include roots of their own: a header is named by its path below its root.
set(roots ${WORK_DIR}/layers-test/roots)
set(sources
    "base/Model/Help.h|#include <QObject>\n#include \"Model/Help.h\""
    "base/Model/Help.cpp|#include \"Model/Help.h\"\n#include \"Model/speakers/Speaker.h\"\n#include \"proto/runtime/Run.h\""
    "speakers/Model/speakers/Speaker.h|#include \"Model/Help.h\"\n#include \"App.h\"\n#include \"proto/wire/Wire.h\""
    "speakers/Model/speakers/Speaker.cpp|#include \"Model/speakers/Speaker.h\"\n#include <Bridge/Link.h>"
    "bridge/Bridge/Link.h|#include \"Model/speakers/Speaker.h\"\n#include \"proto/runtime/Run.h\"\n#include \"App.h\""
    "App.h|#include \"Bridge/Link.h\"\n#include \"Model/Help.h\""
    "App.cpp|#include \"App.h\"")
layers_test_write_tree(${roots} ${sources})
ombrel_root_include_violations(violations ${roots} "base,speakers!^proto/runtime/" "bridge" "*")
set(expected
    "base/Model/Help.cpp: proto/runtime/Run.h"
    "speakers/Model/speakers/Speaker.cpp: Bridge/Link.h"
    "speakers/Model/speakers/Speaker.h: App.h"
    "bridge/Bridge/Link.h: App.h")
if(NOT violations STREQUAL expected)
    list(JOIN violations "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "include violations across roots:\n  ${got}\nexpected:\n  ${want}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/layers -B ${WORK_DIR}/layers-test/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "link closure project:\n${output}")
endif()
# The same project with its lowest layer linking the highest: the configuration stops and names it.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/layers -B ${WORK_DIR}/layers-test/upward
                        -DLINK_UPWARD=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "low must not link [^\n]*top")
    message(FATAL_ERROR "a layer that links a higher one passed the link check:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)

# Folders joined by "+" are one layer: they include each other freely, a lower layer reaches
# none of them and they reach no higher one. The include test itself (LayerIncludesCheck.cmake)
# passes on a tree that keeps to its layers and fails, naming the include, on one that does not.
set(root ${WORK_DIR}/layers-test/fw)
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)
set(sources
    "streams/include/fw/streams/S.h|#include <cstdint>"
    "streams/src/S.cpp|#include \"fw/streams/S.h\""
    "core/O.h|#include \"fw/streams/S.h\"\n#include \"fw/runtime/N.h\""
    "runtime/N.h|#include \"fw/core/O.h\""
    "console/C.cpp|#include \"fw/core/O.h\"\n#include \"fw/runtime/N.h\"\n#include \"fw/streams/S.h\"")
layers_test_write_tree(${root} ${sources})
set(layers "streams;core+runtime;console")

ombrel_layer_include_violations(violations ${root} ${layers})
if(violations)
    message(FATAL_ERROR "a grouped layer's own includes counted as reaching up: ${violations}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DLAYERS=${layers}"
                        -P ${CMAKE_CURRENT_LIST_DIR}/LayerIncludesCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the include test failed on a tree that keeps to its layers:\n${output}")
endif()

file(APPEND ${root}/streams/src/S.cpp "#include \"fw/runtime/N.h\"\n")
file(APPEND ${root}/runtime/N.h "#include <fw/console/C.h>\n")
ombrel_layer_include_violations(violations ${root} ${layers})
set(expected "streams/src/S.cpp: \"fw/runtime/N.h\"" "runtime/N.h: <fw/console/C.h>")
if(NOT violations STREQUAL expected)
    list(JOIN violations "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "grouped layer violations:\n  ${got}\nexpected:\n  ${want}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DLAYERS=${layers}"
                        -P ${CMAKE_CURRENT_LIST_DIR}/LayerIncludesCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "streams/src/S.cpp: \"fw/runtime/N.h\"")
    message(FATAL_ERROR "the include test passed an upward include:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)

# Include roots whose folder paths clash: "Model/" holds headers under two roots, "Model/sub/"
# under one, a folder without headers and a root's own headers count for nothing. The check
# script also names a folder called Model outside the models' folder.
set(roots ${WORK_DIR}/layers-test/clash)
set(sources
    "base/Model/A.h|#pragma once"
    "base/Model/sub/B.h|#pragma once"
    "base/Top.h|#pragma once"
    "models/speakers/Model/speakers/S.h|#pragma once"
    "app/Model/C.h|#pragma once"
    "app/Model/speakers/Notes.txt|none"
    "app/Top.h|#pragma once")
layers_test_write_tree(${roots} ${sources})
ombrel_include_folder_clashes(clashes ${roots} base models/speakers ${roots}/app)
set(expected "Model/: app/Model, base/Model")
if(NOT clashes STREQUAL expected)
    message(FATAL_ERROR "include folder clashes: ${clashes}\nexpected: ${expected}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${roots} "-DROOTS=base|models/speakers|app" -DMODELS=models
                        -P ${CMAKE_CURRENT_LIST_DIR}/IncludeFoldersCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "Model/: app/Model, base/Model"
   OR NOT output MATCHES "outside models: app/Model\n" OR NOT output MATCHES "outside models: base/Model\n")
    message(FATAL_ERROR "the include folder check missed a clash or a Model folder:\n${output}")
endif()
file(REMOVE_RECURSE ${roots}/app ${roots}/base/Model)
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${roots} "-DROOTS=base|models/speakers" -DMODELS=models
                        -P ${CMAKE_CURRENT_LIST_DIR}/IncludeFoldersCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the include folder check failed a tree without clashes:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)

# Include cycles between the classes of a root: A and B include each other, C, D and E stand on
# a cycle of three through a source, F includes them all and nothing includes it, G is a header
# alone that B includes, and an include of a header the root lacks, of another extension or of
# the class's own header counts for nothing. The check script names the includes and counts
# the pair.
set(root ${WORK_DIR}/layers-test/cycles)
set(sources
    "Lib/A.h|#include \"Lib/G.h\""
    "Lib/A.cpp|#include \"Lib/A.h\"\n#include \"Lib/B.h\"\n#include <QString>"
    "Lib/B.h|#include \"Lib/G.h\"\n#include \"Lib/A.h\""
    "Lib/sub/C.h|#include \"Lib/sub/D.h\""
    "Lib/sub/D.cpp|#include \"Lib/E.h\"\n#include \"Lib/Missing.h\""
    "Lib/sub/D.h|#pragma once"
    "Lib/E.h|  #  include <Lib/sub/C.h>\n#include \"Lib/G.inc\""
    "Lib/F.cpp|#include \"Lib/A.h\"\n#include \"Lib/sub/C.h\"\n#include \"Lib/E.h\""
    "Lib/G.h|#pragma once"
    "Lib/G.inc|#include \"Lib/F.h\""
    "Lib/F.h|#pragma once")
layers_test_write_tree(${root} ${sources})
ombrel_include_cycles(cycles ${root} ${root})
set(expected "Lib/A -> Lib/B" "Lib/B -> Lib/A" "Lib/E -> Lib/sub/C" "Lib/sub/C -> Lib/sub/D"
             "Lib/sub/D -> Lib/E")
if(NOT cycles STREQUAL expected)
    list(JOIN cycles "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "include cycles:\n  ${got}\nexpected:\n  ${want}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${root} -DROOTS=${root} -P ${CMAKE_CURRENT_LIST_DIR}/IncludeCyclesCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "1 pairs of classes include each other and 5 includes"
   OR NOT output MATCHES "Lib/A -> Lib/B" OR NOT output MATCHES "Lib/sub/D -> Lib/E")
    message(FATAL_ERROR "the include cycle check missed a cycle:\n${output}")
endif()
file(REMOVE ${root}/Lib/B.h ${root}/Lib/E.h)
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${root} -DROOTS=${root} -P ${CMAKE_CURRENT_LIST_DIR}/IncludeCyclesCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the include cycle check failed a tree without cycles:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)

# A round across the roots of one layer: the files of a root include headers of the other by
# their path below it, one root inside the other (as a layer's own folder holds a root of its
# application code), and each include is found from the including file's own root first. H in
# the outer root includes I, whose source includes the inner root's App/J, whose source includes
# H: the three are one round, and J, under both roots, is one class. M in the outer root and N in
# the inner one spell the same include "App/O.h", which each root has: each is taken from the
# including file's own root, so M and N stand on no round, though the outer root's O includes N.
set(base ${WORK_DIR}/layers-test/roots)
set(sources
    "H.h|#pragma once"
    "H.cpp|#include \"H.h\"\n#include \"I.h\""
    "I.h|#pragma once"
    "I.cpp|#include \"I.h\"\n#include \"App/J.h\""
    "app/App/J.h|#pragma once"
    "app/App/J.cpp|#include \"App/J.h\"\n#include \"H.h\""
    "M.h|#include \"App/O.h\""
    "App/O.h|#include \"app/N.h\""
    "app/N.h|#include \"App/O.h\""
    "app/App/O.h|#pragma once")
layers_test_write_tree(${base} ${sources})
ombrel_include_cycles(cycles ${base} ${base} app)
set(expected "H -> I" "I -> app/App/J" "app/App/J -> H")
if(NOT cycles STREQUAL expected)
    list(JOIN cycles "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "include cycles across roots:\n  ${got}\nexpected:\n  ${want}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DBASE=${base} "-DROOTS=${base}|${base}/app"
                        -P ${CMAKE_CURRENT_LIST_DIR}/IncludeCyclesCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "0 pairs of classes include each other and 3 includes"
   OR NOT output MATCHES "app/App/J -> H")
    message(FATAL_ERROR "the include cycle check missed a round across roots:\n${output}")
endif()
# Neither root alone holds the round of H, I and J, which only both together show.
foreach(root ${base} ${base}/app)
    ombrel_include_cycles(cycles ${base} ${root})
    list(FIND cycles "app/App/J -> H" back)
    list(FIND cycles "H -> I" up)
    if(NOT back EQUAL -1 OR NOT up EQUAL -1)
        message(FATAL_ERROR "the round of H, I and J is seen in ${root} alone:\n  ${cycles}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR}/layers-test)
file(REMOVE_RECURSE ${WORK_DIR})
