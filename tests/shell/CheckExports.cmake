# Fails unless `objdump -p` of MODULE lists exactly GetExportedFuncAddrs and
# SetImportedFuncAddrs in its export name table.
execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${MODULE}")
endif()
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[^\n]*\n)*)" table "${dump}")
string(REGEX MATCHALL "\\][ \t]+[^ \t\n]+" entries "${CMAKE_MATCH_1}")
list(TRANSFORM entries REPLACE "^\\][ \t]+" "")
list(SORT entries)
if(NOT entries STREQUAL "GetExportedFuncAddrs;SetImportedFuncAddrs")
  message(FATAL_ERROR "exports of ${MODULE}: '${entries}'")
endif()
message(STATUS "exports: ${entries}")
