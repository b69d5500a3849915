# Runs a whole-application run with OMBREL_PROVOKE_QML_WARNING set and passes only when that run
# fails on the warning it provoked: the check that makes every run fail on a QML warning works.
#   cmake -DXVFB_RUN=... -DSCREEN=WIDTHxHEIGHT -DPROGRAM=... -P ExpectQmlWarningFailure.cmake
set(ENV{OMBREL_PROVOKE_QML_WARNING} 1)
execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 ${SCREEN}x24" ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "The run passed although it logged a QML warning:\n${output}")
endif()
if(NOT output MATCHES "QML warning: [^\n]*ProvokedWarning\\.qml" OR
   NOT output MATCHES "FAIL the log holds no QML warning")
    message(FATAL_ERROR "The run failed (${status}), but not on the QML warning it provoked:\n${output}")
endif()
# In the sanitizer builds the run fails on the warning alone: a sanitizer's report fails it too.
if(output MATCHES "ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|runtime error:")
    message(FATAL_ERROR "The run failed on the QML warning it provoked, and a sanitizer reported:\n${output}")
endif()
message(STATUS "The run failed on the QML warning it provoked, as it should.")
