# Fails when a file of a layered library whose layers have include roots of their own includes a
# header of a higher layer or something its layer refuses. Run with cmake -DROOT=<folder>
# -DLAYERS=<lowest>|...|<highest> -P RootIncludesCheck.cmake, each layer as
# ombrel_root_include_violations takes it.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)

string(REPLACE "|" ";" layers "${LAYERS}")
ombrel_root_include_violations(violations ${ROOT} ${layers})
if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "includes that reach up a layer:\n  ${text}")
endif()
