# Runs a tool in an empty folder, once asking for help, twice with an option that it does not
# know, and once for each command line that it must refuse: the first must explain the tool and
# succeed, the others must name the option at fault and fail, and none may leave anything behind
# (such as a folder named after the option) nor change what was there.
#
#   cmake -DTOOL=path [-DINTERPRETER=python3] -DFOLDER=scratch [-DGAME=data_folder]
#         -P ToolOptions.cmake [ARGUMENT...] [REFUSES ROW...]
#
# The arguments stand for what the tool requires besides its options, so that only the unknown
# option can be at fault. Without them the tool must still name the option, not only what is
# missing.
#
# A row is "NAMED: ARGUMENTS": the tool, given those arguments, must fail with a message that names
# NAMED, and not as an option it does not know. The argument GAME stands for a folder that holds
# the game in GAME, which must stay as it was, and NOWHERE for a link to a place that is gone, as to
# a folder on a disk that is not plugged in, which must stay as it is, with nothing made at its end
# (NOWHERE/save for a folder beyond it).

cmake_minimum_required(VERSION 3.25)

set(arguments)
set(refusals)
set(collecting)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(collecting STREQUAL "arguments" AND "${CMAKE_ARGV${index}}" STREQUAL "REFUSES")
    set(collecting refusals)
  elseif(collecting)
    list(APPEND ${collecting} "${CMAKE_ARGV${index}}")
  elseif("${CMAKE_ARGV${index}}" STREQUAL "-P")
    math(EXPR script "${index} + 1")
  endif()
  if(DEFINED script AND index EQUAL script)
    set(collecting arguments)
  endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

# What the folder holds: each file and folder in it, with the contents of the files.
function(take_stock variable)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
  set(stock)
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${FOLDER}/${entry}")
      file(READ_SYMLINK "${FOLDER}/${entry}" target)
      list(APPEND stock "${entry} -> ${target}")
    elseif(IS_DIRECTORY "${FOLDER}/${entry}")
      list(APPEND stock "${entry}/")
    else()
      file(SHA256 "${FOLDER}/${entry}" contents)
      list(APPEND stock "${entry} ${contents}")
    endif()
  endforeach()
  set(${variable} "${stock}" PARENT_SCOPE)
endfunction()

function(run)
  take_stock(before)
  execute_process(COMMAND ${INTERPRETER} "${TOOL}" ${ARGN} WORKING_DIRECTORY "${FOLDER}" TIMEOUT 60
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(code "${code}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  take_stock(after)
  if(NOT after STREQUAL before)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "${TOOL} ${shown} left the folder holding ${after}, not ${before}\n${output}")
  endif()
endfunction()

run(--help)
if(NOT code STREQUAL "0" OR NOT output MATCHES "[Uu]sage:")
  message(FATAL_ERROR "${TOOL} --help gave ${code} and no usage:\n${output}")
endif()

run(--no-such-option ${arguments})
if(code STREQUAL "0" OR NOT output MATCHES "no-such-option")
  message(FATAL_ERROR "${TOOL} took --no-such-option (${code}) without naming it:\n${output}")
endif()

if(arguments)
  run(--no-such-option)
  if(code STREQUAL "0" OR NOT output MATCHES "no-such-option")
    message(FATAL_ERROR "${TOOL} --no-such-option without its arguments (${code}) did not name it:\n${output}")
  endif()
endif()

foreach(row IN LISTS refusals)
  if(NOT row MATCHES "^([^:]+): (.+)$")
    message(FATAL_ERROR "the row '${row}' is not 'NAMED: ARGUMENTS'")
  endif()
  set(named "${CMAKE_MATCH_1}")
  set(given "${CMAKE_MATCH_2}")
  separate_arguments(row_arguments UNIX_COMMAND "${given}")
  if("GAME" IN_LIST row_arguments)
    file(COPY "${GAME}/" DESTINATION "${FOLDER}/GAME")
  endif()
  if(given MATCHES "(^| )NOWHERE(/| |$)")
    file(CREATE_LINK gone "${FOLDER}/NOWHERE" SYMBOLIC)
  endif()
  run(${row_arguments})
  string(FIND "${output}" "${named}" at)
  if(code STREQUAL "0" OR at EQUAL -1 OR output MATCHES "not expected")
    message(FATAL_ERROR "${TOOL} ${given} (${code}) was not refused for ${named}:\n${output}")
  endif()
  file(REMOVE_RECURSE "${FOLDER}/GAME")
  file(REMOVE "${FOLDER}/NOWHERE")
endforeach()
