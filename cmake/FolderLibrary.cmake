# One static library per folder: every source and header of the folder (so
# that a new file needs no edit here), its headers exported under the layer's
# name (LayerHeaders.cmake), the project's warnings, and the libraries it
# uses, public so that whoever links it gets them too.
#
#   brivane_folder_library(<target> <folder> <layer>
#                          [EXCLUDE <file>...] LINKS <library>...)
#
# <folder> is relative to the calling CMakeLists.txt; EXCLUDE names files of
# the folder left out (the program's entry, built into the executable).
include(${CMAKE_CURRENT_LIST_DIR}/LayerHeaders.cmake)

function(brivane_folder_library target folder layer)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "EXCLUDE;LINKS")
  get_filename_component(path ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${path}/${excluded})
  endforeach()
  add_library(${target} STATIC ${sources})
  brivane_export_headers(${target} ${path} ${layer})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE brivane_warnings)
endfunction()
