# The libraries the system is built on. scripts/install-deps.sh installs all of them.

find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Network Qml Quick QuickControls2 Svg Xml XmlPatterns QuickCompiler)
find_package(Boost 1.74 REQUIRED COMPONENTS thread system date_time chrono random)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(LUABITOP REQUIRED IMPORTED_TARGET lua5.1-bitop)

if(OMBREL_BUILD_TESTS)
    find_package(GTest REQUIRED)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test QuickTest)
endif()

if(OMBREL_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

# Adds a GoogleTest executable and registers its cases with CTest.
#   ombrel_add_gtest(NAME <target> SOURCES ... LIBRARIES ... [QT] [ENVIRONMENT VAR=value ...])
# QT gives the test a main that creates a Qt application (offscreen) and private
# data, settings, documents and download folders. ENVIRONMENT adds to every case's environment.
function(ombrel_add_gtest)
    cmake_parse_arguments(ARG "QT" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    set(compiled ${ARG_SOURCES})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(NOT compiled)
        return()
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES} ${OMBREL_SANITIZER_DEFAULTS})
    if(ARG_QT)
        target_link_libraries(${ARG_NAME} PRIVATE ombrel_testsupport_qt ${ARG_LIBRARIES})
    else()
        target_link_libraries(${ARG_NAME} PRIVATE ombrel_testsupport ${ARG_LIBRARIES})
    endif()
    # A case that hangs is ended; the sanitizer builds run every case several times slower.
    set(timeout 120)
    if(OMBREL_SANITIZE OR OMBREL_TSAN)
        set(timeout 600)
    endif()
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
    # The discovery would write each entry of an ENVIRONMENT among its PROPERTIES as a property
    # of its own, keeping only the first: the cases found get their environment from a file
    # CTest reads after the discovery's, which names them (<target>_TESTS).
    set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software" ${ARG_ENVIRONMENT})
    set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_environment.cmake")
    file(WRITE "${environment_file}"
        "if(${ARG_NAME}_TESTS)\n  set_tests_properties(\${${ARG_NAME}_TESTS} PROPERTIES ENVIRONMENT \"${environment}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()

# Adds a Google Benchmark program (built only with OMBREL_BUILD_BENCHMARKS).
function(ombrel_add_benchmark)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT OMBREL_BUILD_BENCHMARKS)
        return()
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE benchmark::benchmark ${ARG_LIBRARIES})
    # The ratio-reporting main (testsupport/benchmark/BaselineRatios.h).
    target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
endfunction()

# Adds a libFuzzer target (built only with OMBREL_BUILD_FUZZERS, which needs clang).
#   ombrel_add_fuzzer(NAME <target> CHECK <function> HEADER <header> [INIT <function>] SOURCES ... LIBRARIES ...)
# The shared entry hands every input to CHECK, declared in HEADER, and aborts on a violation;
# INIT, declared there too, is called once with the program's arguments before the first input.
function(ombrel_add_fuzzer)
    cmake_parse_arguments(ARG "" "NAME;CHECK;HEADER;INIT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT OMBREL_BUILD_FUZZERS)
        return()
    endif()
    add_executable(${ARG_NAME} ${PROJECT_SOURCE_DIR}/testsupport/FuzzerEntry.cpp ${ARG_SOURCES})
    target_compile_definitions(${ARG_NAME} PRIVATE
        OMBREL_FUZZ_CHECK=${ARG_CHECK} OMBREL_FUZZ_CHECK_HEADER="${ARG_HEADER}")
    if(ARG_INIT)
        target_compile_definitions(${ARG_NAME} PRIVATE OMBREL_FUZZ_INIT=${ARG_INIT})
    endif()
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES})
    target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()
