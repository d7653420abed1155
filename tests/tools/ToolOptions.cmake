# Runs a tool in an empty folder, once asking for help and twice with an option that it does not
# know: the first must explain the tool and succeed, the others must name the option and fail, and
# none may leave anything behind (such as a folder named after the option).
#
#   cmake -DTOOL=path [-DINTERPRETER=python3] -DFOLDER=scratch
#         -P ToolOptions.cmake [ARGUMENT...]
#
# The arguments stand for what the tool requires besides its options, so that only the unknown
# option can be at fault. Without them the tool must still name the option, not only what is
# missing.

set(arguments)
set(collecting OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(collecting)
    list(APPEND arguments "${CMAKE_ARGV${index}}")
  elseif("${CMAKE_ARGV${index}}" STREQUAL "-P")
    math(EXPR script "${index} + 1")
  endif()
  if(DEFINED script AND index EQUAL script)
    set(collecting ON)
  endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

function(run)
  execute_process(COMMAND ${INTERPRETER} "${TOOL}" ${ARGN} WORKING_DIRECTORY "${FOLDER}" TIMEOUT 60
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(code "${code}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
  if(left)
    message(FATAL_ERROR "${TOOL} ${ARGN} left ${left} behind\n${output}")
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
