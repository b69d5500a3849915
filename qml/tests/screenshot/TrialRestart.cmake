# The trial stopped and started again: scripts/try.sh run three times with one new home folder, the
# trial run (TrialRun.cpp) in place of the application, with "first", "again" and "moved", each on
# the virtual X server try.sh starts itself. The second is called by a path from the folder above
# the source tree ("clone/scripts/try.sh"), as a person calls it from another folder, the others by
# the full path. With PHASES, the trial run's phases in that order instead (each other than
# "again" by the full path). Fails naming the phase that failed.
#   SOURCE   the source tree          BUILD    the build tree
#   PROGRAM  the trial run            TRY_HOME the home folder (made anew)
#   PHASES   the phases (default: first;again;moved)
file(REMOVE_RECURSE ${TRY_HOME})
file(MAKE_DIRECTORY ${TRY_HOME})
get_filename_component(above ${SOURCE} DIRECTORY)
get_filename_component(clone ${SOURCE} NAME)
set(first_script ${SOURCE}/scripts/try.sh)
set(first_folder ${SOURCE})
set(again_script ${clone}/scripts/try.sh)
set(again_folder ${above})
if(NOT DEFINED PHASES)
    set(PHASES first again moved)
endif()
foreach(phase ${PHASES})
    if(NOT DEFINED ${phase}_script)
        set(${phase}_script ${first_script})
        set(${phase}_folder ${first_folder})
    endif()
    execute_process(
        COMMAND env -u DISPLAY OMBREL_TRY_HOME=${TRY_HOME} OMBREL_TRY_BUILD=0 OMBREL_BUILD_DIR=${BUILD}
                OMBREL_TRY_APPLICATION=${PROGRAM} bash ${${phase}_script} ${phase}
        WORKING_DIRECTORY ${${phase}_folder}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "try.sh (${${phase}_script} from ${${phase}_folder}) with the trial run (${phase}) "
                            "ended with ${status}; the programs' logs are in ${TRY_HOME}")
    endif()
endforeach()
