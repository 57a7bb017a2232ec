# Each library exports its own folder alone, under its layer's name: the build
# tree gets a directory per library holding one link to that folder, and that
# directory is the library's include directory. An include then names its
# layer (<core/Form.h>, <gradient/DfGradient.h>), and the headers of a layer a
# library does not link cannot be found, so an include of a layer above fails
# to compile.
function(brivane_export_headers target folder layer)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${layer} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
