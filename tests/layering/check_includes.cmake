# Fails when a source file includes a header from a folder above its own. The folders stack
# model -> origins -> careers -> generation -> output -> app -> paper -> ui, cli: a file may include
# its own folder and any folder below it; ui and cli sit side by side and never include each other.
# paper is the first Qt-side folder, drawing the core's sheets for both programs. The core (model
# to app) includes no Qt header: an include of <Q...> or <Qt...> there fails the check as well.
#
#   cmake -DSOURCE_DIR=<src> -P check_includes.cmake

set(rank_model 0)
set(rank_origins 1)
set(rank_careers 2)
set(rank_generation 3)
set(rank_output 4)
set(rank_app 5)
set(rank_paper 6)
set(rank_ui 7)
set(rank_cli 7)
set(highest_core_rank 5)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder ${source})
  if(NOT DEFINED rank_${folder})
    list(APPEND violations "${source}: folder '${folder}' has no place in the layers")
    continue()
  endif()
  if(NOT rank_${folder} GREATER highest_core_rank)
    file(STRINGS ${SOURCE_DIR}/${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(line ${qt_includes})
      string(STRIP "${line}" line)
      list(APPEND violations "${source} includes Qt (${line}) in the core")
    endforeach()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*$" "\\1" target ${line})
    if(NOT DEFINED rank_${target})
      continue()  # a library header such as "CLI/CLI.hpp"
    endif()
    if(rank_${target} GREATER rank_${folder}
       OR (NOT target STREQUAL folder AND rank_${target} EQUAL rank_${folder}))
      list(APPEND violations "${source} includes ${target}/, a folder above or beside ${folder}/")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " report)
  message(FATAL_ERROR "Includes that break the layers:\n  ${report}")
endif()
list(LENGTH sources checked)
message(STATUS "Layers hold for ${checked} files")
