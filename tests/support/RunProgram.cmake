# Runs one built program, TOOL, once (under EMULATOR when set) with ARGS and checks its exit code
# against EXIT and, when EXPECT names a file, its standard output against that file byte
# for byte; a differing output is kept in ACTUAL.
set(command ${TOOL} ${ARGS})
if(EMULATOR)
  set(command ${EMULATOR} ${command})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT exit STREQUAL EXIT)
  message(FATAL_ERROR "exit ${exit}, expected ${EXIT}\n${err}")
endif()
if(EXPECT)
  file(READ ${EXPECT} expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${ACTUAL} "${out}")
    message(FATAL_ERROR "output differs from ${EXPECT}; it is in ${ACTUAL}\n${err}")
  endif()
endif()
