# Fails when an include's folder path leads into more than one folder of the tree (see
# ombrel_include_folder_clashes), or, given MODELS, when a folder named Model lies below BASE
# outside MODELS. Run with cmake -DBASE=<folder> -DROOTS=<root>|... [-DMODELS=<folder>]
# -P IncludeFoldersCheck.cmake, the roots and MODELS relative to BASE or absolute.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelLayers.cmake)

string(REPLACE "|" ";" roots "${ROOTS}")
ombrel_include_folder_clashes(findings ${BASE} ${roots})
list(TRANSFORM findings PREPEND "leads into two folders: ")

if(MODELS)
    get_filename_component(models ${MODELS} ABSOLUTE BASE_DIR ${BASE})
    file(GLOB_RECURSE folders LIST_DIRECTORIES true ${BASE}/*)
    list(FILTER folders INCLUDE REGEX "/Model$")
    foreach(folder ${folders})
        string(FIND "${folder}/" "${models}/" below)
        if(IS_DIRECTORY ${folder} AND NOT below EQUAL 0)
            file(RELATIVE_PATH relative ${BASE} ${folder})
            list(APPEND findings "a folder named Model outside ${MODELS}: ${relative}")
        endif()
    endforeach()
endif()

if(findings)
    list(JOIN findings "\n  " text)
    message(FATAL_ERROR "include paths that do not say where a file lives:\n  ${text}")
endif()
