# Runs one test of a test program as the unprivileged user nobody: permissions do not
# stop root, which CI runs as, so a write into a read-only folder can only fail for
# another user. The program is copied to a folder nobody can reach, wherever the build
# lies.
#
# cmake -D SETPRIV=... -D PROGRAM=... -D FILTER=... -P asnobody.cmake

string(RANDOM LENGTH 12 suffix)
set(folder /tmp/talpex24-as-nobody-${suffix})
file(MAKE_DIRECTORY ${folder})
file(COPY ${PROGRAM} DESTINATION ${folder}
     FILE_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_filename_component(name ${PROGRAM} NAME)
execute_process(
  COMMAND ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups
          ${CMAKE_COMMAND} -E env TMPDIR=/tmp HOME=/tmp ${folder}/${name} --gtest_filter=${FILTER}
  WORKING_DIRECTORY /tmp
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE ${folder})
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the test failed as nobody (${result})")
endif()
# A skip would pass unseen: the test must have run.
if(output MATCHES "SKIPPED" OR NOT output MATCHES "PASSED  \\] 1 test")
  message(FATAL_ERROR "the test did not run as nobody")
endif()
