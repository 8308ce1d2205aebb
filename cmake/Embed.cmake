# emberlorn_embed(TARGET ns FILES f1 f2 ... BASE dir)
# Builds the files into a static library that offers
#   std::string_view <ns>::resource(std::string_view relativePath)   (empty view when absent)
#   std::vector<std::string_view> <ns>::resourceNames()
# The bytes are regenerated whenever a file changes.
set(EMBERLORN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedGenerate.cmake)
function(emberlorn_embed target)
  cmake_parse_arguments(ARG "" "NAMESPACE;BASE" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  string(REPLACE ";" "|" files_arg "${ARG_FILES}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNS=${ARG_NAMESPACE} -DBASE=${ARG_BASE}
            "-DFILES=${files_arg}" -P ${EMBERLORN_EMBED_SCRIPT}
    DEPENDS ${ARG_FILES} ${EMBERLORN_EMBED_SCRIPT}
    COMMENT "Embedding ${target}"
    VERBATIM)
  add_library(${target} STATIC ${out})
endfunction()
