# add_layer(<name> <folder> [USES targets...] [HIDES targets...])
#
# Makes a library of every source file below <folder>. Its include path holds a link to that folder alone, so a file
# can include only its own layer and those that the layer uses: a wrong-way include does not compile. What a layer
# HIDES is not passed on to its users.
function(add_layer name folder)
  cmake_parse_arguments(LAYER "" "" "USES;HIDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  string(REGEX REPLACE "^(src|tools)/" "" prefix ${folder})
  set(link ${CMAKE_BINARY_DIR}/layers/${name}/${prefix})
  cmake_path(GET link PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/layers/${name})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_HIDES})
endfunction()
