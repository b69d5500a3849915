# Points WORK_DIR at a folder of this run's own below the one given: copies of the tests run at
# once share the build tree, and one must not write or remove another's scratch tree. The
# script that includes this removes the folder when it passes; a failed run leaves it to look at.
string(RANDOM LENGTH 12 ALPHABET 0123456789 scratch_run)
set(WORK_DIR ${WORK_DIR}/run-${scratch_run})
