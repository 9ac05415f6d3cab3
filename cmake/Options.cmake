# Compiler settings shared by every target.

option(BRAKKO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRAKKO_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)
# Players' builds (the preset "play") turn this off: they need no test libraries, and a warning that a newer compiler
# finds must not stop them.
option(BRAKKO_DEVELOPER "Treat warnings as errors, and build the tests and benchmarks" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Layout structs are filled by designated initialisers that name few fields, and GCC 12 reports
# overlapping copies in plain string concatenation that do not exist.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)
if(BRAKKO_DEVELOPER)
    add_compile_options(-Werror)
endif()

# Once it optimises, GCC 12 also imagines overruns inside std::string. The sanitizers look for real ones.
if(BRAKKO_SANITIZE OR BRAKKO_SANITIZE_THREADS OR NOT CMAKE_BUILD_TYPE STREQUAL Debug)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(BRAKKO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

if(BRAKKO_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(BRAKKO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
set(BRAKKO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(BRAKKO_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)
set(BRAKKO_STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
                            <optional> <span> <string> <string_view> <unordered_map> <vector>)

# Sets `out` to every source file below the given folders, so that adding a file needs no edit here.
function(brakko_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
