# Warnings, ccache and the sanitizer builds shared by every target.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(OMBREL_CCACHE ccache)
if(OMBREL_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${OMBREL_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${OMBREL_CCACHE}")
endif()

add_compile_options(-Wall -Wextra)

if(OMBREL_SANITIZE AND OMBREL_TSAN)
    message(FATAL_ERROR "OMBREL_SANITIZE and OMBREL_TSAN cannot be combined")
endif()

if(OMBREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(OMBREL_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzzers need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback and the sanitizers for all code under fuzzing.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(OMBREL_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# How many times longer a test run may take before CTest ends it: the sanitizers make every
# program several times slower (the same factor as the tests' own waits, testsupport/Patience.h).
set(OMBREL_TEST_PATIENCE 1)
if(OMBREL_SANITIZE OR OMBREL_TSAN)
    set(OMBREL_TEST_PATIENCE 5)
endif()

# Every target builds its Qt classes through moc and rcc without per-target set-up.
set(CMAKE_AUTOMOC ON)
