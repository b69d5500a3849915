# Runs a whole-application run with OMBREL_PROVOKE_QML_WARNING set and passes only when that run
# fails on each warning and error it provoked: the check that makes every run fail on a QML
# warning or error works.
#   cmake -DXVFB_RUN=... -DXVFB_RUN_BOUND=.../XvfbRun.sh -DXVFB_FIRST_DISPLAY=N -DSCREEN=WIDTHxHEIGHT
#         -DPROGRAM=... -P ExpectQmlWarningFailure.cmake
# (the virtual X server's display number searched for from N up, as ombrel_xvfb_run gives it, and
# the server bound to the run as there)
set(ENV{OMBREL_PROVOKE_QML_WARNING} 1)
execute_process(
    COMMAND bash ${XVFB_RUN_BOUND} ${XVFB_RUN} ${XVFB_FIRST_DISPLAY} -s "-screen 0 ${SCREEN}x24" ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "The run passed although it logged a QML warning:\n${output}")
endif()
# Each provoked line is listed: the unknown member read by a screen of the resources, and the
# type errors of a scene that names no QML file, at the warning and at the error level.
foreach(provoked
        "QML warning: [^\n]*ProvokedWarning\\.qml"
        "QML warning: [^\n]*: Warning: [^\n]*provoked-scene[^\n]*TypeError: Cannot read property 'length' of undefined"
        "QML warning: [^\n]*: Error  : [^\n]*TypeError: provoked at the error level"
        "FAIL the log holds no QML warning")
    if(NOT output MATCHES "${provoked}")
        message(FATAL_ERROR "The run failed (${status}), but did not list \"${provoked}\":\n${output}")
    endif()
endforeach()
# In the sanitizer builds the run fails on the warnings alone: a sanitizer's report fails it too.
if(output MATCHES "ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|runtime error:")
    message(FATAL_ERROR "The run failed on the QML warnings it provoked, and a sanitizer reported:\n${output}")
endif()
message(STATUS "The run failed on each QML warning and error it provoked, as it should.")
