# The chapters' typed names, made from their data at build time by hopa_names (a host
# tool): one header per chapter, <build>/generated/game/foundation/names/<chapter>.h,
# made again when the chapter's variables, layouts or named states change.
add_executable(hopa_names ${CMAKE_CURRENT_LIST_DIR}/names.cpp)
target_link_libraries(hopa_names PRIVATE nlohmann_json::nlohmann_json)
set(HOPA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Appends to OUT_VAR the header of each chapter that DATA_DIR/lib/vars declares.
function(hopa_chapter_names OUT_VAR DATA_DIR)
    file(GLOB var_files CONFIGURE_DEPENDS ${DATA_DIR}/lib/vars/*.vars)
    set(headers ${${OUT_VAR}})
    foreach(var_file ${var_files})
        get_filename_component(chapter ${var_file} NAME_WE)
        set(chapter_dir ${DATA_DIR}/chapters/${chapter})
        set(header ${HOPA_GENERATED_DIR}/game/foundation/names/${chapter}.h)
        file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${chapter_dir}/layout/*.layout)
        file(GLOB named_states CONFIGURE_DEPENDS ${chapter_dir}/lib/namedStates_*)
        add_custom_command(
            OUTPUT ${header}
            COMMAND hopa_names --chapter ${chapter} --vars ${var_file}
                    --layouts ${chapter_dir}/layout --out ${header}
                    --named-states ${named_states}
            DEPENDS hopa_names ${var_file} ${layouts} ${named_states}
            COMMENT "Names of ${chapter}"
            VERBATIM)
        list(APPEND headers ${header})
    endforeach()
    set(${OUT_VAR} ${headers} PARENT_SCOPE)
endfunction()
