# One precompiled header serves every target. It holds no header of the game's, so it is built once.
set(PRECOMPILED ${PROJECT_SOURCE_DIR}/cmake/StandardLibrary.h algorithm array chrono cmath coroutine cstdint deque filesystem functional map memory mutex optional set span
    sstream stdexcept string string_view tuple unordered_map unordered_set utility variant vector
    fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
list(TRANSFORM PRECOMPILED REPLACE "(.+)" "<\\1>")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")
add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE glm::glm fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED})
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum
     CONTENT "${PRECOMPILED} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION}")

# Sets `result` to every source file below the given folders.
function(quorvane_sources result)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} ${EMPTY_SOURCE} PARENT_SCOPE)
endfunction()

# A library made of FOLDERS. What it USES shows in its headers; what it WRAPS stays in its sources.
function(quorvane_library name)
    cmake_parse_arguments(LIBRARY "" "" "FOLDERS;USES;WRAPS" ${ARGN})
    quorvane_sources(sources ${LIBRARY_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LIBRARY_USES} PRIVATE ${LIBRARY_WRAPS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A library of FOLDERS of src/ that may include only from them and from the layers it USES. With STACK its folders
# form a stack in the order given, from the bottom: each sees itself, those before it and the layers it USES.
function(quorvane_layer name)
    cmake_parse_arguments(LAYER "STACK" "" "FOLDERS;USES;WRAPS" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS PREPEND src/ OUTPUT_VARIABLE paths)
    quorvane_library(${name} FOLDERS ${paths} USES ${LAYER_USES} WRAPS ${LAYER_WRAPS})

    set(used_folders "")
    foreach(used ${LAYER_USES})
        list(APPEND used_folders ${VISIBLE_${used}})
    endforeach()
    list(REMOVE_DUPLICATES used_folders)
    set(visible ${LAYER_FOLDERS} ${used_folders})
    list(REMOVE_DUPLICATES visible)
    if(LAYER_STACK)
        list(JOIN LAYER_FOLDERS "<" own)
    else()
        list(JOIN LAYER_FOLDERS "," own)
    endif()
    list(JOIN used_folders "," allowed)
    set(VISIBLE_${name} ${visible} PARENT_SCOPE)
    set(FOLDERS_${name} ${LAYER_FOLDERS} PARENT_SCOPE)
    set(LAYERS ${LAYERS} ${name} PARENT_SCOPE)
    set(LAYER_RULES ${LAYER_RULES} "${own}:${allowed}" PARENT_SCOPE)
endfunction()

# The rules go to tools/check-layers on every build, and to layers.txt, which it reads when run by hand.
function(quorvane_check_layers)
    list(JOIN LAYER_RULES "\n" lines)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${lines}\n")
    add_custom_target(layers ALL COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers --src ${PROJECT_SOURCE_DIR}/src
                      ${LAYER_RULES} VERBATIM)
endfunction()

# An executable made of FOLDERS and FILES, named from the project's root.
function(quorvane_program name)
    cmake_parse_arguments(PROGRAM "" "" "FOLDERS;FILES;USES" ${ARGN})
    if(PROGRAM_FOLDERS)
        quorvane_sources(sources ${PROGRAM_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${PROGRAM_FILES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
