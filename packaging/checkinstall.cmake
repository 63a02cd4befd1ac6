# Installs the build into a staging folder and checks what lands there: the files a
# desktop, a menu, a software centre and man look for, the icons' real sizes, and the
# version both executables report.
#
# cmake -D BUILD_DIR=... -D STAGING=... -D WITH_GUI=0|1 -D WITH_CLI=0|1 -D VERSION=...
#       [-D APPSTREAMCLI=...] -P checkinstall.cmake

cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${STAGING})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGING}
                RESULT_VARIABLE installResult OUTPUT_QUIET)
if(NOT installResult EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installResult}")
endif()

set(expected share/doc/talpex24/copyright)
if(WITH_GUI)
  list(APPEND expected
    bin/talpex24
    share/applications/talpex24.desktop
    share/icons/hicolor/32x32/apps/talpex24.png
    share/icons/hicolor/128x128/apps/talpex24.png
    share/metainfo/io.github.talpex24.metainfo.xml)
endif()
if(WITH_CLI)
  list(APPEND expected bin/talpex24-cli)
endif()

# Every expected file, and nothing else (no test programs, helpers or static libraries).
file(GLOB_RECURSE installed RELATIVE ${STAGING} ${STAGING}/*)
# Each program's manual page, compressed or not.
set(manPages)
foreach(program talpex24-cli talpex24)
  set(found)
  foreach(path IN LISTS installed)
    if(path MATCHES "^share/man/man1/${program}\\.1(\\.gz)?$")
      set(found ${path})
    endif()
  endforeach()
  if((program STREQUAL "talpex24-cli" AND WITH_CLI) OR (program STREQUAL "talpex24" AND WITH_GUI))
    if(NOT found)
      message(SEND_ERROR "missing: share/man/man1/${program}.1 or .1.gz")
    endif()
    list(APPEND manPages ${found})
  endif()
endforeach()
set(problems)
foreach(path IN LISTS expected)
  if(NOT path IN_LIST installed)
    list(APPEND problems "missing: ${path}")
  endif()
endforeach()
foreach(path IN LISTS installed)
  if(NOT path IN_LIST expected AND NOT path IN_LIST manPages)
    list(APPEND problems "unexpected: ${path}")
  endif()
endforeach()
foreach(problem IN LISTS problems)
  message(SEND_ERROR ${problem})
endforeach()

# A theme folder named 32x32 must hold a 32 x 32 image: PNG width and height are the
# big-endian words at bytes 16 and 20.
if(WITH_GUI)
  foreach(size 32 128)
    set(png ${STAGING}/share/icons/hicolor/${size}x${size}/apps/talpex24.png)
    if(EXISTS ${png})
      file(READ ${png} header LIMIT 24 HEX)
      string(SUBSTRING "${header}" 0 16 signature)
      string(SUBSTRING "${header}" 32 16 dimensions)
      math(EXPR hexSize "${size}" OUTPUT_FORMAT HEXADECIMAL)
      string(REPLACE "0x" "" hexSize ${hexSize})
      string(LENGTH ${hexSize} hexLength)
      math(EXPR padLength "8 - ${hexLength}")
      string(REPEAT 0 ${padLength} pad)
      set(word "${pad}${hexSize}")
      if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${word}${word}")
        message(SEND_ERROR "${png} is not a ${size} x ${size} PNG (header ${header})")
      endif()
    endif()
  endforeach()

  # The menu entry starts the installed program by name and shows the installed icon.
  file(STRINGS ${STAGING}/share/applications/talpex24.desktop entry)
  foreach(line "Exec=talpex24" "Icon=talpex24")
    if(NOT line IN_LIST entry)
      message(SEND_ERROR "talpex24.desktop lacks ${line}")
    endif()
  endforeach()

  # The metadata, the menu entry and the icon checked together, as a software centre reads
  # them from the installed tree.
  if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${STAGING}
                    RESULT_VARIABLE treeResult OUTPUT_VARIABLE treeOutput
                    ERROR_VARIABLE treeOutput)
    if(NOT treeResult EQUAL 0)
      message(SEND_ERROR "appstreamcli validate-tree failed:\n${treeOutput}")
    endif()
  endif()
endif()

# Both executables answer --version with the project's version, from the installed path.
set(programs)
if(WITH_GUI)
  list(APPEND programs talpex24)
endif()
if(WITH_CLI)
  list(APPEND programs talpex24-cli)
endif()
foreach(program IN LISTS programs)
  if(EXISTS ${STAGING}/bin/${program})
    execute_process(COMMAND ${STAGING}/bin/${program} --version
                    RESULT_VARIABLE versionResult OUTPUT_VARIABLE versionOutput
                    ERROR_VARIABLE versionError OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT versionResult EQUAL 0 OR NOT versionOutput STREQUAL "${program} ${VERSION}")
      message(SEND_ERROR "${program} --version gave \"${versionOutput}\" (exit ${versionResult})"
                         ", expected \"${program} ${VERSION}\"")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGING})
