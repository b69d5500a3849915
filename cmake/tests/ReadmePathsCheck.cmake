# Fails when the README names a path of the source tree that does not exist (see
# OmbrelReadmePaths.cmake for what counts as a path). Run with cmake -DROOT=<top of the tree>
# -P ReadmePathsCheck.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelReadmePaths.cmake)

ombrel_readme_missing_paths(missing ${ROOT}/README.md ${ROOT})
if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "README.md names paths that do not exist:\n  ${text}")
endif()
