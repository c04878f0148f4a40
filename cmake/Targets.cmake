# Sets `result` to every C++ source under the given folders.
function(whiskerway_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source under the given folders. Includes are written from the project's root.
# Components register themselves by name, so a program takes every object file, not only those it refers to.
function(whiskerway_library name)
    whiskerway_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# A GoogleTest program of every source under FOLDERS. Much of the game's state is static, so CTest runs each test
# in a process of its own.
function(whiskerway_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LIBRARIES" ${ARGN})
    whiskerway_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    add_dependencies(${name} bake)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
