# tabrix_embed(target): compiles the files listed in data/embed.list into the target.
# Each line of the list is "NAME RELATIVE_PATH" (path below data/); blank lines and lines starting
# with "#" are skipped. The program reaches the bytes with tabrix::embedded::find(NAME).
function(tabrix_embed target)
    set(list_file ${CMAKE_SOURCE_DIR}/data/embed.list)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} lines)
    set(deps "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        string(REGEX MATCH "^([^ \t]+)[ \t]+(.+)$" _ "${line}")
        list(APPEND deps ${CMAKE_SOURCE_DIR}/data/${CMAKE_MATCH_2})
    endforeach()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_data.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DDATA=${CMAKE_SOURCE_DIR}/data -DOUT=${out}
                -P ${CMAKE_SOURCE_DIR}/cmake/EmbedGenerate.cmake
        DEPENDS ${list_file} ${deps} ${CMAKE_SOURCE_DIR}/cmake/EmbedGenerate.cmake
        COMMENT "Embedding data files")
    target_sources(${target} PRIVATE ${out})
endfunction()
