# quorby_add_layer(<name> [ON <layer below>]) makes a library of src/<name>.
#
# src/ itself is on no include path. Each layer publishes a folder that holds only a link to its own sources, so
# "engine/..." resolves everywhere while an upward include does not compile.
function(quorby_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ON" "")
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    set(published "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${published}")
    file(CREATE_LINK "${folder}" "${published}/${name}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${published}")
        target_link_libraries(${name} INTERFACE ${layer_ON})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${published}")
    target_link_libraries(${name} PUBLIC ${layer_ON})
    target_precompile_headers(${name} PRIVATE ${QUORBY_STANDARD_HEADERS})
endfunction()
