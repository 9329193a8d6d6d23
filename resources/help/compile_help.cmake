# Compiles Help.chm with chmcmd in a scratch folder (chmcmd writes beside the project file)
# and fails on any error or warning, such as a page named in the project but missing.
#   cmake -DCHMCMD=... -DWORK=dir -DOUTPUT=file -DSOURCES=a;b;... -P compile_help.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCES} DESTINATION ${WORK})
execute_process(COMMAND ${CHMCMD} Help.hhp
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR out MATCHES "(Error|Warning)" OR err MATCHES "(Error|Warning|exception)")
  message(FATAL_ERROR "chmcmd failed (${status}):\n${out}${err}")
endif()
file(COPY_FILE ${WORK}/Help.chm ${OUTPUT})
