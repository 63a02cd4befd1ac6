# cmake -DDIR=... -P freshdir.cmake: an empty folder, so each fuzz test starts from
# the seeds alone and takes the same time on every run.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
