# Collects the sources of a library folder.
#
#   ombrel_library_sources(<variable> <folder>)
#
# Sets <variable> to every .cpp and .h file below <folder>, except those inside a sub-folder
# named tests, benchmarks or fuzz (they belong to their own targets). Only the path below
# <folder> is looked at, so a checkout that itself lies under a folder of such a name keeps
# all its sources.
function(ombrel_library_sources variable folder)
    set(depends CONFIGURE_DEPENDS)
    if(CMAKE_SCRIPT_MODE_FILE)
        set(depends) # a script (the check of this function) re-runs nothing
    endif()
    file(GLOB_RECURSE relative RELATIVE ${folder} ${depends} ${folder}/*.cpp ${folder}/*.h)
    list(FILTER relative EXCLUDE REGEX "(^|/)(tests|benchmarks|fuzz)/")
    list(SORT relative)
    list(TRANSFORM relative PREPEND "${folder}/")
    set(${variable} ${relative} PARENT_SCOPE)
endfunction()
