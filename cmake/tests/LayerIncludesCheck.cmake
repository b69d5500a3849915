# Fails when a source or header of a layered library includes a higher layer, Qt or the
# application's bridge. Run with cmake -DROOT=<library folder> -DLAYERS=<lowest;...;highest>
# -P LayerIncludesCheck.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)

ombrel_layer_include_violations(violations ${ROOT} ${LAYERS})

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "includes that reach up a layer:\n  ${text}")
endif()
