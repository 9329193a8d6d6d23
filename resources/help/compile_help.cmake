# Compiles Help.chm with chmcmd in a scratch folder (chmcmd writes beside the project file)
# and fails on any error or warning, such as a page named in the project but missing. With
# SOURCE_DATE_EPOCH set (the release sets the commit's time) the file carries that time of day
# instead of the time chmcmd ran (stamp_help.py), so that the same pages give the same bytes.
#   cmake -DCHMCMD=... -DPYTHON=... -DWORK=dir -DOUTPUT=file -DSOURCES=a;b;... -P compile_help.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCES} DESTINATION ${WORK})
execute_process(COMMAND ${CHMCMD} Help.hhp
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR out MATCHES "(Error|Warning)" OR err MATCHES "(Error|Warning|exception)")
  message(FATAL_ERROR "chmcmd failed (${status}):\n${out}${err}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/stamp_help.py ${WORK}/Help.chm
                          $ENV{SOURCE_DATE_EPOCH}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "stamp_help.py failed (${status})")
  endif()
endif()
file(COPY_FILE ${WORK}/Help.chm ${OUTPUT})
