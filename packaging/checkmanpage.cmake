# The manual page is written by hand, so it can fall behind the tool: every option the
# tool's --help texts name must be in the page, and every option the page names must be
# one the tool knows.
#
# cmake -D CLI=path/to/talpex24-cli -D MANPAGE=path/to/talpex24-cli.1 -P checkmanpage.cmake

cmake_minimum_required(VERSION 3.22)

set(helpOptions)
foreach(command "" calc batch diagram check design)
  execute_process(COMMAND ${CLI} ${command} --help RESULT_VARIABLE result
                  OUTPUT_VARIABLE help ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "talpex24-cli ${command} --help failed (${result}): ${error}")
  endif()
  string(REGEX MATCHALL "--[a-z0-9]+" found "${help}")
  list(APPEND helpOptions ${found})
  if(command)
    list(APPEND helpCommands ${command})
  endif()
endforeach()
list(REMOVE_DUPLICATES helpOptions)

# In roff a minus sign in an option is written \-.
file(READ ${MANPAGE} page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX MATCHALL "--[a-z0-9]+" pageOptions "${page}")
list(REMOVE_DUPLICATES pageOptions)

foreach(option IN LISTS helpOptions)
  if(NOT option IN_LIST pageOptions)
    message(SEND_ERROR "the manual page does not describe ${option}")
  endif()
endforeach()
foreach(option IN LISTS pageOptions)
  if(NOT option IN_LIST helpOptions)
    message(SEND_ERROR "the manual page names ${option}, which talpex24-cli does not know")
  endif()
endforeach()
# Each command has its own entry under COMANDOS and in the synopsis.
foreach(command IN LISTS helpCommands)
  string(REGEX MATCHALL "\n\\.BR? ${command}[ \n]" entries "${page}")
  list(LENGTH entries count)
  if(count LESS 2)
    message(SEND_ERROR "the manual page lacks the synopsis or the entry of ${command}")
  endif()
endforeach()

# Every section man readers expect.
foreach(section NOME SINOPSE DESCRIÇÃO COMANDOS OPÇÕES "CÓDIGOS DE SAÍDA" EXEMPLOS "VEJA TAMBÉM")
  if(NOT page MATCHES "\n\\.SH \"?${section}\"?\n")
    message(SEND_ERROR "the manual page lacks the section ${section}")
  endif()
endforeach()
