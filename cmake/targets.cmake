# The few verbs in which the folders' own CMakeLists.txt are written.

find_package(PkgConfig REQUIRED)

# Adds every source file in and below the current folder to a target.
function(quibbo_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Declares a static library that stands on the libraries named after it.
function(quibbo_library target)
    add_library(${target} STATIC)
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# Links a target with installed packages, named as pkg-config knows them.
function(quibbo_packages target)
    foreach(package IN LISTS ARGN)
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Enters each folder below the current one that has a CMakeLists.txt.
function(quibbo_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Makes the current folder's tests one program. ctest runs each test in a process of its own.
# `PROCESSORS n` tells ctest that each of the folder's tests keeps n cores busy (games in processes of their own
# and a server), so that a parallel run does not start more than the machine can carry.
function(quibbo_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROCESSORS" "")
    if(NOT arg_PROCESSORS)
        set(arg_PROCESSORS 1)
    endif()
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_executable(test-${folder})
    quibbo_sources(test-${folder})
    target_link_libraries(test-${folder} PRIVATE test_support ${arg_UNPARSED_ARGUMENTS})
    gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 900 PROCESSORS ${arg_PROCESSORS})
endfunction()
