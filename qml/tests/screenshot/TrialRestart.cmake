# The trial stopped and started again: scripts/try.sh run twice with one new home folder, the trial
# run (TrialRun.cpp) in place of the application, first with "first" and then with "again", each on
# the virtual X server try.sh starts itself. Fails naming the phase that failed.
#   SOURCE   the source tree          BUILD    the build tree
#   PROGRAM  the trial run            TRY_HOME the home folder (made anew)
file(REMOVE_RECURSE ${TRY_HOME})
file(MAKE_DIRECTORY ${TRY_HOME})
foreach(phase first again)
    execute_process(
        COMMAND env -u DISPLAY OMBREL_TRY_HOME=${TRY_HOME} OMBREL_TRY_BUILD=0 OMBREL_BUILD_DIR=${BUILD}
                OMBREL_TRY_APPLICATION=${PROGRAM} bash ${SOURCE}/scripts/try.sh ${phase}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "try.sh with the trial run (${phase}) ended with ${status}; the programs' logs are in ${TRY_HOME}")
    endif()
endforeach()
