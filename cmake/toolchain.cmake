# Compiler, linker, compiler cache and the precompiled header.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} frees a temporary inside co_await twice. "
                        "Use clang-19, as scripts/build and the presets do.")
endif()

set(QUIBBO_FLAGS "-O2;-DNDEBUG" CACHE STRING "Optimisation and instrumentation flags")
option(QUIBBO_FUZZERS "Build the libFuzzer programs" OFF)

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Programs look for their assets in ../share/quibbo, in the build tree and once installed.
set(QUIBBO_SHARE_DIR ${CMAKE_BINARY_DIR}/share/quibbo)
file(MAKE_DIRECTORY ${QUIBBO_SHARE_DIR})

# Peers must compute the same floats, hence no contraction.
set(language_flags -std=c++20 -pthread -fPIE -ffp-contract=off -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_CTOR_INIT
                   ${QUIBBO_FLAGS})
# The standard library of Debian 12 marks a helper of std::stable_sort deprecated, which clang-19 then reports at
# every stable sort; sorts must stay stable, so that one warning is off.
add_compile_options(${language_flags} -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -Wno-deprecated-declarations)
# A program names only the shared libraries that it calls: each one named is mapped and bound by the loader at every
# launch, before main, whether or not the program uses it.
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed ${QUIBBO_FLAGS})

# Thin archives hold paths instead of copies, so relinking a library costs nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The system headers are precompiled once into the user's cache folder. Every checkout then passes the same file to
# the compiler, which is what lets ccache share objects between checkouts.
function(quibbo_precompile_system_headers)
    set(header ${CMAKE_SOURCE_DIR}/cmake/system_headers.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -x c++ -E - INPUT_FILE ${header}
                    OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${language_flags} ${expanded}")

    set(cache "$ENV{XDG_CACHE_HOME}")
    if(NOT cache)
        set(cache "$ENV{HOME}/.cache")
    endif()
    set(folder ${cache}/quibbo-build/${key})

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/system_headers.pch)
        file(COPY_FILE ${header} ${folder}/system_headers.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -fpch-instantiate-templates
                                -Xclang -fno-pch-timestamp -x c++-header ${folder}/system_headers.h
                                -o ${folder}/system_headers.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    add_compile_options("SHELL:-include-pch \"${folder}/system_headers.pch\"")
endfunction()

quibbo_precompile_system_headers()
