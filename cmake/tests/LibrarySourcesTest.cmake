# Checks ombrel_library_sources on a library folder placed under a folder named "tests":
# the folders below the library that hold tests, benchmarks and fuzzers are left out, the
# rest is kept. Run with cmake -DWORK_DIR=<scratch folder> -P LibrarySourcesTest.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/../OmbrelSources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScratchFolder.cmake)

set(library ${WORK_DIR}/tests/fuzz/checkout/library)
file(REMOVE_RECURSE ${WORK_DIR}/tests)
foreach(file codec/Codec.cpp codec/Codec.h Library.cpp tests/CodecTest.cpp benchmarks/Speed.cpp
        fuzz/Fuzzer.cpp codec/tests/Inner.cpp contests/Kept.cpp)
    file(WRITE ${library}/${file} "")
endforeach()

ombrel_library_sources(sources ${library})
set(expected ${library}/Library.cpp ${library}/codec/Codec.cpp ${library}/codec/Codec.h
    ${library}/contests/Kept.cpp)
list(SORT expected)
if(NOT sources STREQUAL expected)
    message(FATAL_ERROR "library sources:\n  ${sources}\nexpected:\n  ${expected}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/tests)
file(REMOVE_RECURSE ${WORK_DIR})
